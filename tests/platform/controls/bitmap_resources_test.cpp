#include <gtest/gtest.h>

#include "platform/controls/bitmap_resources.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/resources/resource_name.h"
#include "tests/fixtures/resources/controls_ids.h"

namespace {

TEST(BitmapResources, BitmapOfTheScriptBecomesADeviceBitmap) {
  HBITMAP bitmap = LoadBitmap(nullptr, MAKEINTRESOURCE(IDB_TINY));
  ASSERT_NE(bitmap, nullptr);
  BITMAP info;
  ASSERT_TRUE(GetObject(bitmap, sizeof info, &info));
  EXPECT_EQ(info.bmWidth, 2);
  EXPECT_EQ(info.bmHeight, 2);
  DeleteObject(bitmap);
  EXPECT_EQ(LoadBitmap(nullptr, "NOSUCHBITMAP"), nullptr);
}

}  // namespace
