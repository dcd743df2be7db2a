// The position page typed into as a user: places and tilts in the frame of
// the surface before ("Sequence") or global ("Absolute"), the rest of the
// system moving and turning with the edited surface in "Sequence", fields
// left alone keeping their values to the last bit, and stepping through the
// surfaces.
#include <cmath>

#include "optics/system/surface_placement.h"
#include "platform/controls/button.h"
#include "platform/controls/dialog.h"
#include "platform/testing/user_actions.h"
#include "platform/win/window.h"
#include "properties/windows/properties_position_dlg.h"
#include "tests/properties/windows/properties_folder_fixture.h"
#include "tests/support/tolerances.h"

namespace {

class PositionPage : public PropertiesFolder {
 protected:
  void SetUp() override {
    PropertiesFolder::SetUp();
    SetUpSystem([](TSystemImage& s) {
      const double x[] = {0.0, 10.0, 15.0, 60.0};
      for (int i = 0; i < 4; ++i) {
        s.Surface(i)->SetOrigin(x[i], 0.0, 0.0);
        s.Surface(i)->General.DextY = 10.0;
      }
    });
  }
  // Opens the folder on the page with the surface's row current.
  void OpenOn(int surface, int coord) {
    SetUpSystem([&](TSystemImage& s) { s.Info.Coord = coord; });
    Open();
    Activate(surface);
    folder_->SelectPageByDialog(folder_->positionPage);
    RunUntilIdle();
    ASSERT_EQ(folder_->CurrentPage(), folder_->positionPage);
  }
  HWND Field(int id) const { return folder_->positionPage->GetDlgItem(id); }
  std::string Text(int id) const {
    char text[64] = {};
    GetWindowText(Field(id), text, sizeof text);
    return text;
  }
  void TypeField(int id, const char* text) {
    PropertiesFolder::TypeField(folder_->positionPage->GetHandle(), id, text);
  }
  void Leave() {
    folder_->SelectPageByDialog(folder_->surfacesPage);
    RunUntilIdle();
  }
  // Where the page put the surface, in the folder's draft.
  DPOINT3 Origin(int i) const { return Draft().Surface(i)->GetOrigin(); }
};

TEST_F(PositionPage, ShowsThePlaceInTheFrameOfItsMode) {
  SetUpSystem([](TSystemImage& s) { s.Surface(2)->SetOrigin(15.0, 1e-6, 2.5); });
  struct Case {
    int coord;
    const char* x;
    const char* y;
    const char* z;
  };
  const Case cases[] = {{0, "5", "0", "2.5"}, {1, "15", "0", "2.5"}};
  for (const Case& c : cases) {
    OpenOn(2, c.coord);
    EXPECT_EQ(Text(IDC_POSITION_X), c.x) << c.coord;
    EXPECT_EQ(Text(IDC_POSITION_Y), c.y) << "below 1e-5 shows as 0";
    EXPECT_EQ(Text(IDC_POSITION_Z), c.z) << c.coord;
    EXPECT_EQ(Text(IDC_SURFACE_NUMBER), "3");
    EXPECT_EQ(IsDlgButtonChecked(folder_->positionPage->GetHandle(),
                                 c.coord == 1 ? IDC_POSITION_ABSOLUTE : IDC_POSITION_SEQUENCE),
              BST_CHECKED);
    Leave();
    EXPECT_EQ(Origin(2).y, 1e-6) << "a value shown rounded and not typed over stays";
    folder_->Destroy();
    delete folder_;
    folder_ = nullptr;
  }
}

TEST_F(PositionPage, AMoveInSequenceTakesTheRestOfTheSystemAlong) {
  struct Case {
    int coord;
    double y3;  // the image plane afterwards
  };
  const Case cases[] = {{0, 5.0}, {1, 0.0}};
  for (const Case& c : cases) {
    OpenOn(2, c.coord);
    TypeField(IDC_POSITION_Y, "5");
    Leave();
    EXPECT_EQ(Origin(2).y, 5.0) << c.coord;
    EXPECT_EQ(Origin(2).x, 15.0) << c.coord;
    EXPECT_EQ(Origin(3).y, c.y3) << c.coord;
    EXPECT_EQ(Origin(3).x, 60.0) << c.coord;
    EXPECT_EQ(Origin(1).y, 0.0) << c.coord;
    folder_->Destroy();
    delete folder_;
    folder_ = nullptr;
  }
}

TEST_F(PositionPage, ATiltInSequenceTurnsTheRestAboutTheTiltedSurface) {
  OpenOn(2, 0);
  TypeField(IDC_TILT_Z, "10");
  Leave();
  EXPECT_NEAR(Draft().Surface(2)->GetAngles().z, 10.0 * kProgramDegree, kFewUlps);
  // The image plane turned about surface 3's vertex: as far from it as
  // before, 10 degrees off the axis, and tilted as much.
  const DPOINT3 d{Origin(3).x - 15.0, Origin(3).y, Origin(3).z};
  EXPECT_NEAR(std::hypot(d.x, d.y), 45.0, kSameArithmetic);
  EXPECT_NEAR(std::atan2(std::fabs(d.y), d.x), 10.0 * kProgramDegree, kSameArithmetic);
  EXPECT_NEAR(Draft().Surface(3)->GetAngles().z, 10.0 * kProgramDegree, kFewUlps);
  EXPECT_EQ(Origin(2).x, 15.0);
  const DPOINT3 gap = GetSurfacePosition(Draft(), 3, 2, 0);
  EXPECT_NEAR(gap.x, 45.0, kSameArithmetic) << "still on the axis of the tilted surface";
  EXPECT_NEAR(gap.y, 0.0, kSameArithmetic);
}

TEST_F(PositionPage, TypedPlacesAreStoredAsTypedAndTextsThatAreNoNumberRefused) {
  OpenOn(2, 1);
  TypeField(IDC_POSITION_X, "15.123456789012");
  Leave();
  EXPECT_EQ(Origin(2).x, 15.123456789012);
  folder_->SelectPageByDialog(folder_->positionPage);
  RunUntilIdle();
  EXPECT_EQ(Text(IDC_POSITION_X), "15.123456789012") << "shown in full, not as %g's six digits";
  TypeField(IDC_POSITION_Y, "up");
  boxes_.clear();
  EXPECT_EQ(folder_->positionPage->Commit(), 0);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].rfind("Warning: Position Y is not a number", 0), 0u) << boxes_[0];
  EXPECT_EQ(Origin(2).y, 0.0);
}

TEST_F(PositionPage, NextAndPreviousStepThroughTheSurfacesAndStopAtTheEnds) {
  OpenOn(2, 0);
  TypeField(IDC_POSITION_Z, "1");
  SendMessage(folder_->positionPage->GetHandle(), WM_COMMAND, IDC_POSITION_NEXT, 0);
  RunUntilIdle();
  EXPECT_EQ(Origin(2).z, 1.0) << "committed before the step";
  EXPECT_EQ(folder_->SelectedSurface(), 3);
  EXPECT_EQ(Text(IDC_SURFACE_NUMBER), "4");
  SendMessage(folder_->positionPage->GetHandle(), WM_COMMAND, IDC_POSITION_NEXT, 0);
  EXPECT_EQ(folder_->SelectedSurface(), 3) << "no surface after the last";
  for (int i = 0; i < 5; ++i) SendMessage(folder_->positionPage->GetHandle(), WM_COMMAND, IDC_POSITION_PREVIOUS, 0);
  EXPECT_EQ(folder_->SelectedSurface(), 0);
  EXPECT_EQ(Text(IDC_SURFACE_NUMBER), "1");
}

TEST_F(PositionPage, SwitchingTheModeShowsTheSameGeometry) {
  SetUpSystem([](TSystemImage& s) { s.Surface(2)->SetOrigin(15.0, 2.0, 0.0); });
  OpenOn(2, 0);
  EXPECT_EQ(Text(IDC_POSITION_X), "5");
  SendMessage(folder_->positionPage->GetHandle(), WM_COMMAND, IDC_POSITION_ABSOLUTE, 0);
  RunUntilIdle();
  EXPECT_EQ(Draft().Info.Coord, 1);
  EXPECT_EQ(system_.Info.Coord, 0) << "the document's mode waits for Apply";
  EXPECT_EQ(Text(IDC_POSITION_X), "15");
  EXPECT_EQ(Text(IDC_POSITION_Y), "2");
  EXPECT_EQ(Origin(2).x, 15.0);
}

TEST_F(PositionPage, GalleryPositionPage) {
  SetUpSystem([](TSystemImage& s) {
    s.Surface(2)->SetOrigin(15.0, 2.0, 0.5);
    s.Surface(2)->SetAngles(0.0, 0.0, 5.0 * kProgramDegree);
  });
  OpenOn(2, 0);
  std::string error;
  EXPECT_TRUE(SaveWindowPng(folder_->GetHandle(), "gallery_position_page.png", &error)) << error;
}

}  // namespace
