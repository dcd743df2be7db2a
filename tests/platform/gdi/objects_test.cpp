#include <gtest/gtest.h>

#include "tests/platform/gdi/canvas.h"

namespace {

TEST(Objects, StaleAndWrongKindHandlesAreRefused) {
  Canvas canvas(4, 4);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  ASSERT_NE(pen, nullptr);
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_EQ(SelectObject(canvas.dc, pen), nullptr);
  LOGPEN log;
  EXPECT_EQ(GetObject(pen, sizeof log, &log), 0);
  // A brush's handle presented as a DC, and a made-up handle.
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  EXPECT_EQ(SetROP2(reinterpret_cast<HDC>(brush), R2_XORPEN), 0);
  EXPECT_EQ(SelectObject(canvas.dc, reinterpret_cast<HGDIOBJ>(std::uintptr_t{0x12345})), nullptr);
  EXPECT_FALSE(DeleteDC(reinterpret_cast<HDC>(brush)));
  EXPECT_TRUE(DeleteObject(brush));
  // A deleted DC is gone for every call.
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_FALSE(DeleteDC(dc));
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 0);
  EXPECT_EQ(GetObjectType(dc), 0u);
}

TEST(Objects, SelectedObjectsAreNotDeletedAndStockOnesNever) {
  Canvas canvas(4, 4);
  HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
  HGDIOBJ old = SelectObject(canvas.dc, ToGdiObject(brush));
  EXPECT_EQ(old, GetStockObject(WHITE_BRUSH));
  EXPECT_FALSE(DeleteObject(brush));
  SelectObject(canvas.dc, old);
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));
  EXPECT_EQ(GetObjectType(GetStockObject(BLACK_PEN)), OBJ_PEN);
  EXPECT_EQ(GetStockObject(9), nullptr);  // no stock object has that number
}

TEST(Objects, BitmapsGoIntoOneMemoryDcAtATime) {
  HDC a = CreateCompatibleDC(nullptr);
  HDC b = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateBitmap(5, 3, 1, 32, nullptr);
  HBITMAP stock = SelectObject(a, bitmap);
  EXPECT_NE(stock, nullptr);
  EXPECT_EQ(SelectObject(b, bitmap), nullptr);
  EXPECT_EQ(GetObjectType(a), OBJ_MEMDC);
  SelectObject(a, stock);
  EXPECT_EQ(SelectObject(b, bitmap), stock);
  SelectObject(b, stock);
  DeleteDC(a);
  DeleteDC(b);
  EXPECT_TRUE(DeleteObject(bitmap));
}

TEST(Objects, GetObjectDescribesEachKind) {
  HPEN pen = CreatePen(PS_DASH, 4, RGB(1, 2, 3));
  LOGPEN lp;
  ASSERT_EQ(GetObject(pen, sizeof lp, &lp), static_cast<int>(sizeof lp));
  EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DASH));
  EXPECT_EQ(lp.lopnWidth.x, 4);
  EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));
  HBRUSH brush = CreateHatchBrush(HS_BDIAGONAL, RGB(4, 5, 6));
  LOGBRUSH lb;
  GetObject(brush, sizeof lb, &lb);
  EXPECT_EQ(lb.lbStyle, BS_HATCHED);
  EXPECT_EQ(lb.lbHatch, static_cast<std::uintptr_t>(HS_BDIAGONAL));
  HBITMAP bitmap = CreateBitmap(33, 7, 1, 1, nullptr);
  BITMAP bm;
  GetObject(bitmap, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidth, 33);
  EXPECT_EQ(bm.bmHeight, 7);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  EXPECT_EQ(bm.bmWidthBytes, 6);
  LOGFONT lf;
  EXPECT_EQ(GetObject(GetStockObject(SYSTEM_FONT), sizeof lf, &lf), static_cast<int>(sizeof lf));
  EXPECT_EQ(GetObject(pen, 0, nullptr), static_cast<int>(sizeof(LOGPEN)));
  EXPECT_EQ(CreatePen(17, 1, 0), nullptr);
  EXPECT_EQ(CreateHatchBrush(6, 0), nullptr);
  DeleteObject(pen);
  DeleteObject(brush);
  DeleteObject(bitmap);
}

TEST(DeviceContexts, SaveAndRestoreBringBackAttributesAndObjects) {
  Canvas canvas(4, 4);
  int depth = SaveDC(canvas.dc);
  EXPECT_EQ(depth, 1);
  SetROP2(canvas.dc, R2_XORPEN);
  SetBkColor(canvas.dc, RGB(1, 1, 1));
  SelectObject(canvas.dc, GetStockObject(NULL_PEN));
  EXPECT_EQ(SaveDC(canvas.dc), 2);
  SetTextColor(canvas.dc, RGB(7, 7, 7));
  EXPECT_TRUE(RestoreDC(canvas.dc, -1));
  EXPECT_EQ(GetTextColor(canvas.dc), RGB(0, 0, 0));
  EXPECT_EQ(GetROP2(canvas.dc), R2_XORPEN);
  EXPECT_TRUE(RestoreDC(canvas.dc, depth));
  EXPECT_EQ(GetROP2(canvas.dc), R2_COPYPEN);
  EXPECT_EQ(GetBkColor(canvas.dc), RGB(255, 255, 255));
  EXPECT_EQ(GetCurrentObject(canvas.dc, OBJ_PEN), GetStockObject(BLACK_PEN));
  EXPECT_FALSE(RestoreDC(canvas.dc, -1));
  // The bitmap survived the round trip.
  SetPixel(canvas.dc, 0, 0, RGB(5, 5, 5));
  EXPECT_EQ(GetPixel(canvas.dc, 0, 0), RGB(5, 5, 5));
}

TEST(DeviceContexts, CapabilitiesComeFromTheTarget) {
  Raster page;
  page.Resize(2480, 3508, 0xFFFFFF);
  DeviceTarget target;
  target.raster = &page;
  target.clip = RECT{0, 0, 2480, 3508};
  target.kind = DeviceKind::Printer;
  target.dpi = 300;
  HDC dc = CreateDeviceContext(target);
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 2480);
  EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 3508);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 300);
  EXPECT_EQ(GetDeviceCaps(dc, HORZSIZE), 210);
  EXPECT_EQ(GetDeviceCaps(dc, VERTSIZE), 297);
  EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASPRINTER);
  EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);
  EXPECT_EQ(GetDeviceCaps(dc, PLANES), 1);
  EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), -1);
  EXPECT_EQ(GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE, 0);
  EXPECT_NE(GetDeviceCaps(dc, RASTERCAPS) & RC_STRETCHBLT, 0);
  HDC memory = CreateCompatibleDC(dc);
  EXPECT_EQ(GetDeviceCaps(memory, LOGPIXELSX), 300);
  EXPECT_EQ(GetDeviceCaps(memory, HORZRES), 2480);
  EXPECT_FALSE(DeleteDC(dc));  // window and printer targets go back their own way
  EXPECT_TRUE(DestroyDeviceContext(dc));
  EXPECT_FALSE(DestroyDeviceContext(memory));
  EXPECT_TRUE(DeleteDC(memory));
}

TEST(DeviceContexts, TargetsKeepToTheirClipAndExcludedAreas) {
  Raster window;
  window.Resize(20, 20, 0);
  DeviceTarget target;
  target.raster = &window;
  target.origin = POINT{5, 5};
  target.clip = RECT{5, 5, 15, 15};
  target.excluded = {RECT{8, 8, 10, 10}};
  target.kind = DeviceKind::Client;
  HDC dc = CreateDeviceContext(target);
  // A window's DC measures the screen, not the window.
  SetScreenDevice(SIZE{1280, 1024}, 96);
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 1280);
  EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 1024);
  SetScreenDevice(SIZE{1024, 768}, 96);
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  SelectObject(dc, GetStockObject(NULL_PEN));
  Rectangle(dc, -100, -100, 100, 100);
  int white = 0;
  for (std::uint32_t p : window.pixels) white += p == 0xFFFFFF;
  EXPECT_EQ(white, 100 - 4);
  EXPECT_EQ(window.At(5, 5), 0xFFFFFFu);
  EXPECT_EQ(window.At(8, 8), 0u);
  EXPECT_EQ(window.At(4, 5), 0u);
  // Device point (0, 0) is the origin.
  SetPixel(dc, 1, 2, RGB(255, 0, 0));
  EXPECT_EQ(window.At(6, 7), 0xFF0000u);
  // The window moved: the kept DC follows.
  target.origin = POINT{0, 0};
  target.clip = RECT{0, 0, 20, 20};
  target.excluded.clear();
  EXPECT_TRUE(UpdateDeviceTarget(dc, target));
  SetPixel(dc, 1, 2, RGB(0, 255, 0));
  EXPECT_EQ(window.At(1, 2), 0x00FF00u);
  EXPECT_TRUE(DestroyDeviceContext(dc));
}

}  // namespace
