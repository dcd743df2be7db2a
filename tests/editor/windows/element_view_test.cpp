// One element in the editing view: the region a fill covers and the hit
// tests rely on, and when an element is filled or not drawn at all.
#include <gtest/gtest.h>

#include <vector>

#include "editor_test_support.h"

#include "optics/image/optical_element.h"
#include "optics/image/system_image.h"
#include "optics/surface/surface.h"

namespace {

struct Row {
  double x;           // vertex along the axis
  const char* glass;  // medium behind
  double halfSize;
};

class ElementView : public EditViewTest {
 protected:
  // One pixel per world unit, y up, the world origin at device (100, 200).
  TEditGraph& UnitView() {
    TEditGraph& view = View();
    view.SetViewport(0, 0, kViewWidth, kViewHeight);
    view.SetWorldWindow(-100.0, kViewWidth - 100.0, 200.0 - kViewHeight, 200.0);
    return view;
  }
  static void Build(TSystemImage& system, const std::vector<Row>& rows) {
    for (const Row& r : rows) {
      auto* s = new TSurface(r.x, 0.0, 0.0);
      s->General.TypeAspher = ShapePlane;
      s->General.DextY = r.halfSize;
      s->General.Glass = r.glass;
      system.AddSurface(s);
    }
    system.EnsureEditData();
    system.BuildElements();
  }
  static TPoint At(double x, double y) {
    return TPoint(static_cast<int>(x) + 100, 200 - static_cast<int>(y));
  }
};

TEST_F(ElementView, ACementedGroupCoversBothCellsAndNothingBeyond) {
  TSystemImage system;
  Build(system, {{0.0, "1", 10.0},
                 {10.0, "1.5", 10.0},
                 {15.0, "1.6", 10.0},
                 {20.0, "1", 10.0},
                 {100.0, "1", 10.0}});
  TEditGraph& view = UnitView();
  ASSERT_EQ(system.ElementCount(), 3);
  const TOpticalElement& doublet = system.Elements[1];
  ASSERT_EQ(doublet.Count(), 3);
  const std::unique_ptr<TRegion> region = view.BuildRegion(doublet);
  ASSERT_TRUE(region);
  for (const TPoint p : {At(12.0, 0.0), At(17.0, 5.0), At(12.0, -9.0)})
    EXPECT_TRUE(region->Contains(p)) << p.x << "," << p.y;
  for (const TPoint p : {At(5.0, 0.0), At(25.0, 0.0), At(12.0, 12.0)})
    EXPECT_FALSE(region->Contains(p)) << p.x << "," << p.y;
}

TEST_F(ElementView, ALensIsFilledOnlyWithFillComponentOn) {
  for (const int fill : {1, 0}) {
    SCOPED_TRACE(fill);
    TSystemImage system;
    Build(system, {{0.0, "1", 10.0}, {10.0, "1.5", 20.0}, {30.0, "1", 20.0}, {100.0, "1", 10.0}});
    TEditGraph& view = UnitView();
    view.ChangeViewState([&](TEditorViewState& v) { v.FillComponent = fill; });
    ASSERT_EQ(view.DrawElement(system, system.Elements[1], kWhite, kWhite, kEditFill), 1);
    // On the axis too: a lens without a central hole shows no opening, even
    // where the axis falls on the border of two pixel rows.
    const TPoint inside = At(20.0, 0.0);
    EXPECT_EQ(Pixel(inside.x, inside.y), fill ? kEditFill : kBlack);
    EXPECT_EQ(Pixel(inside.x, inside.y - 1), fill ? kEditFill : kBlack);
    // The rims join the two surfaces at their outer edges.
    const TPoint rim = At(20.0, 20.0);
    EXPECT_TRUE(Pixel(rim.x, rim.y - 1) == kWhite || Pixel(rim.x, rim.y) == kWhite);
  }
}

TEST_F(ElementView, AnElementWithoutSizeIsNotDrawn) {
  TSystemImage system;
  Build(system, {{0.0, "1", 10.0}, {10.0, "1.5", 0.0}, {30.0, "1", 0.0}, {100.0, "1", 10.0}});
  TEditGraph& view = UnitView();
  EXPECT_FALSE(view.BuildRegion(system.Elements[1]));
  EXPECT_EQ(view.DrawElement(system, system.Elements[1], kWhite, kWhite, kEditFill), 0);
  EXPECT_EQ(Count(kEditFill), 0);
  EXPECT_EQ(Count(kWhite), 0);
}

TEST_F(ElementView, OnlyADrawnElementIsErased) {
  const std::vector<Row> rows = {
      {0.0, "1", 10.0}, {10.0, "1.5", 20.0}, {30.0, "1", 20.0}, {100.0, "1", 10.0}};
  TSystemImage shown, hidden;
  Build(shown, rows);
  Build(hidden, rows);
  TEditGraph& view = UnitView();
  ASSERT_EQ(view.DrawElement(shown, shown.Elements[1], kWhite, kWhite, kEditFill), 1);
  const TPoint inside = At(20.0, 5.0);
  view.EraseElement(hidden, hidden.Elements[1]);  // in the same place, never drawn
  EXPECT_EQ(Pixel(inside.x, inside.y), kEditFill);
  view.EraseElement(shown, shown.Elements[1]);
  EXPECT_EQ(Pixel(inside.x, inside.y), kBlack);
  EXPECT_EQ(Count(kEditFill), 0);
  EXPECT_EQ(Count(kWhite), 0);
}

}  // namespace
