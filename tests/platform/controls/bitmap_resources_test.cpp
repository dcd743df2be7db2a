#include <gtest/gtest.h>

#include "platform/controls/bitmap_resources.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/gdi/text.h"
#include "platform/resources/resource_name.h"
#include "platform/win/painting.h"
#include "platform/win/system_metrics.h"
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

// The menus' check mark, copied onto a colour DC, shows in the DC's text
// colour on its background colour.
TEST(BitmapResources, TheSystemCheckMarkIsAMonochromeTickOfTheMenuCheckSize) {
  HBITMAP check = LoadBitmap(nullptr, MAKEINTRESOURCE(OBM_CHECK));
  ASSERT_NE(check, nullptr);
  BITMAP info;
  ASSERT_TRUE(GetObject(check, sizeof info, &info));
  EXPECT_EQ(info.bmWidth, GetSystemMetrics(SM_CXMENUCHECK));
  EXPECT_EQ(info.bmHeight, GetSystemMetrics(SM_CYMENUCHECK));
  EXPECT_EQ(info.bmBitsPixel, 1);

  HDC screen = GetDC(nullptr);
  HDC target = CreateCompatibleDC(screen);
  HBITMAP canvas = CreateCompatibleBitmap(screen, info.bmWidth, info.bmHeight);
  HGDIOBJ oldCanvas = SelectObject(target, ToGdiObject(canvas));
  HDC source = CreateCompatibleDC(screen);
  HGDIOBJ oldCheck = SelectObject(source, ToGdiObject(check));
  const COLORREF red = RGB(255, 0, 0), yellow = RGB(255, 255, 0);
  SetTextColor(target, red);
  SetBkColor(target, yellow);
  BitBlt(target, 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
  int tick = 0, ground = 0;
  for (int y = 0; y < info.bmHeight; ++y)
    for (int x = 0; x < info.bmWidth; ++x) {
      const COLORREF c = GetPixel(target, x, y);
      tick += c == red;
      ground += c == yellow;
    }
  EXPECT_GE(tick, 15) << "a tick of two strokes";
  EXPECT_EQ(tick + ground, info.bmWidth * info.bmHeight);
  // The tick lies in the middle, clear of the edges.
  for (int i = 0; i < info.bmWidth; ++i) {
    EXPECT_EQ(GetPixel(target, i, 0), yellow);
    EXPECT_EQ(GetPixel(target, 0, i), yellow);
  }
  SelectObject(source, oldCheck);
  SelectObject(target, oldCanvas);
  DeleteDC(source);
  DeleteDC(target);
  ReleaseDC(nullptr, screen);
  DeleteObject(canvas);
  DeleteObject(check);
}

}  // namespace
