#include <gtest/gtest.h>
#include <cmath>

#include "optics/image/system_text.h"
#include "tests/optics/image/test_systems.h"

namespace {

TEST_F(ImageTest, CopiedElementsTravelAsSystemFileText) {
  TSystemImage system;
  BuildSystem(system, ZoomSpecs());
  ASSERT_EQ(system.ElementAtPoint({34.5, 0.0}, 0.05), 2);  // inside the doublet
  system.MarkElement(2, -1);
  TSystemImage clipboard;
  system.CopySelection(clipboard);
  ASSERT_EQ(clipboard.Count(), 3);
  const std::optional<std::string> text = SystemFileText(clipboard);
  ASSERT_TRUE(text.has_value());

  TSystemImage elsewhere;
  ASSERT_EQ(ReadSystemFileText(elsewhere, *text), 1);
  ASSERT_EQ(elsewhere.Count(), 3);
  EXPECT_EQ(elsewhere.ElementCount(), 1);
  for (int i = 0; i < 3; ++i)
    EXPECT_DOUBLE_EQ(elsewhere.Surface(i)->GetOrigin().x, clipboard.Surface(i)->GetOrigin().x);
  EXPECT_DOUBLE_EQ(std::fabs(elsewhere.Surface(1)->General.NAfter), 1.5);
}

TEST_F(ImageTest, ForeignTextLeavesTheClipboardSystemAlone) {
  TSystemImage clipboard;
  BuildSystem(clipboard, SingletSpecs());
  for (const char* text : {"not a system", ""}) {
    EXPECT_EQ(ReadSystemFileText(clipboard, text), 0) << text;
    EXPECT_EQ(clipboard.Count(), 4);
  }
}

}  // namespace
