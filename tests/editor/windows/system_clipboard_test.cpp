#include "editor/windows/system_clipboard.h"

#include <gtest/gtest.h>

#include "platform/win/clipboard.h"
#include "tests/optics/image/test_systems.h"

namespace {

TEST_F(ImageTest, CopiedElementsTravelOverTheDesktopClipboard) {
  TSystemImage clipboard;
  BuildSystem(clipboard, ZoomSpecs());
  ASSERT_EQ(PutSystemOnClipboard(clipboard, nullptr), 1);
  EXPECT_EQ(ClipboardHasSystem(), 1);

  TSystemImage elsewhere;
  ASSERT_EQ(GetSystemFromClipboard(elsewhere, nullptr), 1);
  ASSERT_EQ(elsewhere.Count(), clipboard.Count());
  for (int i = 0; i < clipboard.Count(); ++i)
    EXPECT_DOUBLE_EQ(elsewhere.Surface(i)->GetOrigin().x, clipboard.Surface(i)->GetOrigin().x);
}

TEST_F(ImageTest, ForeignClipboardDataLeavesTheClipboardSystemAlone) {
  TSystemImage clipboard;
  BuildSystem(clipboard, SingletSpecs());
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  SetClipboardData(RegisterClipboardFormat("RuvOpticalSystem"), "not a system");
  CloseClipboard();
  EXPECT_EQ(GetSystemFromClipboard(clipboard, nullptr), 0);
  EXPECT_EQ(clipboard.Count(), 4);
}

}  // namespace
