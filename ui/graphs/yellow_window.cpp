#include "ui/graphs/yellow_window.h"

#include <cmath>
#include <map>

#include "platform/gdi/gdi.h"
#include "platform/win/win.h"

namespace {

constexpr DWORD kYellowStyle = 0x90804000;  // pop-up, visible, border; client size
constexpr double kFontScale = 0.875;        // of the system font's height
// The face is named as it always was; no font has this name, so the swiss
// family's default draws the readout.
constexpr const char* kReadoutFace = "Ms Sans Serig";

// Windows that closed themselves inside one of their own handlers are
// deleted once that handler has returned, from a timer of their own.
std::map<UINT_PTR, TYellowWindow*>& Closing() {
  static std::map<UINT_PTR, TYellowWindow*> closing;
  return closing;
}

void DeleteClosed(HWND, UINT, UINT_PTR id, DWORD) {
  ::KillTimer(nullptr, id);
  auto it = Closing().find(id);
  if (it == Closing().end()) return;
  TYellowWindow* window = it->second;
  Closing().erase(it);
  CloseAndDeleteWindow(window);
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TYellowWindow, TGraph)
  EV_WM_KILLFOCUS,
END_RESPONSE_TABLE;

TYellowWindow::TYellowWindow(TWindow* parent, const char* text, COLORREF background, int x, int y,
                             int capture, int border)
    : TGraph(parent, 0, 0, 200, 100, kYellowStyle, background), Text(text ? text : ""), X(x),
      Y(y), Capture(capture), Border(border) {}

TYellowWindow::~TYellowWindow() {
  // Deleted by its owner first: a deletion it scheduled for itself is void.
  for (auto it = Closing().begin(); it != Closing().end();) {
    if (it->second == this) {
      ::KillTimer(nullptr, it->first);
      it = Closing().erase(it);
    } else {
      ++it;
    }
  }
}

void TYellowWindow::SetupWindow() {
  TGraph::SetupWindow();
  LOGFONT system;
  GetObject(GetStockObject(SYSTEM_FONT), sizeof system, &system);
  TOFont font(kReadoutFace, static_cast<int>(std::trunc(std::abs(system.lfHeight) * kFontScale)), 0, 0);
  SelectFont(font);
  RECT text{0, 0, 0, 0};
  DrawText(*GetMemoryDC(), Text, -1, &text, TextFormat | DT_CALCRECT);
  const int w = text.right + (Border ? 14 : 10);
  const int h = text.bottom + (Border ? 8 : 4);
  POINT anchor;
  GetCursorPos(&anchor);
  if (X >= 0) anchor.x = X;
  if (Y >= 0) anchor.y = Y;
  SetBitmapSize(w, h);
  // The new bitmap comes with a new memory DC: the text is drawn there in
  // the font it was measured with.
  font.SelectInto(*GetMemoryDC());
  // The text's extent is the client area; the border lies outside it and no
  // scroll bar may take any of it. The window is placed by its outer size.
  RECT outer{0, 0, w, h};
  AdjustWindowRect(&outer, GetStyle() & ~(WS_HSCROLL | WS_VSCROLL), FALSE);
  const int ow = outer.right - outer.left, oh = outer.bottom - outer.top;
  const int c = Capture ? 1 : 0, v = Capture ? 3 : 0;
  int x = anchor.x - c;
  if ((Anchor & 3) == 1) x = anchor.x - ow / 2;
  if ((Anchor & 3) == 2) x = anchor.x - ow + c;
  if (x < 0) x = -1;
  const int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
  if (screenW < anchor.x + ow / 2) x = screenW - ow + 1;
  int y = anchor.y - v;
  if ((Anchor & 12) == 4) y = anchor.y - oh / 2;
  if ((Anchor & 12) == 8) y = anchor.y - oh + v;
  if (y < 0) y = 0;
  if (screenH < y) y = screenH - oh + 1;
  MoveWindow(x, y, ow, oh, true);
  OffsetRect(&text, Border ? 7 : 5, Border ? 4 : 2);
  if (Border) SetViewport(2, 2, -2, -2, 1, 0);
  ForEachDrawingDC([&](TDC& dc) { ::DrawText(dc, Text, -1, &text, TextFormat | DT_NOCLIP); });
  CopyBitmapToWindow();
  RestoreFonts();
  if (Capture) SetCapture(GetHandle());
}

void TYellowWindow::CloseSelf() {
  if (closing_) return;
  closing_ = true;
  ShowWindow(GetHandle(), SW_HIDE);
  Closing()[::SetTimer(nullptr, 0, 0, DeleteClosed)] = this;
}

void TYellowWindow::EvKillFocus(HWND) { CloseSelf(); }

void TYellowWindow::EvMouseMove(UINT modKeys, TPoint& point) {
  TGraph::EvMouseMove(modKeys, point);
  if (!Capture) return;
  if (!GetClientRect().Contains(point)) {
    ReleaseCapture();
    CloseSelf();
  }
}

void TYellowWindow::EvLButtonUp(UINT modKeys, TPoint& point) {
  TGraph::EvLButtonUp(modKeys, point);
  if (Capture) ReleaseCapture();
  CloseSelf();
}
