// Enabling dialog controls by id, and the wait and arrow cursors.
#include <gtest/gtest.h>

#include "platform/win/win.h"
#include "tests/fixtures/ui/ui_dialog_ids.h"
#include "ui/dialogs/color_dialog.h"
#include "ui/dialogs/dialog_utilities.h"

namespace {

TEST(DialogUtilities, EnableDlgItemSwitchesOnlyThatControl) {
  TColorDlg dialog(nullptr, "BOUNDDLG");
  ASSERT_TRUE(dialog.Create());
  const HWND d = dialog.GetHandle();
  EnableDlgItem(d, IDC_FIELD_A, 0);
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_FIELD_A)));
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, IDC_FIELD_B)));
  EnableDlgItem(d, IDC_FIELD_A, 7);  // any non-zero flag enables
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, IDC_FIELD_A)));
  // An id the dialog lacks, and no dialog at all: nothing happens.
  EnableDlgItem(d, 4242, 0);
  EnableDlgItem(nullptr, IDC_FIELD_A, 0);
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, IDC_FIELD_A)));
  EXPECT_TRUE(IsWindowEnabled(d));
  dialog.Destroy();
}

TEST(DialogUtilities, WaitAndArrowCursorsShowAtOnce) {
  SetWaitCursor();
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_WAIT));
  SetArrowCursor();
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
}

}  // namespace
