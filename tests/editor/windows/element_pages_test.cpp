// The pages of the "Insert element" folder that build one surface, a prism,
// or take a ready-made component, driven as a user drives them. Apertures
// are checked against the beam's width on a tilted plane, the prism against
// Snell's law at both faces written out here, and components against their
// stored geometry times the scale.

#include <gtest/gtest.h>

#include <cmath>

#include "editor/editor_clipboard.h"
#include "editor/single_surface_element.h"
#include "editor/windows/component_library.h"
#include "editor/windows/element_library_page.h"
#include "editor/windows/one_surface_pages.h"
#include "editor/windows/paste_component.h"
#include "editor/windows/prism_top_corner.h"
#include "element_folder_fixture.h"
#include "optics/system/ray_trace.h"
#include "resources/new_element_ids.h"
#include "tests/support/tolerances.h"
#include "tests/ui/text/answer_file_dialog.h"

namespace {

// The chief ray's deviation by a prism of apex A and index n at incidence
// i1 on the first face (radians), both faces by Snell's law.
double PrismDeviation(double n, double A, double i1) {
  const double r1 = std::asin(std::sin(i1) / n);
  const double r2 = A + r1;
  return -i1 + r1 + std::asin(n * std::sin(r2)) - r2;
}

class ElementPages : public ElementFolderTest {
 protected:
  const TSurface& Surface(int i) { return *document_.System().Surface(i); }
  int Count() { return document_.System().Count(); }
  double Number(int id) { return std::atof(FieldText(id).c_str()); }
  TPrismTopCorner& PrismPage() { return dynamic_cast<TPrismTopCorner&>(*folder_->CurrentPage()); }
};

TEST_F(ElementPages, OneSurfacePagesSetMediaAndAperturesAtEveryAngle) {
  const struct {
    int page;
    const char* angle;  // degrees
    const char* radius;
    bool fitted;        // a beam along a surface at 90 degrees never meets it
  } cases[] = {
      {kMirrorPage, "0", "-100", true},  {kMirrorPage, "45", "0", true},
      {kMirrorPage, "60", "50", true},   {kMirrorPage, "90", "0", false},
      {kSingleSurfacePage, "0", "30", true}, {kSingleSurfacePage, "-30", "0", true},
      {kSingleSurfacePage, "90", "20", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.page == kMirrorPage ? "mirror " : "surface ") << c.angle);
    Prepare();
    const bool mirror = c.page == kMirrorPage;
    const int radiusId = mirror ? IDC_MIRROR_RADIUS : IDC_SURFACE_RADIUS;
    ASSERT_EQ(Run(c.page, [&] {
                TypeInto(IDC_NORMAL_ANGLE, c.angle);
                TypeInto(radiusId, c.radius);
                PressFolder(IDOK);
              }),
              IDOK);
    ASSERT_EQ(Count(), 3);
    const TGeneralParameters& g = Surface(1).General;
    const double angle = std::atof(c.angle) * kDegree;
    const double h = 0.5 * kBeamDiameter;
    EXPECT_EQ(g.R, std::atof(c.radius));
    EXPECT_EQ(g.TypeAspher, g.R != 0 ? ShapeSphere : ShapePlane);
    EXPECT_EQ(g.IsMirror(), mirror);
    EXPECT_EQ(g.NAfter, mirror ? -1.0 : 1.0);
    EXPECT_EQ(g.DextX, h);
    // A plane tilted by the angle meets the parallel beam over D / cos.
    if (c.fitted && g.R == 0) EXPECT_NEAR(g.DextY, 1.001 * h / std::cos(angle), kManySteps);
    EXPECT_TRUE(std::isfinite(g.DextY));
    EXPECT_LE(g.DextY, h * kMaxOutlineStretch);
  }
}

TEST_F(ElementPages, UnitChangeShowsTheSameAngle) {
  Run(kMirrorPage, [&] {
    TypeInto(IDC_NORMAL_ANGLE, "1");
    Pick(Field(IDC_ANGLE_UNIT), 1);
    EXPECT_EQ(FieldText(IDC_NORMAL_ANGLE), "60");
    Pick(Field(IDC_ANGLE_UNIT), 0);
    EXPECT_EQ(FieldText(IDC_NORMAL_ANGLE), "1");
  });
}

TEST_F(ElementPages, PrismAtMinimumDeviationFollowsSnellsLaw) {
  const struct {
    const char* glass;
    const char* top;
    double n;
  } cases[] = {{"1.5", "60", 1.5}, {"1.7", "45", 1.7}, {"1.5", "30", 1.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.glass << " top " << c.top);
    Prepare();
    Run(kPrismPage, [&] {
      TypeInto(IDC_ELEMENT_GLASS, c.glass);
      TypeInto(IDC_PRISM_TOP, c.top);
      const double A = std::atof(c.top) * kDegree;
      // The symmetric passage: r1 = -A/2 inside, incidence -(A + D)/2.
      const double D = 2 * std::asin(c.n * std::sin(A / 2)) - A;
      EXPECT_NEAR(Number(IDC_NORMAL_ANGLE), -(A + D) / 2 / kDegree, 1e-4);
      EXPECT_NEAR(Number(IDC_PRISM_DEVIATION), D / kDegree, 1e-4);
      EXPECT_NEAR(PrismDeviation(c.n, A, PrismPage().Optics().i1), D, kSameArithmetic);
      PressFolder(IDOK);
    });
    ASSERT_EQ(Count(), 4);
    EXPECT_EQ(Surface(1).General.NAfter, c.n);
    EXPECT_EQ(Surface(2).General.NAfter, 1.0);
  }
  // The example of the page: n = 1.5 and 60 degrees.
  Prepare();
  Run(kPrismPage, [&] {
    TypeInto(IDC_ELEMENT_GLASS, "1.5");
    TypeInto(IDC_PRISM_TOP, "60");
    EXPECT_EQ(FieldText(IDC_NORMAL_ANGLE), "-48.5904");
    EXPECT_EQ(FieldText(IDC_PRISM_DEVIATION), "37.1808");
    // In arc minutes the same prism.
    Pick(Field(IDC_ANGLE_UNIT), 1);
    EXPECT_NEAR(Number(IDC_PRISM_TOP), 3600, kManySteps);
    EXPECT_NEAR(Number(IDC_PRISM_DEVIATION), 37.1808 * 60, 0.01);
    EXPECT_NEAR(Number(IDC_NORMAL_ANGLE), -48.5904 * 60, 0.01);
  });
}

TEST_F(ElementPages, TypedDeviationSolvesTheTopOrStopsSoundly) {
  Run(kPrismPage, [&] {
    TypeInto(IDC_ELEMENT_GLASS, "1.5");
    SetFocus(Field(IDC_PRISM_MIN_DEVIATION));
    Press(Field(IDC_PRISM_MIN_DEVIATION));  // off: the incidence is typed
    TypeInto(IDC_NORMAL_ANGLE, "-40");
    TypeInto(IDC_PRISM_TOP, "50");
    TypeInto(IDC_PRISM_DEVIATION, "30");
    const TPrismOptics& prism = PrismPage().Optics();
    EXPECT_EQ(prism.incidence, -40.0);  // only the top moves
    EXPECT_NEAR(PrismDeviation(1.5, prism.top * kDegree, -40 * kDegree), 30 * kDegree, 1e-6);
    EXPECT_NEAR(Number(IDC_PRISM_TOP), prism.top, 1e-3);
    EXPECT_TRUE(Enabled(IDOK));
    // A deviation no top angle gives: the solution gives up and the prism
    // stays as it was, with Ok still meaning that prism.
    const double top = prism.top;
    SetWindowText(Field(IDC_PRISM_DEVIATION), "170");  // pasted whole
    RunUntilIdle();
    EXPECT_EQ(prism.top, top);
    EXPECT_NEAR(Number(IDC_PRISM_TOP), top, 1e-3);
    EXPECT_EQ(Enabled(IDOK), prism.computable);
    EXPECT_TRUE(prism.computable);
  });
}

TEST_F(ElementPages, LibraryComponentGoesInAtTheTypedDiameter) {
  // Two components of a system: a singlet of diameter 20 and a plane.
  TSystemImage source;
  BuildSystem(source, {{0.0, "1"}, {5.0, "1.5", 10.0, 40.0}, {8.0, "1", 10.0, -40.0},
                       {20.0, "1.5", 6.0}, {23.0, "1", 6.0}, {50.0, "1"}});
  const std::string path = Path("parts.lct");
  {
    TComponentLibrary library;
    ASSERT_EQ(library.Create(path), 1);
    for (int i = 0; i < source.Count(); ++i) source.Surface(i)->EditData->Selected = i == 1 || i == 2;
    TEditorSelection picked;
    picked.SelectionFlag = 1;
    ASSERT_EQ(library.Add(source, picked, "Singlet", "f = 40"), "Singlet");
    for (int i = 0; i < source.Count(); ++i) source.Surface(i)->EditData->Selected = i == 3 || i == 4;
    ASSERT_EQ(library.Add(source, picked, "Window", "plane"), "Window");
  }
  ASSERT_EQ(Run(kLibraryPage, [&] {
              AnswerFileDialog(path);
              Press(Field(IDC_LIBRARY_OPEN));
              EXPECT_EQ(FieldText(IDC_LIBRARY_PATH), path);
              EXPECT_EQ(FieldText(IDC_LIBRARY_COMMENT), "f = 40");
              // Custom Dext starts as the beam: the singlet of 20 at 0.5.
              EXPECT_EQ(FieldText(IDC_LIBRARY_CUSTOM_DEXT), "10");
              EXPECT_EQ(FieldText(IDC_LIBRARY_SCALE), "0.5");
              TypeInto(IDC_LIBRARY_CUSTOM_DEXT, "30");
              EXPECT_EQ(FieldText(IDC_LIBRARY_SCALE), "1.5");
              TypeInto(IDC_LIBRARY_SCALE, "2");
              EXPECT_EQ(FieldText(IDC_LIBRARY_CUSTOM_DEXT), "40");
              PressFolder(IDC_FOLDER_VIEW);
              Picture("element_folder_library_open");
              PressFolder(IDOK);
            }),
            IDOK);
  ASSERT_EQ(Count(), 4);
  EXPECT_DOUBLE_EQ(Surface(1).General.R, 80.0);
  EXPECT_DOUBLE_EQ(Surface(2).General.R, -80.0);
  EXPECT_DOUBLE_EQ(Surface(1).General.DextY, 20.0);
  EXPECT_NEAR(Surface(1).GetOrigin().x, kFlatX, kSameArithmetic);
  EXPECT_NEAR(Surface(2).GetOrigin().x - Surface(1).GetOrigin().x, 6.0, kSameArithmetic);

  // The second component, picked from the list.
  Prepare();
  Run(kLibraryPage, [&] {
    ASSERT_TRUE(dynamic_cast<TElementLibrary&>(*folder_->CurrentPage()).OpenLibrary(path));
    Pick(Field(IDC_LIBRARY_ELEMENTS), 1);
    EXPECT_EQ(FieldText(IDC_LIBRARY_COMMENT), "plane");
    TypeInto(IDC_LIBRARY_CUSTOM_DEXT, "12");  // its own diameter
    PressFolder(IDOK);
  });
  ASSERT_EQ(Count(), 4);
  EXPECT_EQ(Surface(1).General.DextY, 6.0);
}

TEST_F(ElementPages, LibraryPageWithNothingChosenInsertsNothing) {
  Run(kLibraryPage, [&] {
    PressFolder(IDC_FOLDER_APPLY);
    EXPECT_EQ(Count(), 3);  // the flat surface stays, nothing else comes
    PressFolder(IDOK);
  });
  ASSERT_EQ(Count(), 3);
  EXPECT_EQ(Surface(1).General.R, 0.0);
  EXPECT_EQ(Surface(1).GetOrigin().x, kFlatX);
}

TEST_F(ElementPages, DamagedLibraryIsReportedAndLeftAlone) {
  const std::string path = Path("damaged.lct");
  WriteBytes(path, "not a library at all");
  Run(kLibraryPage, [&] {
    AnswerFileDialog(path);
    Press(Field(IDC_LIBRARY_OPEN));
    EXPECT_EQ(FieldText(IDC_LIBRARY_PATH), "");
    EXPECT_EQ(boxes_.size() + Messages().size(), 1u);
  });
  EXPECT_EQ(ReadBytes(path), "not a library at all");
}

TEST_F(ElementPages, WithAnEmptyClipboardThereIsNoPastePage) {
  ClearEditorClipboard();
  Run(kPastePage, [&] {
    EXPECT_EQ(folder_->PageCount(), 5);
    EXPECT_EQ(folder_->Page(kPastePage), nullptr);
    EXPECT_EQ(folder_->CurrentPage(), folder_->Page(kLensPage));
    EXPECT_EQ(SendMessage(folder_->ElementTypeBox(), CB_GETCOUNT, 0, 0), 5);
  });
}

TEST_F(ElementPages, PastePageScalesTheClipboardSystem) {
  // What the editor's Copy leaves on its clipboard.
  BuildSystem(NewEditorClipboard(), {{0.0, "1.5", 8.0, 30.0}, {4.0, "1", 8.0, -30.0}});
  ASSERT_EQ(Run(kPastePage, [&] {
              ASSERT_NE(dynamic_cast<TPasteComponent*>(folder_->CurrentPage()), nullptr);
              EXPECT_EQ(FieldText(IDC_LIBRARY_CUSTOM_DEXT), "16");
              EXPECT_EQ(FieldText(IDC_LIBRARY_SCALE), "1");
              TypeInto(IDC_LIBRARY_SCALE, "0.5");
              EXPECT_EQ(FieldText(IDC_LIBRARY_CUSTOM_DEXT), "8");
              // The element goes where the folder's fields say.
              TypeInto(GetDlgItem(folder_->GetHandle(), IDC_FOLDER_Z), "20");
              PressFolder(IDC_FOLDER_VIEW);
              Picture("element_folder_paste");
              PressFolder(IDOK);
            }),
            IDOK);
  // The clipboard is the program's: the next tests find it empty.
  EXPECT_EQ(EditorClipboard()->Count(), 2);  // the page never changes it
  ClearEditorClipboard();
  ASSERT_EQ(Count(), 4);
  EXPECT_DOUBLE_EQ(Surface(1).General.R, 15.0);
  EXPECT_DOUBLE_EQ(Surface(1).General.DextY, 4.0);
  EXPECT_NEAR(Surface(1).GetOrigin().x, 20.0, kSameArithmetic);
  EXPECT_NEAR(Surface(2).GetOrigin().x - Surface(1).GetOrigin().x, 2.0, kSameArithmetic);
}

}  // namespace
