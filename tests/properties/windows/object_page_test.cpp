// The object page typed into as a user: field values in every unit, the
// object moved between infinity and a finite distance, the distance to the
// first surface, the ray count and the two switches.
#include <cmath>

#include "optics/system/surface_placement.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/dialog.h"
#include "platform/system/program_directory.h"
#include "platform/testing/user_actions.h"
#include "properties/windows/properties_object_dlg.h"
#include "tests/properties/windows/properties_folder_fixture.h"
#include "tests/support/tolerances.h"

namespace {

constexpr double kRadian = 57.295779513093144;

class ObjectPage : public PropertiesFolder {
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
  void OpenPage() {
    Open();
    folder_->SelectPageByDialog(folder_->objectPage);
    RunUntilIdle();
    ASSERT_EQ(folder_->CurrentPage(), folder_->objectPage);
  }
  HWND Page() const { return folder_->objectPage->GetHandle(); }
  std::string Text(int id) const {
    char text[512] = {};
    GetDlgItemText(Page(), id, text, sizeof text);
    return text;
  }
  void TypeField(int id, const std::string& text) { PropertiesFolder::TypeField(Page(), id, text); }
  void Choose(int id, int item) {
    const HWND box = GetDlgItem(Page(), id);
    SendMessage(box, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
    SendMessage(Page(), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
    RunUntilIdle();
  }
  void Leave() {
    folder_->SelectPageByDialog(folder_->surfacesPage);
    RunUntilIdle();
  }
  std::vector<double> Fields() const {
    const Mem<double>& a = Draft().Info.AlfaM;
    return {a.Data(), a.Data() + a.Count()};
  }
};

TEST_F(ObjectPage, FieldValuesAreStoredAsTypedInTheirUnit) {
  struct Case {
    int unitButton;
    const char* typed;
    std::vector<double> stored;  // degrees, or mm
    const char* shownAgain;
  };
  const std::vector<Case> cases = {
      {IDC_UNIT_MINUTES, "30", {0.5}, "30"},
      {IDC_UNIT_DEGREES, "0, 1.23456789012, -3.5", {0.0, 1.23456789012, -3.5}, "0, 1.23456789012, -3.5"},
      {IDC_UNIT_DEGREES, "1 - 2;3", {1.0, -2.0, 3.0}, "1, -2, 3"},
      {IDC_UNIT_DEGREES, "none", {0.0}, "0"},
  };
  for (const Case& c : cases) {
    OpenPage();
    SendMessage(Page(), WM_COMMAND, static_cast<WPARAM>(c.unitButton), 0);
    TypeField(IDC_OBJECT_FIELDS, c.typed);
    Leave();
    EXPECT_EQ(Fields(), c.stored) << c.typed;
    folder_->SelectPageByDialog(folder_->objectPage);
    RunUntilIdle();
    EXPECT_EQ(Text(IDC_OBJECT_FIELDS), c.shownAgain) << c.typed;
    folder_->Destroy();
    delete folder_;
    folder_ = nullptr;
  }
}

// A field list with a word among its numbers, or an angle no ray from an
// object at infinity can have, is refused by name: nothing is stored and the
// text stays as typed for correction.
TEST_F(ObjectPage, AFieldThatIsNoNumberOrBeyondTheObjectIsRefused) {
  struct Case {
    bool finite;
    int unitButton;
    const char* typed;
    const char* box;  // nullptr: accepted
  };
  const Case cases[] = {
      {false, IDC_UNIT_DEGREES, "0, abc, 95", "Warning: This field value is not a number:\n\"abc\""},
      {false, IDC_UNIT_DEGREES, "0, 7x", "Warning: This field value is not a number:\n\"7x\""},
      {false, IDC_UNIT_DEGREES, "0, 95", "Warning: A field angle of an object at infinity must lie below 90 degrees:\n\"95\""},
      {false, IDC_UNIT_DEGREES, "-90", "Warning: A field angle of an object at infinity must lie below 90 degrees:\n\"-90\""},
      {false, IDC_UNIT_MINUTES, "5400", "Warning: A field angle of an object at infinity must lie below 90 degrees:\n\"5400\""},
      {false, IDC_UNIT_DEGREES, "0, 89.5", nullptr},
      {true, IDC_UNIT_MILLIMETRES, "0, 95", nullptr},
  };
  for (const Case& c : cases) {
    SetUpSystem([&](TSystemImage& s) {
      s.Info.ObjectFinite = c.finite ? 1 : 0;
      s.Info.Unit = c.finite ? 2 : 0;
      s.Info.AlfaM.Allocate(1, 1);
      s.Info.AlfaM[0] = 1.0;
    });
    OpenPage();
    boxes_.clear();
    SendMessage(Page(), WM_COMMAND, static_cast<WPARAM>(c.unitButton), 0);
    TypeField(IDC_OBJECT_FIELDS, c.typed);
    const int committed = folder_->objectPage->Commit();
    if (c.box) {
      EXPECT_EQ(committed, 0) << c.typed;
      ASSERT_EQ(boxes_.size(), 1u) << c.typed;
      EXPECT_EQ(boxes_[0].rfind(c.box, 0), 0u) << boxes_[0];
      EXPECT_EQ(Fields(), std::vector<double>{1.0}) << c.typed;
      EXPECT_EQ(Text(IDC_OBJECT_FIELDS), c.typed) << "left as typed";
    } else {
      EXPECT_EQ(committed, 1) << c.typed;
      EXPECT_TRUE(boxes_.empty()) << c.typed;
      EXPECT_EQ(Fields().size(), 2u) << c.typed;
    }
    folder_->Destroy();
    delete folder_;
    folder_ = nullptr;
  }
}

TEST_F(ObjectPage, MoreFieldValuesThanTheListHoldsAreToldNotWrittenPast) {
  OpenPage();
  std::string text;
  for (int i = 0; i < 130; ++i) text += "1 ";
  TypeField(IDC_OBJECT_FIELDS, text);
  Leave();
  EXPECT_EQ(Fields().size(), static_cast<std::size_t>(TPropertiesObjectDlg::kMaximumFields));
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].rfind("Warning: At most 128 field values are kept", 0), 0u) << boxes_[0];
}

TEST_F(ObjectPage, MovingTheObjectTurnsAnglesIntoHeightsAndBack) {
  // The singlet's fields are 0, 2 and 4 degrees; its entrance pupil lies at
  // a distance from the object plane that the preparation found.
  ASSERT_NE(document_.Open((ProgramDirectory() + "/os/singlet.os").c_str()), 0);
  OpenPage();
  const double d = Draft().Info.EntrancePupilPosition.x;
  ASSERT_NE(d, 0.0);
  Choose(IDC_OBJECT_PLACE, 1);
  EXPECT_EQ(Draft().Info.ObjectFinite, 1);
  EXPECT_EQ(Draft().Info.Unit, 2);
  ASSERT_EQ(Fields().size(), 3u);
  EXPECT_EQ(Fields()[1], -std::tan(2.0 * kProgramDegree) * d);
  const double h = Fields()[2];
  const double d2 = Draft().Info.EntrancePupilPosition.x;
  ASSERT_NE(d2, 0.0);
  Choose(IDC_OBJECT_PLACE, 0);
  EXPECT_EQ(Draft().Info.Unit, 0);
  EXPECT_EQ(Fields()[2], kRadian * -std::atan(h / d2));
  const std::uint64_t revision = Draft().Revision();
  Choose(IDC_OBJECT_PLACE, 0);
  EXPECT_EQ(Draft().Revision(), revision) << "the same place again changes nothing";
}

TEST_F(ObjectPage, AFiniteObjectsDistanceMovesTheSystemAlongItsLine) {
  SetUpSystem([](TSystemImage& s) {
    s.Info.ObjectFinite = 1;
    s.Info.Unit = 2;
  });
  OpenPage();
  EXPECT_EQ(Text(IDC_OBJECT_DISTANCE), "10");
  TypeField(IDC_OBJECT_DISTANCE, "250.5");
  Leave();
  EXPECT_EQ(Draft().Surface(1)->GetOrigin().x, 250.5);
  EXPECT_EQ(Draft().Surface(2)->GetOrigin().x, 255.5);
  EXPECT_EQ(Draft().Surface(3)->GetOrigin().x, 300.5);
  EXPECT_EQ(Draft().Surface(0)->GetOrigin().x, 0.0);
}

TEST_F(ObjectPage, RaysAndSwitches) {
  OpenPage();
  TypeField(IDC_OBJECT_RAYS, "7");
  CheckDlgButton(Page(), IDC_INTERNAL_REFLECTION, BST_CHECKED);
  CheckDlgButton(Page(), IDC_DISABLE_BOUNDS, BST_CHECKED);
  Leave();
  EXPECT_EQ(Draft().Info.Nray, 7);
  EXPECT_EQ(Draft().Beams.NRays, 7);
  EXPECT_EQ(Draft().Info.EnablePipe, 1);
  EXPECT_EQ(Draft().Info.DrawAllRays, 1);
  folder_->SelectPageByDialog(folder_->objectPage);
  RunUntilIdle();
  TypeField(IDC_OBJECT_RAYS, "0");
  EXPECT_EQ(folder_->objectPage->Commit(), 0);
  EXPECT_EQ(Draft().Info.Nray, 7);
}

TEST_F(ObjectPage, GalleryObjectPage) {
  SetUpSystem([](TSystemImage& s) {
    s.Info.AlfaM.Allocate(3, 1);
    for (int i = 0; i < 3; ++i) s.Info.AlfaM[i] = 2.0 * i;
  });
  OpenPage();
  std::string error;
  EXPECT_TRUE(SaveWindowPng(folder_->GetHandle(), "gallery_object_page.png", &error)) << error;
}

}  // namespace
