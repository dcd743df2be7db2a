#include "ui/graphs/yellow_window.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/gdi.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/win.h"

namespace {

// Runs the queue with the clock moved on, so that due timers fire.
void Pump() {
  SetManualClock(true);
  AdvanceManualClock(100);
  MSG m;
  while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&m);
  SetManualClock(false);
}

TEST(YellowWindow, SizesItselfToItsLinesAndStaysOnTheScreen) {
  auto* one = new TYellowWindow(nullptr, "R = 25.4", RGB(255, 255, 220), 300, 300);
  one->SetAnchor(9);
  ASSERT_TRUE(one->Create());
  const int oneLine = one->GetClientRect().Height();
  const TRect r = one->GetWindowRect();
  EXPECT_NEAR((r.left + r.right) / 2, 300, 2);  // centred on the anchor
  CloseAndDeleteWindow(one);
  auto* three = new TYellowWindow(nullptr, "R = 25.4\nd = 3.2\nN = 1.5168", RGB(255, 255, 220), 300, 300);
  ASSERT_TRUE(three->Create());
  const int threeLines = three->GetClientRect().Height();
  EXPECT_GE(threeLines - 4, 3 * (oneLine - 4));  // three lines and their leading
  EXPECT_LE(threeLines - 4, 3 * (oneLine - 4) + 6);
  CloseAndDeleteWindow(three);

  const int screen = GetSystemMetrics(SM_CXSCREEN);
  auto* edge = new TYellowWindow(nullptr, "far right", RGB(255, 220, 220), screen - 2, 100);
  ASSERT_TRUE(edge->Create());
  EXPECT_EQ(edge->GetWindowRect().left, screen - edge->GetWindowRect().Width() + 1);
  CloseAndDeleteWindow(edge);
  Pump();
}

TEST(YellowWindow, WithCaptureReleasingTheButtonClosesIt) {
  auto* readout = new TYellowWindow(nullptr, "ray 3", RGB(255, 255, 220), 200, 200, 1);
  ASSERT_TRUE(readout->Create());
  const HWND h = readout->GetHandle();
  EXPECT_EQ(GetCapture(), h);
  SendMessage(h, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
  EXPECT_FALSE(IsWindowVisible(h));
  Pump();  // deleted once its own handler has returned
  EXPECT_FALSE(IsWindow(h));
}

TEST(YellowWindow, OnlyACapturingReadoutClosesWhenTheMouseLeavesIt) {
  const struct {
    int capture;
    bool closesOnLeaving;
  } cases[] = {{1, true}, {0, false}};
  for (const auto& c : cases) {
    auto* readout = new TYellowWindow(nullptr, "ray 3", RGB(255, 255, 220), 200, 200, c.capture);
    ASSERT_TRUE(readout->Create());
    const HWND h = readout->GetHandle();
    SendMessage(h, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));  // inside
    EXPECT_TRUE(IsWindowVisible(h));
    SendMessage(h, WM_MOUSEMOVE, 0, MAKELPARAM(500, 2));  // outside
    EXPECT_EQ(!IsWindowVisible(h), c.closesOnLeaving) << c.capture;
    EXPECT_NE(GetCapture(), h);
    if (!c.closesOnLeaving) SendMessage(h, WM_KILLFOCUS, 0, 0);  // losing the focus closes any
    EXPECT_FALSE(IsWindowVisible(h));
    Pump();
    EXPECT_FALSE(IsWindow(h)) << c.capture;
  }
}

TEST(YellowWindow, ABorderedReadoutFitsItsTextAndIsSavedForTheGallery) {
  auto* readout = new TYellowWindow(nullptr, "Surface 3\nR = 25.4 mm\nd = 3.2 mm\nN = 1.5168",
                                    RGB(255, 255, 220), 300, 300, 0, 1);
  readout->SetAnchor(9);
  ASSERT_TRUE(readout->Create());
  // The text fits: the columns between its widest line and the frame drawn
  // 4 pixels inside the bitmap's right edge are background.
  const TSize size = readout->GetBitmapSize();
  const COLORREF cream = RGB(255, 255, 220);
  for (int y = 3; y < size.cy - 4; ++y)
    for (int x = size.cx - 6; x < size.cx - 4; ++x)
      EXPECT_EQ(readout->GetMemoryDC()->GetPixel(x, y), cream) << x << ", " << y;
  std::string error;
  EXPECT_TRUE(SaveWindowPng(readout->GetHandle(), "gallery_value_readout.png", &error)) << error;
  CloseAndDeleteWindow(readout);
  Pump();
}

}  // namespace
