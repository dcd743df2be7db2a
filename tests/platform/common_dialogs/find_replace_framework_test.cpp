#include <gtest/gtest.h>

#include <cstring>

#include "platform/controls/common_dialogs/common_dialog.h"
#include "platform/controls/common_dialogs/find_replace_dialog.h"
#include "platform/framework/find_replace_dialog.h"
#include "platform/framework/window.h"
#include "platform/win/window.h"

namespace {

TEST(FrameworkFindDialog, WithoutAParentWindowNothingOpens) {
  TFindReplaceDialog::TData data;
  TFindDialog dialog(nullptr, data);
  EXPECT_FALSE(dialog.Create());
  EXPECT_EQ(data.Error, CDERR_INITIALIZATION);
  EXPECT_EQ(dialog.DialogWindow(), nullptr);
}

TEST(FrameworkFindDialog, ReplaceAllReachesTheDataAndTheWindowGoesWithTheObject) {
  TWindow owner(nullptr, "Editor");
  ASSERT_TRUE(owner.Create());
  TFindReplaceDialog::TData data(FR_DOWN, 16);
  std::strcpy(data.FindWhat, "lens");
  HWND window = nullptr;
  {
    TReplaceDialog dialog(&owner, data);
    ASSERT_TRUE(dialog.Create());
    window = dialog.DialogWindow();
    FindReplaceDialog* d = FindReplaceDialog::Of(window);
    ASSERT_NE(d, nullptr);
    d->TypeFindWhat("prism");
    d->TypeReplaceWith("mirror");
    d->PressReplaceAll();
    dialog.UpdateData();
    EXPECT_TRUE(dialog.Create()) << "an open dialog stays open";
    EXPECT_EQ(dialog.DialogWindow(), window);
    EXPECT_TRUE(data.Flags & FR_REPLACEALL);
    EXPECT_STREQ(data.FindWhat, "prism");
    EXPECT_STREQ(data.ReplaceWith, "mirror");
  }
  EXPECT_FALSE(IsWindow(window));
}

}  // namespace
