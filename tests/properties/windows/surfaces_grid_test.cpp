// The surfaces grid typed into as a user: what it shows of each surface,
// how typed radii, thicknesses and diameters reach the system, the rows it
// refuses, the row commands, values shown in their column's digits, and
// values that make the round trip through the grid and the system file
// unchanged.
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "optics/system/surface_placement.h"
#include "optics/system/system_analyses.h"
#include "platform/system/program_directory.h"
#include "platform/testing/user_actions.h"
#include "platform/win/virtual_keys.h"
#include "platform/win/window.h"
#include "properties/windows/lens_file_export.h"
#include "properties/windows/properties_aspherical_dlg.h"
#include "properties/windows/properties_position_dlg.h"
#include "tests/properties/windows/properties_folder_fixture.h"
#include "tests/support/tolerances.h"

namespace {

class SurfacesGrid : public PropertiesFolder {
 protected:
  void SetUp() override {
    PropertiesFolder::SetUp();
    MakeSinglet();
  }
  void Commit() { folder_->CommitCurrentPage(); }
  // Where the grid put the surface, in the folder's draft.
  double X(int i) const { return Draft().Surface(i)->GetOrigin().x; }
  int Rows() const { return Grid().Body()->Rows(); }
};

TEST_F(SurfacesGrid, ShowsEachSurfaceInItsColumnsDigits) {
  SetUpSystem([](TSystemImage& s) {
    s.Surface(1)->SetRadius(1.0 / 3.0);  // more digits than four decimals hold
    s.Surface(2)->General.DextY = 12.3456789;
    s.Surface(2)->General.DintY = 2.5;
    s.Surface(2)->SetAngles(0.0, 0.0, 0.1);
    s.Surface(3)->SetOrigin(60.0, 1.0, 0.0);
  });
  struct Row {
    const char* radius;
    const char* thickness;
    const char* dext;
    const char* dint;
    const char* more;
  };
  const Row rows[] = {
      {"Infinite", "10.0000", "20.000", "", ""},
      {"0.3333", "5.0000", "20.000", "", ""},
      {"-50.0000", "", "24.691", "5.000", "T"},
      {"Infinite", "", "20.000", "", "TD"},  // placed off the axis of the tilted surface
      {"", "", "", "", ""},
  };
  Open();
  for (int i = 0; i < 5; ++i) {
    const Row& row = rows[i];
    EXPECT_EQ(Cell(i, kRadiusColumn), row.radius) << i;
    EXPECT_EQ(Cell(i, kDextColumn), row.dext) << i;
    EXPECT_EQ(Cell(i, kDintColumn), row.dint) << i;
    EXPECT_EQ(Cell(i, kMoreColumn), row.more) << i;
  }
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Cell(i, kThicknessColumn), rows[i].thickness) << i;
  // The gap behind the tilted surface: the distance of the image plane's
  // vertex from the back face's, whatever frame it is read in.
  char gap[32];
  std::snprintf(gap, sizeof gap, "%.4f", std::hypot(45.0, 1.0));
  EXPECT_EQ(Cell(2, kThicknessColumn), gap);
}

// Optimised values carry all their digits: the grid shows the column's
// digits, as for typed ones, and keeps the values nobody touched.
TEST_F(SurfacesGrid, OptimisedValuesShowInTheColumnsDigitsAndStayAsTheyAre) {
  const double r1 = 562.73507030911, r2 = -29.172697345812;
  SetUpSystem([&](TSystemImage& s) {
    s.Surface(1)->SetRadius(r1);
    s.Surface(2)->SetRadius(r2);
  });
  Open();
  EXPECT_EQ(Cell(1, kRadiusColumn), "562.7351");
  EXPECT_EQ(Cell(2, kRadiusColumn), "-29.1727");
  TypeInto(1, "23", kThicknessColumn);
  TypeInto(2, "5.5", kThicknessColumn);
  Commit();
  EXPECT_EQ(Cell(1, kThicknessColumn), "23.0000");
  EXPECT_EQ(Cell(2, kThicknessColumn), "5.5000");
  EXPECT_EQ(Draft().Surface(1)->General.R, r1);
  EXPECT_EQ(Draft().Surface(2)->General.R, r2);
}

// A cell selected and typed into takes the typed text, not the typed text
// before the old one.
TEST_F(SurfacesGrid, TypingIntoAClickedCellReplacesItsText) {
  Open();
  Activate(0, kRadiusColumn);
  const TPoint o = Grid().Body()->CellOrigin(kThicknessColumn, 1) - Grid().Body()->ScrollPosition();
  Click(Grid().Body()->GetHandle(), POINT{o.x + 5, o.y + 5});
  RunUntilIdle();
  ASSERT_EQ(Grid().Body()->ActiveRow, 1);
  ASSERT_EQ(Grid().Body()->ActiveColumn, kThicknessColumn);
  ASSERT_TRUE(Type(Grid().Body()->Editor->GetHandle(), "23"));
  RunUntilIdle();
  Commit();
  EXPECT_EQ(X(2) - X(1), 23.0);
}

// An emptied thickness would put two vertices on one place: it is refused
// by name, and nothing is written.
TEST_F(SurfacesGrid, AnEmptiedThicknessIsRefusedAndNothingIsWritten) {
  struct Case {
    const char* what;
    int row;
  } cases[] = {{"an existing gap emptied", 1}, {"no gap in front of a new surface", 3}};
  for (const Case& c : cases) {
    Open();
    boxes_.clear();
    TypeInto(c.row, "\b", kThicknessColumn);
    if (c.row == 3) TypeInto(4, "20", kDextColumn);
    EXPECT_EQ(folder_->CommitCurrentPage(), 0) << c.what;
    ASSERT_EQ(boxes_.size(), 1u) << c.what;
    EXPECT_EQ(boxes_[0].rfind("Warning: Thickness of surface " + std::to_string(c.row + 1) + " is empty", 0), 0u)
        << boxes_[0];
    EXPECT_EQ(Draft().Count(), 4) << c.what;
    EXPECT_EQ(X(2), 15.0) << c.what;
    EXPECT_EQ(Cell(c.row, kThicknessColumn), "") << c.what << ": left as typed";
    folder_->Destroy();
    delete folder_;
    folder_ = nullptr;
  }
}

TEST_F(SurfacesGrid, TypedRadiiSetTheShapeAndTextsThatAreNoNumberAreRefused) {
  struct Case {
    int from;
    const char* typed;
    double radius;
    int type;
    bool refused;
  };
  const Case cases[] = {
      {ShapeSphere, "80", 80.0, ShapeSphere, false},
      {ShapeSphere, "-12.5e1", -125.0, ShapeSphere, false},
      {ShapeSphere, "Infinite", 0.0, ShapePlane, false},
      {ShapeSphere, "infinite", 0.0, ShapePlane, false},
      {ShapeSphere, "0", 0.0, ShapePlane, false},
      {ShapeSphere, "abc", 50.0, ShapeSphere, true},  // kept as it was, not read as a plane
      {ShapeSphere, "12 mm", 50.0, ShapeSphere, true},
      // A plane given a radius is a sphere; a cylinder keeps its kind until
      // it is flat; the conic stays a conic even with a flat vertex.
      {ShapePlane, "30", 30.0, ShapeSphere, false},
      {ShapePlane, "0", 0.0, ShapePlane, false},
      {ShapeCylinder, "40", 40.0, ShapeCylinder, false},
      {ShapeCylinder, "0", 0.0, ShapePlane, false},
      {ShapeConic, "0", 0.0, ShapeConic, false},
      {ShapeConic, "-35", -35.0, ShapeConic, false},
  };
  for (const Case& c : cases) {
    SetUpSystem([&](TSystemImage& s) {
      s.Surface(1)->General.TypeAspher = c.from;
      s.Surface(1)->SetRadius(c.from == ShapePlane ? 0.0 : 50.0);
    });
    Open();
    boxes_.clear();
    TypeInto(1, c.typed, kRadiusColumn);
    Commit();
    EXPECT_EQ(Draft().Surface(1)->General.R, c.radius) << c.typed;
    EXPECT_EQ(Draft().Surface(1)->GetType(), c.type) << c.typed;
    EXPECT_EQ(boxes_.size(), c.refused ? 1u : 0u) << c.typed;
    if (c.refused && !boxes_.empty())
      EXPECT_EQ(boxes_[0].rfind("Warning: Radius of surface 2 is not a number", 0), 0u) << boxes_[0];
    folder_->Destroy();
    delete folder_;
    folder_ = nullptr;
  }
}

TEST_F(SurfacesGrid, ATypedThicknessMovesEverySurfaceBehindTheGap) {
  struct Case {
    const char* typed;
    double x2, x3;  // the back face and the image plane afterwards
  };
  const Case cases[] = {
      {"8", 18.0, 63.0},
      {"-8", 18.0, 63.0},      // a gap has no sign
      {"5.0005", 15.0, 60.0},  // below the tolerance of a thousandth: nothing moves
      {"2", 12.0, 57.0},
  };
  for (const Case& c : cases) {
    SetUpSystem([](TSystemImage& s) {
      s.Surface(2)->SetOrigin(15.0, 0.0, 0.0);
      s.Surface(3)->SetOrigin(60.0, 0.0, 0.0);
    });
    Open();
    TypeInto(1, c.typed, kThicknessColumn);
    Commit();
    EXPECT_EQ(X(2), c.x2) << c.typed;
    EXPECT_EQ(X(3), c.x3) << c.typed;
    EXPECT_EQ(X(1), 10.0) << c.typed;
    folder_->Destroy();
    delete folder_;
    folder_ = nullptr;
  }
}

TEST_F(SurfacesGrid, AThicknessAlongATiltedGapMovesAlongItsLine) {
  // Surface 3 lies 45 mm behind surface 2 along a line 30 degrees off the axis.
  const double c = std::cos(M_PI / 6.0), s = std::sin(M_PI / 6.0);
  SetUpSystem([&](TSystemImage& system) { system.Surface(3)->SetOrigin(15.0 + 45.0 * c, 45.0 * s, 0.0); });
  Open();
  TypeInto(2, "90", kThicknessColumn);
  Commit();
  const DPOINT3 o = Draft().Surface(3)->GetOrigin();
  EXPECT_NEAR(o.x, 15.0 + 90.0 * c, kSameArithmetic);
  EXPECT_NEAR(o.y, 90.0 * s, kSameArithmetic);
}

TEST_F(SurfacesGrid, RowsTypedPastTheLastSurfaceBecomeSurfacesBehindIt) {
  Open();
  TypeInto(3, "7", kThicknessColumn);
  TypeInto(4, "12", kDextColumn);
  TypeInto(4, "7", kThicknessColumn);
  TypeInto(5, "30", kRadiusColumn);
  TypeInto(5, "n-sf5_schott", kGlassColumn);
  TypeInto(5, "12", kDextColumn);
  Commit();
  ASSERT_EQ(Draft().Count(), 6);
  EXPECT_EQ(X(4), 67.0);
  EXPECT_EQ(X(5), 74.0);
  EXPECT_EQ(Draft().Surface(4)->General.DextY, 6.0);
  EXPECT_EQ(Draft().Surface(5)->General.R, 30.0);
  EXPECT_EQ(Draft().Surface(5)->GetType(), ShapeSphere);
  EXPECT_EQ(Draft().Surface(5)->General.Glass, "n-sf5_schott");
  EXPECT_EQ(Title(5), "6");
}

TEST_F(SurfacesGrid, SurfacesAppendedBehindMirrorsGoTheWayTheLightGoes) {
  struct Case {
    std::vector<int> mirrors;  // surfaces made mirrors
    double x4;
  };
  const std::vector<Case> cases = {{{}, 65.0}, {{3}, 55.0}, {{1, 3}, 65.0}};
  for (const Case& c : cases) {
    SetUpSystem([&](TSystemImage& s) {
      for (int i = 0; i < 4; ++i) s.Surface(i)->General.Glass = "";
      for (int m : c.mirrors) s.Surface(m)->General.Glass = "refl";
    });
    Open();
    TypeInto(3, "5", kThicknessColumn);
    TypeInto(4, "10", kDextColumn);
    Commit();
    ASSERT_EQ(Draft().Count(), 5);
    EXPECT_EQ(X(4), c.x4) << c.mirrors.size();
    folder_->Destroy();
    delete folder_;
    folder_ = nullptr;
  }
}

TEST_F(SurfacesGrid, ABlankRowAboveTypedRowsIsRefusedByItsNumber) {
  Open();
  TypeInto(6, "10", kDextColumn);
  Commit();
  EXPECT_EQ(Draft().Count(), 4) << "nothing written";
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].rfind("Warning: Row 5 is empty.", 0), 0u) << boxes_[0];
  EXPECT_EQ(Cell(6, kDextColumn), "10") << "the typed row stays to be mended";
}

TEST_F(SurfacesGrid, AMissingDiameterIsAskedForAndStandsInAsATinyOne) {
  Open();
  TypeInto(2, "\b", kDextColumn);
  EXPECT_EQ(folder_->surfacesPage->CommitTable(1), 0);
  EXPECT_EQ(Draft().Surface(2)->General.DextY, 0.5e-5);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], "Warning: All Dext should be determined!\n\n     Determine it?");
  TypeInto(2, "30", kDextColumn);
  TypeInto(2, "4", kDintColumn);
  EXPECT_EQ(folder_->surfacesPage->CommitTable(1), 1);
  EXPECT_EQ(Draft().Surface(2)->General.DextY, 15.0);
  EXPECT_EQ(Draft().Surface(2)->General.DextX, 15.0) << "a round bound";
  EXPECT_EQ(Draft().Surface(2)->General.DintY, 2.0);
}

TEST_F(SurfacesGrid, ValuesTheUserDidNotTouchStayBitForBit) {
  const double r = 0.1 + 0.2;  // no short decimal is exactly this
  SetUpSystem([&](TSystemImage& s) {
    s.Surface(1)->SetRadius(r);
    s.Surface(2)->SetOrigin(15.0 + 1e-9, 0.0, 0.0);
  });
  Open();
  TypeInto(3, "12", kDextColumn);
  Commit();
  EXPECT_EQ(Draft().Surface(1)->General.R, r);
  EXPECT_EQ(X(2), 15.0 + 1e-9);
  EXPECT_EQ(X(3), 60.0);
  EXPECT_EQ(Draft().Surface(3)->General.DextY, 6.0);
}

// A typed gap moves the vertex behind it; shown again, the gap is a
// difference of two vertices, which carries their rounding error: it shows
// in the column's four decimals, never as 0.999700000000001.
TEST_F(SurfacesGrid, ATypedGapShowsInTheColumnsDigitsThoughItIsADifferenceOfVertices) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"0.9997", "0.9997"}, {"0.00012345", "0.0001"}, {"12.34567", "12.3457"},
               {"3.14159265358979", "3.1416"}, {"1e-05", "0.0000"}};
  for (const auto& c : cases) {
    const char* typed = c.typed;
    SetUpSystem([](TSystemImage& s) {
      s.Surface(2)->SetOrigin(15.0, 0.0, 0.0);
      s.Surface(3)->SetOrigin(60.0, 0.0, 0.0);
    });
    Open();
    TypeInto(1, typed, kThicknessColumn);
    Commit();
    const double gap = X(2) - X(1);
    EXPECT_NE(gap, std::strtod(typed, nullptr)) << typed << ": the case must carry an error";
    EXPECT_EQ(Cell(1, kThicknessColumn), c.shown);
    folder_->Destroy();
    delete folder_;
    folder_ = nullptr;
  }
}

TEST_F(SurfacesGrid, TypedValuesReadBackAsTypedAfterSavingAndReopening) {
  Open();
  TypeInto(1, "123.456789012345", kRadiusColumn);
  TypeInto(1, "3.14159265358979", kThicknessColumn);
  TypeInto(2, "-0.000123456789", kRadiusColumn);
  TypeInto(2, "25.4000001", kDextColumn);
  SendMessage(folder_->GetHandle(), WM_COMMAND, IDOK, 0);
  RunUntilIdle();
  const std::string file = (std::filesystem::path(scratch_.path()) / "typed.os").string();
  ASSERT_NE(TSystemImage(system_).Write(file.c_str()), 0);
  TSystemImage reopened;
  ASSERT_NE(reopened.Read(file.c_str(), 0), 0);
  ASSERT_EQ(reopened.Count(), 4);
  EXPECT_EQ(reopened.Surface(1)->General.R, 123.456789012345);
  EXPECT_EQ(reopened.Surface(2)->General.R, -0.000123456789);
  EXPECT_EQ(reopened.Surface(2)->General.DextY, 25.4000001 / 2.0);
  const DPOINT3 gap = GetSurfacePosition(reopened, 2, 1, 0);
  EXPECT_NEAR(gap.x, 3.14159265358979, 1e-13) << "a difference of two vertices";
  // The grid of the reopened system shows them in its columns' digits.
  delete folder_;
  folder_ = nullptr;
  ASSERT_NE(document_.Open(file.c_str()), 0);
  Open();
  EXPECT_EQ(Cell(1, kRadiusColumn), "123.4568");
  EXPECT_EQ(Cell(1, kThicknessColumn), "3.1416");
  EXPECT_EQ(Cell(2, kRadiusColumn), "-0.0001");
  EXPECT_EQ(Cell(2, kDextColumn), "25.400");
}

TEST_F(SurfacesGrid, RowCommandsAddInsertAndDeleteSurfaces) {
  Open();
  Activate(2, kRadiusColumn);
  folder_->surfacesPage->CmAdd();
  ASSERT_EQ(Draft().Count(), 5);
  const TSurface& added = *Draft().Surface(4);
  EXPECT_EQ(added.GetOrigin().x, 60.0) << "at the last surface's place";
  EXPECT_EQ(added.General.R, 0.0);
  EXPECT_EQ(added.General.DextY, 10.0);
  EXPECT_EQ(Title(4), "5");

  Activate(2, kRadiusColumn);
  folder_->surfacesPage->CmInsert();
  ASSERT_EQ(Draft().Count(), 6);
  EXPECT_EQ(X(2), 15.0) << "at the active row's surface";
  EXPECT_EQ(Draft().Surface(2)->General.Glass, "n-bk7_schott") << "the glass before it";
  EXPECT_EQ(Draft().Surface(3)->General.R, -50.0);

  Activate(0, kRadiusColumn);
  folder_->surfacesPage->CmInsert();
  EXPECT_EQ(std::stod(Draft().Surface(0)->General.Glass), 1.0) << "air in front of the first";

  for (int i = 0; i < 10; ++i) {
    Activate(0, kRadiusColumn);
    folder_->surfacesPage->CmDelete();
  }
  EXPECT_EQ(Draft().Count(), 1) << "the only surface stays";
  EXPECT_GE(Rows(), 10);
  Activate(5, kRadiusColumn);
  folder_->surfacesPage->CmDelete();
  EXPECT_EQ(Draft().Count(), 1) << "no surface in the row";
}

TEST_F(SurfacesGrid, CutAndPasteMoveARowsValues) {
  Open();
  Activate(2, kRadiusColumn);
  SendMessage(Grid().GetHandle(), WM_COMMAND, CM_ROW_CUT, 0);
  RunUntilIdle();
  ASSERT_EQ(Draft().Count(), 3);
  EXPECT_EQ(Draft().Surface(2)->General.R, 0.0) << "the image plane moved up";
  Activate(1, kRadiusColumn);
  SendMessage(Grid().GetHandle(), WM_COMMAND, CM_ROW_PASTE, 0);
  RunUntilIdle();
  EXPECT_EQ(Draft().Surface(1)->General.R, -50.0);
  EXPECT_EQ(Cell(1, kRadiusColumn), "-50.0000");
}

TEST_F(SurfacesGrid, GrowsWithTheSystem) {
  SetUpSystem([](TSystemImage& s) {
    for (int i = 4; i < 200; ++i) {
      s.AddSurface(new TSurface(60.0 + i, 0.0, 0.0));
      s.Surface(i)->General.DextY = 5.0;
    }
  });
  Open();
  ASSERT_GT(Rows(), 200);
  EXPECT_EQ(Title(199), "200");
  EXPECT_EQ(Cell(199, kDextColumn), "10.000");
  EXPECT_EQ(Cell(198, kThicknessColumn), "1.0000");
  TypeInto(200, "10", kDextColumn);
  TypeInto(199, "2", kThicknessColumn);
  Commit();
  ASSERT_EQ(Draft().Count(), 201);
  EXPECT_EQ(X(200), X(199) + 2.0);
  EXPECT_GT(Rows(), 201) << "a free row stays below the last surface";
}

TEST_F(SurfacesGrid, EnterAppliesTheFolderAsOneUndoStepAndAnApplyOfNothingNewMakesNone) {
  OpenAsFile();
  Open();
  const int undoBefore = document_.UndoRing().UndoCounter;
  TypeInto(1, "75", kRadiusColumn);
  SendMessage(Grid().Body()->Editor->GetHandle(), WM_KEYDOWN, VK_RETURN, 0);
  RunUntilIdle();
  EXPECT_EQ(system_.Surface(1)->General.R, 75.0);
  EXPECT_EQ(document_.UndoRing().UndoCounter - undoBefore, 1);
  EXPECT_TRUE(folder_->IsWindow()) << "Apply keeps the folder open";
  const int step = document_.UndoRing().UndoCounter % document_.UndoRing().NStepUndoMax;
  EXPECT_EQ(document_.UndoRing().UndoLabels[step], "Change properties");
  ASSERT_TRUE(folder_->Apply());
  EXPECT_EQ(document_.UndoRing().UndoCounter - undoBefore, 1) << "the draft held nothing new";
  EXPECT_EQ(document_.UndoRing().UndoLabels[step], "Change properties");
}

TEST_F(SurfacesGrid, GallerySurfacesPage) {
  SetUpSystem([](TSystemImage& s) {
    s.Surface(2)->General.TypeAspher = ShapeConic;
    s.Surface(2)->EditData->Selected = 1;
  });
  Open();
  Activate(1, kRadiusColumn);
  RunUntilIdle();
  std::string error;
  EXPECT_TRUE(SaveWindowPng(folder_->GetHandle(), "gallery_surfaces_page.png", &error)) << error;
}

}  // namespace

namespace {

TEST_F(SurfacesGrid, CtrlShiftPageUpWritesTheLensFileAndShowsItInTheTextEditor) {
  const std::string name = (std::filesystem::path(scratch_.path()) / "singlet.os").string();
  SetUpSystem([&](TSystemImage& s) { s.Name = name; });
  Open();
  Activate(1, kRadiusColumn);
  SetFocus(Grid().Body()->Editor->GetHandle());
  PressKey(VK_PRIOR, kCtrl | kShift);
  RunUntilIdle();
  const std::string file = LenFileName(system_);
  ASSERT_TRUE(std::filesystem::exists(file));
  std::ifstream in(file, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, LenFileText(system_));
  EXPECT_NE(FindWindow("OEditor", file.c_str()), nullptr) << "the text editor shows the file";
}

}  // namespace

namespace {

TEST_F(SurfacesGrid, ARefusedApplyLeavesTheSystemAsBeforeAndRecordsNoStep) {
  struct Case {
    const char* what;
    double wavelength;  // of the one spectral line
    int row;
    const char* typed;
    int column;
  };
  const Case cases[] = {
      // N-BK7 is tabulated up to about 2.5 micrometres.
      {"a glass that is opaque in the spectrum", 5.0, 1, "75", kRadiusColumn},
      {"a refused row", 0.55, 6, "10", kDextColumn},
  };
  for (const Case& c : cases) {
    SetUpSystem([&](TSystemImage& s) {
      s.Info.Spectrum[0].wavelength = c.wavelength;
      s.Info.LambdaW = c.wavelength;
    });
    Open();
    const int undoBefore = document_.UndoRing().UndoCounter;
    boxes_.clear();
    TypeInto(c.row, c.typed, c.column);
    EXPECT_FALSE(folder_->Apply()) << c.what;
    EXPECT_EQ(system_.Surface(1)->General.R, 50.0) << c.what;
    EXPECT_EQ(system_.Count(), 4) << c.what;
    EXPECT_EQ(document_.UndoRing().UndoCounter, undoBefore) << c.what;
    ASSERT_FALSE(boxes_.empty()) << c.what;
    if (c.wavelength > 1.0)
      EXPECT_EQ(std::count(boxes_.begin(), boxes_.end(),
                           "Warning: Glass n-bk7_schott\nis not transparent in spectral range!"),
                1)
          << boxes_[0];
    folder_->Destroy();
    delete folder_;
    folder_ = nullptr;
  }
}

}  // namespace

namespace {

class TypedSystem : public PropertiesFolder {
 protected:
  // A new system: the object plane alone.
  void SetUp() override {
    PropertiesFolder::SetUp();
    SetUpSystem([](TSystemImage& s) {
      while (s.Count() > 1) s.DeleteSurface(s.Count() - 1);
      s.Surface(0)->General.Glass = "";
      s.Info.StopIndex = -1;
    });
  }
};

TEST_F(TypedSystem, TheSingletTypedRowByRowIsTheShippedSinglet) {
  Open();
  struct Row {
    const char *radius, *glass, *thickness, *dext;
  };
  const Row rows[] = {{"", "", "10", "60"},
                      {"100", "N-BK7_schott", "5", "30"},
                      {"-100", "", "95.92", "30"},
                      {"", "", "", "30"}};
  for (int r = 0; r < 4; ++r) {
    const Row& row = rows[r];
    const std::pair<const char*, int> cells[] = {{row.radius, kRadiusColumn},
                                                 {row.glass, kGlassColumn},
                                                 {row.thickness, kThicknessColumn},
                                                 {row.dext, kDextColumn}};
    for (const auto& [text, column] : cells)
      if (*text) TypeInto(r, text, column);
  }
  SendMessage(folder_->GetHandle(), WM_COMMAND, IDOK, 0);
  RunUntilIdle();
  const std::string file = (std::filesystem::path(scratch_.path()) / "typed.os").string();
  ASSERT_NE(TSystemImage(system_).Write(file.c_str()), 0);
  TSystemImage typed, shipped;
  ASSERT_NE(typed.Read(file.c_str(), 0), 0);
  ASSERT_NE(shipped.Read((ProgramDirectory() + "/os/singlet.os").c_str(), 0), 0);
  ASSERT_EQ(typed.Count(), shipped.Count());
  for (int i = 0; i < typed.Count(); ++i) {
    const TGeneralParameters &a = typed.Surface(i)->General, &b = shipped.Surface(i)->General;
    EXPECT_EQ(a.R, b.R) << i;
    EXPECT_EQ(a.TypeAspher, b.TypeAspher) << i;
    EXPECT_EQ(strcasecmp(a.Glass.c_str(), b.Glass.c_str()) == 0 || (a.Glass.empty() || a.Glass[0] == '1'), true)
        << i << " " << a.Glass << " " << b.Glass;
    EXPECT_EQ(a.DextY, b.DextY) << i;
    EXPECT_NEAR(a.Dx, b.Dx, kSameArithmetic) << i;
    EXPECT_EQ(a.Dy, b.Dy) << i;
  }
  EXPECT_EQ(typed.Surface(1)->General.Glass, "n-bk7_schott");
}

}  // namespace

namespace {

TEST_F(TypedSystem, DextAutoSetGivesEverySurfaceTheDiameterItsBeamsNeed) {
  ASSERT_NE(document_.Open((ProgramDirectory() + "/os/singlet.os").c_str()), 0);
  Open();
  // A diameter left out is asked for; Yes checks "Dext auto set".
  SetMessageBoxAnswerer([this](const MessageBoxRequest& r) {
    boxes_.push_back(r.caption + ": " + r.text);
    return IDYES;
  });
  TypeInto(2, "\b", kDextColumn);
  EXPECT_EQ(folder_->surfacesPage->CommitTable(1), 0);
  ASSERT_EQ(folder_->surfacesPage->DextAutoSet(), 1);
  // What the core's clear-aperture pass gives the same system.
  TSystemImage expected(Draft());
  const double imageBefore = expected.Surface(3)->General.DextY;
  ComputeClearApertures(expected, 0, 3, 51);
  ASSERT_TRUE(folder_->Apply());
  EXPECT_EQ(folder_->surfacesPage->DextAutoSet(), 0) << "done once";
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(system_.Surface(i)->General.DextY, expected.Surface(i)->General.DextY) << i;
    EXPECT_GT(system_.Surface(i)->General.DextY, 1e-3) << i;
  }
  EXPECT_EQ(system_.Surface(3)->General.DextY, std::max(imageBefore, expected.Surface(3)->General.DextY))
      << "a finite image plane only grows";
}

}  // namespace

namespace {

TEST_F(SurfacesGrid, TheFoldersTabsAreMarkedForWhatTheActiveSurfaceCarries) {
  const double conic[] = {40.0, 0.5};
  SetUpSystem([&](TSystemImage& s) {
    ASSERT_EQ(s.Surface(2)->SetAspheric(ShapeConic, conic, 2), 1);
    s.Surface(3)->SetOrigin(60.0, 2.0, 0.0);
  });
  Open();
  auto tabColour = [&](TBookMarkDlg* page) { return folder_->Info(folder_->FindPage(page)).TextColor; };
  struct Case {
    int row;
    bool aspheric, position;
  };
  const Case cases[] = {{2, true, false}, {3, false, true}, {1, false, false}};
  for (const Case& c : cases) {
    Grid().CellLButtonDown(TPoint(kRadiusColumn, c.row));
    EXPECT_EQ(tabColour(folder_->asphericalPage) == RGB(255, 0, 0), c.aspheric) << c.row;
    EXPECT_EQ(tabColour(folder_->positionPage) == RGB(255, 0, 0), c.position) << c.row;
  }
}

TEST_F(SurfacesGrid, TheGlassColumnShowsIndicesOnRequestAndThenTakesNoNames) {
  SetUpSystem([](TSystemImage& s) { s.Surface(3)->General.Glass = "refl"; });
  Open();
  SendMessage(folder_->surfacesPage->GetHandle(), WM_COMMAND, CM_SHOW_REFRACTION_INDEX, 0);
  // The index the preparation bound to N-BK7 at the working wavelength.
  EXPECT_EQ(Cell(1), IndexText(system_.Surface(1)->General.NAfter));
  EXPECT_GT(system_.Surface(1)->General.NAfter, 1.5);
  EXPECT_EQ(Cell(3), "Refl") << "a mirror stays a mirror";
  EXPECT_TRUE(Grid().Body()->Cells->TestFlags(kGlassColumn, 1, kCellReadOnly));
  SendMessage(folder_->surfacesPage->GetHandle(), WM_COMMAND, CM_SHOW_REFRACTION_INDEX, 0);
  EXPECT_EQ(Cell(1), "n-bk7_schott");
  EXPECT_EQ(Draft().Surface(1)->General.Glass, "n-bk7_schott");
}

}  // namespace
