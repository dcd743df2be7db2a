#include "view3d/windows/paint3d.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/framework/scroller.h"
#include "platform/gdi/gdi.h"
#include "platform/testing/run_queue.h"
#include "platform/win/win.h"
#include "view3d/windows/software_rasteriser.h"

namespace {

constexpr DWORD kStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME;

std::unique_ptr<TPaint3D> Window(int w, int h, int imageW, int imageH) {
  auto window = std::make_unique<TPaint3D>(nullptr, "Paint", 10, 10, w, h, imageW, imageH, kStyle, RGB(10, 20, 30),
                                           nullptr);
  EXPECT_TRUE(window->Create());
  RunUntilIdle();
  return window;
}

TEST(Paint3D, ClientNeverExceedsThePicture) {
  auto window = Window(300, 280, 200, 150);
  const TRect client = window->GetClientRect();
  EXPECT_EQ(client.Width(), 200);
  EXPECT_EQ(client.Height(), 150);
  EXPECT_EQ(window->Scroller->XRange, 0);
  EXPECT_EQ(window->Scroller->YRange, 0);
  EXPECT_EQ(window->Driver()->Width(), 200);
  const RGBTRIPLE p = window->Driver()->GetPixelColor(5, 5);
  EXPECT_EQ(RGB(p.rgbtRed, p.rgbtGreen, p.rgbtBlue), RGB(10, 20, 30));  // filled with the background
}

TEST(Paint3D, ASmallerWindowScrollsThePicture) {
  auto window = Window(120, 90, 240, 160);
  const TRect client = window->GetClientRect();
  EXPECT_LT(client.Width(), 240);
  EXPECT_EQ(window->Scroller->XRange, 240 - client.Width());
  EXPECT_EQ(window->Scroller->YRange, 160 - client.Height());
}

TEST(Paint3D, DrawingProtocolKeepsPictureAndDepthTogether) {
  auto window = Window(100, 80, 100, 80);
  TDrv3D* d = window->BeginRaster();
  EXPECT_EQ(window->State(), kPaint3DRaster);
  EXPECT_EQ(d->DepthLockCount(), 1);
  d->FillSpan(0, 99, 10, 0, 0, RGB(255, 0, 0));
  window->EndDraw(false);
  EXPECT_EQ(d->DepthLockCount(), 0);
  EXPECT_EQ(window->State(), kPaint3DIdle);
  // GDI drawing on the back buffer becomes part of the picture, shown or not.
  TMemoryDC* mem = window->BeginMemDC();
  TBrush green(RGB(0, 255, 0));
  mem->FillRect(TRect(20, 30, 40, 50), green);
  window->EndDraw(false);
  const auto colour = [&](int x, int y) {
    const RGBTRIPLE p = window->Driver()->GetPixelColor(x, y);
    return RGB(p.rgbtRed, p.rgbtGreen, p.rgbtBlue);
  };
  EXPECT_EQ(colour(25, 35), RGB(0, 255, 0));
  EXPECT_EQ(colour(50, 10), RGB(255, 0, 0));  // the rasteriser's span survived the copy
  window->SetImageSize(160, 120);
  RunUntilIdle();
  EXPECT_EQ(window->Driver()->Width(), 160);
  EXPECT_EQ(window->GetClientRect().Width(), 160);
  EXPECT_TRUE(window->IsWindowVisible());
}

}  // namespace
