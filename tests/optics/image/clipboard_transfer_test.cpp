#include <gtest/gtest.h>
#include <cmath>

#include "optics/image/clipboard_transfer.h"
#include "platform/win/clipboard.h"
#include "tests/optics/image/test_systems.h"

namespace {

TEST_F(ImageTest, CopiedElementsTravelOverTheDesktopClipboard) {
  TSystemImage system;
  BuildSystem(system, ZoomSpecs());
  system.HitTest({34.5, 0.0}, 0.05);  // inside the doublet
  ASSERT_EQ(system.HitElement, 2);
  TSystemImage clipboard;
  system.CopySelection(clipboard);
  ASSERT_EQ(clipboard.Count(), 3);
  ASSERT_EQ(PutSystemOnClipboard(clipboard, nullptr), 1);
  EXPECT_EQ(ClipboardHasSystem(), 1);

  TSystemImage elsewhere;
  ASSERT_EQ(GetSystemFromClipboard(elsewhere, nullptr), 1);
  ASSERT_EQ(elsewhere.Count(), 3);
  EXPECT_EQ(elsewhere.ElementCount(), 1);
  for (int i = 0; i < 3; ++i)
    EXPECT_DOUBLE_EQ(elsewhere.Surface(i)->GetOrigin().x, clipboard.Surface(i)->GetOrigin().x);
  EXPECT_DOUBLE_EQ(std::fabs(elsewhere.Surface(1)->General.NAfter), 1.5);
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
