// The dialogs beside the folder's pages, driven as a user: the surface
// bounds, the pupil dialog of the surfaces page, and the HOE zones with their
// report.
#include <fstream>
#include <iterator>

#include "platform/controls/button.h"
#include "platform/controls/dialog.h"
#include "platform/system/temporary_directory.h"
#include "platform/testing/user_actions.h"
#include "properties/windows/holographic_zones_dlg.h"
#include "properties/windows/properties_position_dlg.h"
#include "properties/windows/pupil_properties_dlg.h"
#include "properties/windows/surface_bound_dlg.h"
#include "tests/properties/windows/properties_folder_fixture.h"
#include "ui/tables/table_window.h"

namespace {

class SideDialogs : public PropertiesFolder {
 protected:
  std::string Text(HWND dialog, int id) const {
    char text[64] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
  }
  // The dialog runs modeless here, so that the test can act in it.
  TSurfaceBoundDlg* Bounds(int which) {
    auto* dialog = new TSurfaceBoundDlg(folder_, folder_->system, 1, which, [this] { ++changes_; });
    EXPECT_TRUE(dialog->Create());
    return dialog;
  }
  int changes_ = 0;
};

TEST_F(SideDialogs, BoundsAreShownWholeAndStoredAsHalves) {
  SetUpSystem([](TSystemImage& s) {
    TGeneralParameters& g = s.Surface(1)->General;
    g.BoundTypeExt = BoundRound;
    g.DextY = 10.0;
    g.DextX = 3.0;
  });
  Open();
  // The dialog edits the folder's draft.
  const TGeneralParameters& g = Draft().Surface(1)->General;
  TSurfaceBoundDlg* dialog = Bounds(TSurfaceBoundDlg::kExternal);
  const HWND h = dialog->GetHandle();
  EXPECT_EQ(Text(h, IDC_BOUND_SIZE_Y), "20");
  EXPECT_EQ(Text(h, IDC_BOUND_SIZE_X), "20") << "a round bound is as wide as high";
  SendMessage(h, WM_COMMAND, IDC_BOUND_RECTANGLE, 0);
  TypeField(h, IDC_BOUND_SIZE_X, "8");
  TypeField(h, IDC_BOUND_POSITION_Y, "1.5");
  ASSERT_TRUE(dialog->CmApply());
  EXPECT_EQ(g.BoundTypeExt, BoundRectangle);
  EXPECT_EQ(g.DextY, 10.0);
  EXPECT_EQ(g.DextX, 4.0);
  EXPECT_EQ(g.BoundPosYExt, 1.5);
  EXPECT_EQ(changes_, 1);
  // Back to round: the width follows the height again.
  SendMessage(h, WM_COMMAND, IDC_BOUND_ROUND, 0);
  ASSERT_TRUE(dialog->CmApply());
  EXPECT_EQ(g.BoundTypeExt, BoundRound);
  EXPECT_EQ(g.DextX, 10.0);
  EXPECT_EQ(Text(h, IDC_BOUND_SIZE_X), "20");
  // While a square's height is typed its width follows.
  SendMessage(h, WM_COMMAND, IDC_BOUND_SQUARE, 0);
  TypeField(h, IDC_BOUND_SIZE_Y, "14");
  EXPECT_EQ(Text(h, IDC_BOUND_SIZE_X), "14");
  EXPECT_EQ(g.DintY, 0.0) << "the internal bound is another";
  TypeField(h, IDC_BOUND_SIZE_Y, "wide");
  EXPECT_FALSE(dialog->CmApply());
  EXPECT_EQ(g.DextY, 10.0);
  dialog->Destroy();
}

TEST_F(SideDialogs, TheInternalBoundIsEditedApart) {
  Open();
  TSurfaceBoundDlg* dialog = Bounds(TSurfaceBoundDlg::kInternal);
  TypeField(dialog->GetHandle(), IDC_BOUND_SIZE_Y, "4");
  ASSERT_TRUE(dialog->CmApply());
  EXPECT_EQ(Draft().Surface(1)->General.DintY, 2.0);
  EXPECT_EQ(Draft().Surface(1)->General.DintX, 2.0);
  EXPECT_EQ(Draft().Surface(1)->General.DextY, 0.0);
  dialog->Destroy();
}

TEST_F(SideDialogs, ThePupilDialogChecksTheStopAndIsWrittenWithTheFolder) {
  SetUpSystem([](TSystemImage& s) {
    // Set pupil parameters, which the preparation keeps.
    s.Info.Naper = 2;
    s.Info.Dentr = 10.0;
    s.Info.AutoSetPupilParameters = 0;
  });
  Open();
  SendMessage(folder_->surfacesPage->GetHandle(), WM_COMMAND, IDC_SURFACES_PUPIL, 0);
  TPupilPropertiesDlg* pupil = folder_->pupilDialog;
  ASSERT_NE(pupil, nullptr);
  const HWND h = pupil->GetHandle();
  EXPECT_EQ(Text(h, IDC_PUPIL_STOP), "2");
  EXPECT_EQ(Text(h, IDC_PUPIL_DIAMETER), "10");
  TypeField(h, IDC_PUPIL_STOP, "9");
  EXPECT_FALSE(pupil->Commit());
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].rfind("Warning: Aperture stop must be the number of a surface, 1 to 4, or 0", 0), 0u);
  EXPECT_EQ(Draft().Info.Naper, 2);
  TypeField(h, IDC_PUPIL_STOP, "3");
  TypeField(h, IDC_PUPIL_DIAMETER, "12.5");
  CheckDlgButton(h, IDC_PUPIL_AUTO, BST_UNCHECKED);
  SendMessage(folder_->GetHandle(), WM_COMMAND, IDC_PROPERTIES_APPLY, 0);
  RunUntilIdle();
  EXPECT_EQ(system_.Info.Naper, 3);
  EXPECT_EQ(system_.Info.Dentr, 12.5);
  EXPECT_EQ(system_.Info.AutoSetPupilParameters, 0);
  SendMessage(folder_->surfacesPage->GetHandle(), WM_COMMAND, IDC_SURFACES_PUPIL, 0);
  EXPECT_EQ(folder_->pupilDialog, nullptr) << "pressed again it closes";
}

TEST_F(SideDialogs, TheZonesGridAndTheReportShowTheSameZones) {
  THOEParameters hoe;
  hoe.Mhxy = 1.0;
  hoe.Vh.Allocate(1, 1);
  hoe.Vh[0] = -1.0;
  Open();
  auto* zones = new THOEZonesDlg(folder_, hoe, 2.5);
  ASSERT_TRUE(zones->Create());
  ASSERT_EQ(zones->Zones().size(), 7u);
  TWinTableEdit& body = *zones->Table()->Body();
  EXPECT_EQ(body.Rows(), 7);
  EXPECT_EQ(body.Cells->GetCell(0, 6).text, "7");
  EXPECT_EQ(body.Cells->GetCell(1, 6).text, "2.5");
  zones->CmPrint();
  const std::string file = TemporaryDirectory() + "/print.tmp";
  std::ifstream in(file, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, HoeZonesReport(zones->Zones()));
  EXPECT_NE(written.find("|  7 |      2.500 |      0.051 |     19.798 |\n"), std::string::npos) << written;
  std::string error;
  EXPECT_TRUE(SaveWindowPng(zones->GetHandle(), "gallery_hoe_zones.png", &error)) << error;
  zones->Destroy();
}

}  // namespace

namespace {

TEST_F(SideDialogs, ThePupilDialogGoesAlongWithTheFolderAndItsPage) {
  Open();
  SendMessage(folder_->surfacesPage->GetHandle(), WM_COMMAND, IDC_SURFACES_PUPIL, 0);
  ASSERT_NE(folder_->pupilDialog, nullptr);
  const HWND pupil = folder_->pupilDialog->GetHandle();
  RECT before, after, folder;
  GetWindowRect(pupil, &before);
  GetWindowRect(folder_->GetHandle(), &folder);
  MoveWindow(folder_->GetHandle(), folder.left + 30, folder.top + 20, folder.right - folder.left,
             folder.bottom - folder.top, TRUE);
  RunUntilIdle();
  GetWindowRect(pupil, &after);
  EXPECT_EQ(after.left - before.left, 30);
  EXPECT_EQ(after.top - before.top, 20);
  folder_->SelectPageByDialog(folder_->positionPage);
  RunUntilIdle();
  EXPECT_FALSE(IsWindowVisible(pupil)) << "hidden with its page";
  folder_->SelectPageByDialog(folder_->surfacesPage);
  RunUntilIdle();
  EXPECT_TRUE(IsWindowVisible(pupil));
}

}  // namespace
