#include "synthesis/windows/object_window.h"

#include "platform/controls/menu.h"
#include "platform/win/keyboard.h"
#include "platform/win/win.h"
#include "ui/dialogs/dialog_utilities.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

COLORREF Complement(COLORREF c) { return RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c)); }

}  // namespace

DEFINE_RESPONSE_TABLE1(TObjectGraph, TGGraph)
  EV_WM_MOUSEMOVE,
  EV_WM_LBUTTONDOWN,
  EV_WM_LBUTTONUP,
  EV_WM_RBUTTONDOWN,
  EV_WM_NCPAINT,
  EV_MESSAGE(WM_NCLBUTTONDOWN, EvNcLButtonDown),
  EV_MESSAGE(WM_NCLBUTTONUP, EvNcLButtonUp),
  EV_COMMAND(CM_OBJECT_BORDER, CmBorder),
  EV_WM_TIMER,
END_RESPONSE_TABLE;

TObjectGraph::~TObjectGraph() = default;

void TObjectGraph::EvLButtonDown(UINT modKeys, TPoint& point) {
  TGGraph::EvLButtonDown(modKeys, point);
  dragging_ = 1;
  anchor_ = point;
  SetCapture(GetHandle());
}

void TObjectGraph::EvLButtonUp(UINT modKeys, TPoint& point) {
  TGGraph::EvLButtonUp(modKeys, point);
  dragging_ = 0;
  CaptureBackground(1);
  ReleaseCapture();
}

void TObjectGraph::EvMouseMove(UINT modKeys, TPoint& point) {
  TGGraph::EvMouseMove(modKeys, point);
  const TRect client = GetClientRect();
  if (!(client == lastClient_)) {
    UpdateWindow();
    lastClient_ = client;
  }
  if (!dragging_) return;
  const TRect outer = GetWindowRect();
  MoveWindow(outer.left + point.x - anchor_.x, outer.top + point.y - anchor_.y, outer.Width(),
             outer.Height(), true);
}

void TObjectGraph::EvRButtonDown(UINT, TPoint& point) {
  TPoint screen = point;
  ClientToScreen(screen);
  HMENU menu = CreatePopupMenu();
  AppendMenu(menu, MF_STRING, CM_OBJECT_BORDER, border_ ? "Disable border" : "Enable border");
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, screen.x, screen.y, 0, GetHandle(), nullptr);
  DestroyMenu(menu);
}

LRESULT TObjectGraph::EvNcLButtonDown(WPARAM, LPARAM) {
  DefaultProcessing();
  lastClient_ = GetClientRect();
  dragging_ = 0;
  // The frame drag of the default handling has ended by now when the button
  // went up inside it; holding the mouse then would take the next click
  // from whatever window the user meant.
  if (GetKeyState(VK_LBUTTON) & 0x8000) SetCapture(GetHandle());
  return 0;
}

LRESULT TObjectGraph::EvNcLButtonUp(WPARAM, LPARAM) {
  DefaultProcessing();
  CaptureBackground(1);
  return 0;
}

void TObjectGraph::CmBorder() {
  border_ = 1 - border_;
  const int before = captureFlag_;
  captureFlag_ = 1;
  CaptureBackground(1);
  captureFlag_ = before;
}

void TObjectGraph::EvTimer(UINT timerId) {
  // The graph is hidden until its capture timer fires: what the screen
  // shows at its place now is what lies under it.
  if (timerId == kCaptureTimer) TakeScreenUnderFrame();
  TGGraph::EvTimer(timerId);
}

void TObjectGraph::TakeScreenUnderFrame() {
  const TRect outer = GetWindowRect();
  const TScreenDC screen;
  underBitmap_ = std::make_unique<TBitmap>(screen, outer.Width(), outer.Height());
  underDc_ = std::make_unique<TMemoryDC>(screen);
  underDc_->SelectObject(*underBitmap_);
  underDc_->BitBlt(0, 0, outer.Width(), outer.Height(), screen, outer.left, outer.top, SRCCOPY);
}

void TObjectGraph::EvNcPaint() {
  DefaultProcessing();
  if (!underDc_ || border_ != 0) return;
  const TRect outer = GetWindowRect();
  const TSize client = GetClientRect().Size();
  const int bx = (outer.Width() - client.cx) / 2;
  const int by = (outer.Height() - client.cy) / 2;
  TWindowDC dc(GetHandle());
  // Each strip from the same place of the capture as on the window.
  const auto strip = [&](int x, int y, int w, int h) { dc.BitBlt(x, y, w, h, *underDc_, x, y, SRCCOPY); };
  strip(0, 0, bx, 2 * by + client.cy);
  strip(0, 0, 2 * bx + client.cx, by);
  strip(client.cx + bx, 0, bx, 2 * by + client.cy);
  strip(0, client.cy + by, 2 * bx + client.cx, by);
}

void TObjectGraph::Paint(TDC& dc, bool erase, TRect& rect) {
  TGGraph::Paint(dc, erase, rect);
  const TSize picture = GetBitmapSize();
  TDC* memory = GetMemoryDC();
  TDC* window = GetWindowDC();
  if (!(captureFlag_ || (memory && !dragging_)) || !memory || !window) return;
  if (picture.cx <= 0 || picture.cy <= 0) return;
  const TSize client = GetClientSize();
  const double fx = static_cast<double>(client.cx) / picture.cx;
  const double fy = static_cast<double>(client.cy) / picture.cy;
  if (fx == 0.0 || fy == 0.0) return;
  SetWaitCursor();
  // The back buffer holds the picture's complement (the transparent mode of
  // a dark graph): each pixel that is not the background is put back in the
  // picture's own colour over what the copy combined.
  for (int x = static_cast<int>(rect.left / fx); x < rect.right / fx; ++x)
    for (int y = static_cast<int>(rect.top / fy); y < rect.bottom / fy; ++y) {
      const COLORREF c = memory->GetPixel(x, y);
      if (c != kWhite)
        window->SetPixel(static_cast<int>(x * fx), static_cast<int>(y * fy), Complement(c));
    }
  SetArrowCursor();
}
