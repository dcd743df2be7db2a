// The edited system as the editing view draws it: every example system in
// the normal look (PNG files in the test output), the marked look of a
// selection, hit tests at device points, dragging, beams and their advice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "editor/windows/cardinal_labels.h"
#include "editor/windows/edit_surface.h"
#include "editor_test_support.h"
#include "optics/image/system_image.h"
#include "tests/support/tolerances.h"
#include "ui/graphs/yellow_window.h"
#include "ui/pictures/o_palette.h"
#include "ui/pictures/standard_color.h"

namespace {

class SystemView : public EditViewTest {
 protected:
  // Middle of the axis between two surfaces, in device pixels.
  TPoint Between(const TSurface& a, const TSurface& b) const {
    return Device((a.GetOrigin().x + b.GetOrigin().x) / 2.0, 0.0);
  }
};

TEST_F(SystemView, ExamplesShowOutlinesFillsAndTheAxis) {
  struct Case {
    const char* name;
    int elements;
    bool lenses;  // filled blue; mirrors and planes are single surfaces
    bool holographic;
  };
  for (const Case c :
       {Case{"singlet", 3, true, false}, Case{"achromatic_doublet", 3, true, false},
        Case{"cooke_triplet", 5, true, false}, Case{"double_gauss", 0, true, false},
        Case{"newtonian_telescope", 4, false, false}, Case{"prism", 3, true, false},
        Case{"cylindrical_lens", 3, true, false}, Case{"lens_array", 3, true, false},
        Case{"holographic_lens", 3, true, true}}) {
    SCOPED_TRACE(c.name);
    TSystemImage system;
    Open(system, c.name);
    if (c.elements) {
      EXPECT_EQ(system.ElementCount(), c.elements);
    }
    View();
    Redraw(system);
    Save(std::string("edit_view_") + c.name);
    EXPECT_EQ(Count(kEditFill) > 200, c.lenses);
    EXPECT_GT(Count(kWhite), 100);
    EXPECT_GT(Count(kAxisLine), 50);
    EXPECT_EQ(Count(kHolographicLine) > 20, c.holographic);

    View(kWhite);
    Redraw(system);
    Save(std::string("edit_view_") + c.name + "_white");
    EXPECT_GT(Count(kBlack), 100) << "outlines and labels in black";
    EXPECT_EQ(Count(kWhite) > kViewWidth * kViewHeight / 2, true);
  }
}

// The common power of ten of labels over [lo, hi], worked out here from its
// rule: the order of the larger bound, when it is beyond 2.
double LabelFactor(double lo, double hi) {
  const int e = static_cast<int>(std::trunc(std::log10(std::max(std::fabs(lo), std::fabs(hi)))));
  return std::abs(e) <= 2 ? 1.0 : std::pow(10.0, e);
}

// Every label of the axes in full inside the view, written once, and
// naming the value at its place: a label that lost its minus names a value
// a whole range away from where it stands.
TEST_F(SystemView, ExampleAxisLabelsLieInsideTheViewAndNameTheirPlace) {
  for (const char* name : {"singlet", "achromatic_doublet", "cooke_triplet", "double_gauss",
                           "newtonian_telescope", "prism", "cylindrical_lens", "lens_array",
                           "holographic_lens"}) {
    SCOPED_TRACE(name);
    TSystemImage system;
    Open(system, name);
    TEditGraph& view = View();
    view.PrepareView(system, 1);
    const ViewportMapping& m = view.Mapping();
    const TRect bitmap(TPoint(0, 0), view.GetBitmapSize());
    const double fx = LabelFactor(m.Xmin(), m.Xmax()), fy = LabelFactor(m.Ymin(), m.Ymax());
    const int xAxis = Device(m.Xmin(), m.Ymin()).y;
    std::vector<std::pair<std::string, int>> seen;
    int negative = 0;
    for (const TGraphLabel& l : view.WaitingLabels()) {
      SCOPED_TRACE(l.text);
      EXPECT_EQ(l.box & bitmap, l.box) << "inside the view";
      const std::pair<std::string, int> key(l.text, l.box.left * 10000 + l.box.top);
      EXPECT_EQ(std::count(seen.begin(), seen.end(), key), 0) << "written once";
      seen.push_back(key);
      if (l.text[0] == '*') continue;  // the power of ten
      const double value = std::stod(l.text);
      negative += value < 0.0;
      double x, y;
      m.DeviceToWorld((l.box.left + l.box.right) / 2, (l.box.top + l.box.bottom) / 2, &x, &y);
      if (l.box.top > xAxis)
        EXPECT_NEAR(value * fx, x, view.ViewState().AxesStepZ);
      else
        EXPECT_NEAR(value * fy, y, view.ViewState().AxesStepY);
    }
    EXPECT_GT(negative, 0) << "every example reaches below its axis";
  }
}

TEST_F(SystemView, ExamplesSelectedAndWithBeams) {
  struct Case {
    const char* name;
    bool lenses;
  };
  for (const Case c : {Case{"singlet", true}, Case{"achromatic_doublet", true},
                       Case{"cooke_triplet", true}, Case{"double_gauss", true},
                       Case{"newtonian_telescope", false}, Case{"prism", true},
                       Case{"cylindrical_lens", true}, Case{"lens_array", true},
                       Case{"holographic_lens", true}}) {
    SCOPED_TRACE(c.name);
    TSystemImage system;
    TEditorSelection selection;
    Open(system, c.name);
    TEditGraph& view = View();
    Redraw(system);
    // A rubber band over the whole view marks every element.
    view.SelectInRect(system, selection, TRect(-5, -5, kViewWidth + 5, kViewHeight + 5));
    ASSERT_EQ(selection.SelectionFlag, 1);
    view.MoveSelection(system, selection, 0, Device(0.0, 0.0), kMarkedLine, kMarkedLine,
                       kMarkedFill, 1);
    Save(std::string("edit_view_") + c.name + "_selected");
    EXPECT_EQ(Count(kMarkedFill) > 200, c.lenses);
    EXPECT_GT(Count(kMarkedLine), 100);
    EXPECT_EQ(Count(kEditFill), 0) << "nothing is left in the normal look";

    view.ClearSelection(system, selection);
    view.ChangeViewState([](TEditorViewState& v) { v.ShowCourseBeam = 1; });
    Redraw(system);
    Save(std::string("edit_view_") + c.name + "_beams");
    EXPECT_GT(Count(BeamColor(0)), 50);
  }
}

TEST(SingleSurfaceFill, FirstColourOfScaleEightOrGrey) {
  // Scales of four entries, each starting at a colour of its own.
  auto scales = [](int n) {
    std::vector<TColorScale> s;
    for (int i = 0; i < n; ++i)
      s.push_back(TColorScale{4, RGB(20 * i, 100, 50), RGB(20 * i, 0, 0), nullptr});
    return s;
  };
  const std::vector<TColorScale> ten = scales(10), five = scales(5);
  TOPalette tenScales(ten.data(), 10, 1, 0);
  TOPalette fiveScales(five.data(), 5, 1, 0);
  struct Case {
    TOPalette* palette;
    COLORREF fill;
  };
  for (const Case c : {Case{nullptr, RGB(115, 115, 115)}, Case{&tenScales, RGB(160, 100, 50)},
                       Case{&fiveScales, RGB(80, 100, 50)}}) {  // the last scale there is
    EXPECT_EQ(SingleSurfaceFill(c.palette), c.fill);
  }
  EXPECT_EQ(tenScales.RangeCount(), 4) << "scale 8 alone, its four entries, is selected";
}

TEST_F(SystemView, CardinalPlaneLabelsUseTheirStandardColours) {
  TSystemImage system;
  Open(system, "cooke_triplet");
  View().ChangeViewState([](TEditorViewState& v) { v.ShowCardinalPlanes = 1; });
  Redraw(system);
  Save("edit_view_cooke_triplet_cardinal");
  // "P" and "H" are olive (6); "P'" and "H'" white (30, past the last
  // standard colour); "Apert" yellow (14), like its strokes.
  EXPECT_EQ(StandardColor(30), kWhite);
  EXPECT_GT(Count(StandardColor(6)), 5);
  EXPECT_GT(Count(StandardColor(14)), 5);
}

// On the Cooke triplet the pupils, principal planes and stop lie within a
// few pixels of each other: their labels are stacked, none over another.
TEST_F(SystemView, CardinalPlaneLabelsKeepClearOfEachOther) {
  TSystemImage system;
  Open(system, "cooke_triplet");
  TEditGraph& view = View();
  view.ChangeViewState([](TEditorViewState& v) { v.ShowCardinalPlanes = 1; });
  Redraw(system);
  const ViewportMapping& m = view.Mapping();
  const std::vector<TCardinalMark> marks = system.CardinalMarks((m.Ymax() - m.Ymin()) / 2.0, false);
  const std::vector<TCardinalLabel> labels = PlaceCardinalLabels(view, marks);
  std::vector<std::string> texts;
  for (const TCardinalLabel& l : labels) texts.push_back(l.Text);
  EXPECT_EQ(texts, (std::vector<std::string>{"P", "P'", "H'", "H", "Apert"}));
  const TRect plot(m.Left(), m.Top(), m.Left() + m.Width(), m.Top() + m.Height());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    SCOPED_TRACE(labels[i].Text);
    EXPECT_EQ(labels[i].Box & plot, labels[i].Box) << "inside the plot";
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_TRUE((labels[i].Box & labels[j].Box).IsEmpty()) << "clear of " << labels[j].Text;
  }
  // Each label stays in its own colour and near its mark: within a few
  // label heights of where the mark puts it.
  std::size_t k = 0;
  for (const TCardinalMark& mark : marks) {
    if (!mark.Label) continue;
    const TCardinalLabel& l = labels[k++];
    EXPECT_EQ(l.Color, StandardColor(mark.TextColor)) << l.Text;
    const TPoint anchor = view.WorldToDevice(mark.LabelAnchor.x, mark.LabelAnchor.y);
    EXPECT_EQ(l.Box.left, anchor.x + mark.LabelDx) << l.Text;
    EXPECT_LE(std::abs(l.Box.bottom - (anchor.y + mark.LabelDy)), 5 * l.Box.Height()) << l.Text;
  }
}

TEST_F(SystemView, OnAWhiteBackgroundTheLinesAreBlack) {
  TSystemImage system;
  Open(system, "cooke_triplet");
  View(kWhite);
  Redraw(system);
  Save("edit_view_cooke_triplet_white");
  EXPECT_GT(Count(kBlack), 500);
  EXPECT_GT(Count(kEditFill), 200);
}

TEST_F(SystemView, OnAWhiteBackgroundTheGridLiesUnderTheLinesInAContrastingGrey) {
  TSystemImage system;
  Open(system, "cooke_triplet");
  View(kWhite).ChangeViewState([](TEditorViewState& v) { v.GridAxes = 1; });
  Redraw(system);
  // Grid dots in a grey that is clearly darker than the background.
  int dark = 0, grid = 0;
  view_->ResetClip();
  for (int y = 0; y < kViewHeight; ++y)
    for (int x = 0; x < kViewWidth; ++x) {
      const COLORREF c = view_->GetMemoryDC()->GetPixel(x, y);
      const bool grey = GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c);
      if (grey && GetRValue(c) > 0 && GetRValue(c) < 255) {
        ++grid;
        dark += GetRValue(c) <= 155;  // at least 100 below white
      }
    }
  EXPECT_GT(grid, 200);
  EXPECT_GT(dark, grid / 2);
  // The object plane's line is whole: black from end to end but where the
  // optical axis crosses it.
  const TSurface& object = *system.Surface(0);
  const TPoint top = Device(object.GetOrigin().x, object.General.DextY);
  const TPoint bottom = Device(object.GetOrigin().x, -object.General.DextY);
  const int axis = Device(object.GetOrigin().x, 0.0).y;
  for (int y = top.y + 1; y < bottom.y; ++y) {
    if (std::abs(y - axis) <= 1) continue;
    EXPECT_EQ(Pixel(top.x, y), kBlack) << y;
  }
}

TEST_F(SystemView, HitTestsAtDevicePointsFindElementsAndSurfaces) {
  TSystemImage system;
  TEditorSelection selection;
  Open(system, "cooke_triplet");
  TEditGraph& view = View();
  Redraw(system);
  const TSurface& s1 = *system.Surface(1);
  const TSurface& s2 = *system.Surface(2);
  const TSurface& s5 = *system.Surface(5);
  const TSurface& s6 = *system.Surface(6);
  struct Case {
    TPoint p;
    int element, surface;
    const char* text;  // after the cursor's coordinates
  };
  const TPoint onS6 = Device(s6.GetOrigin().x, 0.0);
  for (const Case c : {Case{Between(s1, s2), 1, -1, "    Element #1"},
                       Case{Between(s5, s6), 3, -1, "    Element #3"},
                       Case{onS6, 3, 1, "    Element #3, Surface #7"},
                       Case{Device(-5.0, 30.0), -1, -1, ""}}) {
    SCOPED_TRACE(c.text);
    const THitTestResult r = view.HitTest(system, selection, c.p);
    EXPECT_EQ(view.System, &system);
    EXPECT_EQ(selection.HitElement, c.element);
    EXPECT_EQ(selection.HitSurface, c.surface);
    const std::string text = r.StatusText.c_str();
    EXPECT_EQ(text.rfind("Cursor:", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.find(';') + 1), c.text);
  }
}

TEST_F(SystemView, ARubberBandSelectsTheLensesWhoseFullHeightItCrosses) {
  TSystemImage system;
  TEditorSelection selection;
  Open(system, "cooke_triplet");
  TEditGraph& view = View();
  Redraw(system);
  const TSurface& s1 = *system.Surface(1);
  const double h = s1.General.DextY;
  const TPoint mid = Between(s1, *system.Surface(2));
  struct Case {
    double top, bottom;  // world heights of the band
    int selected;
  };
  for (const Case c : {Case{h + 1.0, -h - 1.0, 1}, Case{h - 2.0, -h - 1.0, 0}}) {
    selection.ClearSelection(system);
    // From the upper right to the lower left, over part of the lens's width.
    const TPoint a = view.DeviceToLocal(mid.x + 2, Device(0.0, c.top).y);
    const TPoint b = view.DeviceToLocal(mid.x - 2, Device(0.0, c.bottom).y);
    view.SelectInRect(system, selection, TRect(a.x, a.y, b.x, b.y));
    EXPECT_EQ(system.Elements[1].Selected, c.selected) << c.top;
    EXPECT_EQ(selection.SelectionFlag, c.selected);
    EXPECT_EQ(system.Elements[2].Selected, 0);
  }
}

TEST_F(SystemView, ASelectionIsDrawnMarkedInsideAFrameAndClearedToTheNormalLook) {
  TSystemImage system;
  TEditorSelection selection;
  Open(system, "cooke_triplet");
  TEditGraph& view = View();
  Redraw(system);
  const TPoint inside = Between(*system.Surface(1), *system.Surface(2));
  view.HitTest(system, selection, inside);
  ASSERT_EQ(selection.HitElement, 1);
  view.MoveSelection(system, selection, 0, inside, kMarkedLine, kMarkedLine, kMarkedFill, 0);
  Save("edit_view_cooke_triplet_marked");
  EXPECT_EQ(Pixel(inside.x, inside.y - 20), kMarkedFill);
  EXPECT_GT(Count(kMarkedLine), 100);
  EXPECT_TRUE(view.IsFrameEnabled());
  // The frame lies around the lens's full height.
  const TRect frame = view.GetFrame();
  const TPoint top = view.DeviceToLocal(inside.x, Device(0.0, system.Surface(1)->General.DextY).y);
  EXPECT_LT(frame.top, top.y);
  EXPECT_GT(frame.top, top.y - 6);
  // Mode 0 moved nothing.
  EXPECT_DOUBLE_EQ(system.Surface(1)->GetOrigin().x, system.Elements[1].Position.x);

  view.ClearSelection(system, selection);
  Save("edit_view_cooke_triplet_cleared");
  EXPECT_EQ(Pixel(inside.x, inside.y - 20), kEditFill);
  EXPECT_EQ(Count(kMarkedFill), 0);
  EXPECT_FALSE(view.IsFrameEnabled());
  EXPECT_EQ(selection.SelectionFlag, 0);
}

TEST_F(SystemView, DraggingMovesTheElementAndErasesItsOldPlace) {
  TSystemImage system;
  TEditorSelection selection;
  Open(system, "cooke_triplet");
  TEditGraph& view = View();
  Redraw(system);
  const TPoint inside = Between(*system.Surface(5), *system.Surface(6));
  view.HitTest(system, selection, inside);
  ASSERT_EQ(selection.HitElement, 3);
  const double x5 = system.Surface(5)->GetOrigin().x;
  const TPoint up(inside.x, inside.y - 60);
  view.MoveSelection(system, selection, 3, up, kMarkedLine, kMarkedLine, kMarkedFill, 0);
  Save("edit_view_cooke_triplet_dragged");
  const double dy = 60.0 / view.Mapping().ScaleY();
  EXPECT_NEAR(system.Surface(5)->GetOrigin().y, dy, kManySteps);
  EXPECT_DOUBLE_EQ(system.Surface(5)->GetOrigin().x, x5);
  EXPECT_EQ(Pixel(up.x, up.y), kMarkedFill);
  // The old place is background now, except where the axis line crossed it.
  EXPECT_EQ(Pixel(inside.x, inside.y + 20), kBlack);
}

TEST_F(SystemView, BeamsAreDrawnInTheirColours) {
  TSystemImage system;
  Open(system, "cooke_triplet");
  View().ChangeViewState([](TEditorViewState& v) { v.ShowCourseBeam = 1; });
  Redraw(system);
  Save("edit_view_cooke_triplet_beams");
  for (const COLORREF c : {BeamColor(0), BeamColor(1), BeamColor(2), BeamColor(3)})
    EXPECT_GT(Count(c), 100) << std::hex << c;
}

TEST_F(SystemView, AdviceOnlyWhenAlmostNoRayPasses) {
  TSystemImage system;
  Open(system, "cooke_triplet");
  TEditGraph& view = View();
  view.ChangeViewState([](TEditorViewState& v) { v.ShowCourseBeam = 1; });
  EXPECT_EQ(view.DrawBeams(system, system.Beams), nullptr);
  // A pinhole on the axis of the front lens lets only the axial chief ray in.
  system.Surface(1)->General.DextY = 1e-6;
  TYellowWindow* advice = view.DrawBeams(system, system.Beams);
  ASSERT_NE(advice, nullptr);
  EXPECT_TRUE(advice->IsWindow());
  CloseAndDeleteWindow(advice);
}

}  // namespace
