// The sections dialog on a viewer's scene, driven as a user would: typed
// cells, "Set  for all", Apply, Ok and Cancel.
#include "view3d/windows/section_dlg.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/view3d/windows/viewer_fixture.h"
#include "ui/tables/table_body.h"
#include "ui/tables/table_window.h"
#include "view3d/viewer_ids.h"

namespace {

class SectionDialog : public ViewerTest {
 protected:
  void OpenDialog() {
    TSystemImage system;
    Open(system, "cooke_triplet");
    Show(system);
    viewer_->Scene().CoverNames();
    dialog_ = std::make_unique<TSectionDlg>(viewer_, "SectionDlg", viewer_->Scene().names, viewer_);
    ASSERT_TRUE(dialog_->Create());
    RunUntilIdle();
  }
  void TearDown() override {
    if (dialog_) dialog_->Destroy();
    dialog_.reset();
    ViewerTest::TearDown();
  }
  std::string& Cell(int column, int row) { return dialog_->Table()->Body()->Cells->GetCell(column, row).text; }
  std::vector<TObjectName>& Names() { return viewer_->Scene().names; }
  std::unique_ptr<TSectionDlg> dialog_;
};

TEST_F(SectionDialog, ApplyStoresThePairInOrderAndRepaints) {
  OpenDialog();
  EXPECT_EQ(Cell(0, 0), "Object  0");
  EXPECT_EQ(Cell(2, 1), "0");
  EXPECT_EQ(dialog_->GetDlgItemInt(IDC_SECTION_FI2), 90u);
  const Raster closed = Picture();
  Cell(1, 0) = "120";
  Cell(2, 0) = "30";
  Cell(1, 1) = " -45x";  // blanks, a sign, then digits up to the first other character
  Cell(2, 1) = "abc";    // no digits: 0
  dialog_->CmApply();
  EXPECT_EQ(Names()[0].sectionStart, 30);
  EXPECT_EQ(Names()[0].sectionEnd, 120);
  EXPECT_EQ(Names()[1].sectionStart, -45);
  EXPECT_EQ(Names()[1].sectionEnd, 0);
  EXPECT_EQ(Cell(1, 0), "120");  // the table is not refilled
  EXPECT_GT(DifferentPixels(closed, Picture()), 100);
  EXPECT_TRUE(SavePng(*viewer_->Client()->Driver(), "viewer3d_sections.png"));
}

TEST_F(SectionDialog, SetForAllOrdersTheEditsAndFillsEveryRow) {
  OpenDialog();
  dialog_->SetDlgItemText(IDC_SECTION_FI1, "90");
  dialog_->SetDlgItemText(IDC_SECTION_FI2, "0");
  dialog_->CmSetForAll();
  EXPECT_EQ(dialog_->GetDlgItemInt(IDC_SECTION_FI1), 0u);
  EXPECT_EQ(dialog_->GetDlgItemInt(IDC_SECTION_FI2), 90u);
  for (std::size_t i = 0; i < Names().size(); ++i) {
    EXPECT_EQ(Names()[i].sectionStart, 0);
    EXPECT_EQ(Names()[i].sectionEnd, 90);
    EXPECT_EQ(Cell(2, static_cast<int>(i)), "90");
  }
}

TEST_F(SectionDialog, CancelRestoresTheAnglesOfOpeningTime) {
  OpenDialog();
  const Raster closed = Picture();
  Cell(2, 0) = "180";
  dialog_->CmApply();
  EXPECT_EQ(Names()[0].sectionEnd, 180);
  dialog_->CmCancel();
  EXPECT_EQ(Names()[0].sectionEnd, 0);
  EXPECT_EQ(DifferentPixels(closed, Picture()), 0);
}

}  // namespace
