// The platform version as one number.
#include "foundation/windows_version.h"

#include <gtest/gtest.h>

#include "platform/system/system_version.h"

namespace {

// Windows are sized for the 3-D look (scroll bars outside the requested
// client area) from version 3.95 on; the platform reports 4.0.
TEST(WindowsVersion, IsThePackedMajorAndMinor) {
  const DWORD version = GetVersion();
  EXPECT_EQ(version & 0xFF, 4u);
  EXPECT_EQ((version >> 8) & 0xFF, 0u);
  EXPECT_DOUBLE_EQ(GetWindowsVersion(), 4.0);
  EXPECT_GE(GetWindowsVersion(), 3.95);
}

}  // namespace
