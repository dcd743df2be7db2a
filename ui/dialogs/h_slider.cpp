#include "ui/dialogs/h_slider.h"

#include <algorithm>

#include "platform/controls/bitmap_resources.h"
#include "platform/controls/dialog.h"
#include "platform/framework/dc.h"
#include "platform/gdi/gdi.h"
#include "platform/framework/module.h"
#include "platform/win/classic_painter.h"
#include "platform/win/win.h"

namespace {

// The thumb drawn when no bitmap is given, and the groove it runs in.
constexpr int kDefaultThumbWidth = 11;
constexpr int kGrooveHeight = 4;
constexpr int kTickLength = 3;
constexpr COLORREF kTickColor = RGB(0, 0, 0);

}  // namespace

DEFINE_RESPONSE_TABLE1(THSlider, TWindow)
  EV_WM_LBUTTONDOWN,
  EV_WM_LBUTTONDBLCLK,
  EV_WM_MOUSEMOVE,
  EV_WM_LBUTTONUP,
  EV_WM_KEYDOWN,
  EV_WM_GETDLGCODE,
END_RESPONSE_TABLE;

THSlider::THSlider(TWindow* parent, int id, int x, int y, int w, int h, int thumbResId,
                   TModule* module)
    : TWindow(parent, nullptr, module), ThumbResId(thumbResId) {
  Attr.Id = id;
  Attr.X = x, Attr.Y = y, Attr.W = w, Attr.H = h;
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
}

THSlider::~THSlider() {
  if (Thumb) ::DeleteObject(Thumb);
}

void THSlider::GetWindowClass(WNDCLASS& wc) {
  TWindow::GetWindowClass(wc);
  wc.hbrBackground = nullptr;
}

void THSlider::SetupWindow() {
  TWindow::SetupWindow();
  if (ThumbResId != 0 && Thumb == nullptr) {
    const HINSTANCE instance = GetModule() ? GetModule()->GetInstance() : nullptr;
    Thumb = ::LoadBitmap(instance, MAKEINTRESOURCE(ThumbResId));
  }
}

int THSlider::ThumbWidth() const {
  if (Thumb) {
    BITMAP info{};
    if (::GetObject(Thumb, sizeof info, &info)) return info.bmWidth;
  }
  return kDefaultThumbWidth;
}

int THSlider::PositionToX(int position) const {
  const int half = ThumbWidth() / 2;
  const int travel = std::max(1, Attr.W - 2 * half - 1);
  return half + (position - Min) * travel / std::max(1, Max - Min);
}

int THSlider::XToPosition(int x) const {
  const int half = ThumbWidth() / 2;
  const int travel = std::max(1, Attr.W - 2 * half - 1);
  const int span = Max - Min;
  // Rounded to the nearest position, so the thumb lands under the pointer.
  const int offset = std::clamp(x - half, 0, travel);
  return Min + (offset * span + travel / 2) / travel;
}

void THSlider::SetRange(int min, int max) {
  Min = min;
  Max = std::max(min, max);
  SetPosition(Pos);
}

void THSlider::SetRuler(int ticGap, bool snap) {
  TicGap = ticGap;
  Snap = snap;
  if (HWindow) Invalidate(false);
}

void THSlider::SetPosition(int position) {
  position = std::clamp(position, Min, Max);
  if (position == Pos) return;
  Pos = position;
  if (HWindow) Invalidate(false);
}

void THSlider::Notify(UINT code) {
  if (!Parent || !Parent->GetHandle()) return;
  ::SendMessage(Parent->GetHandle(), WM_HSCROLL,
                MAKEWPARAM(code, static_cast<WORD>(static_cast<short>(Pos))),
                reinterpret_cast<LPARAM>(HWindow));
}

void THSlider::MoveTo(int position, UINT code) {
  if (Snap && TicGap > 0)
    position = Min + ((position - Min + TicGap / 2) / TicGap) * TicGap;
  SetPosition(position);
  Notify(code);
}

void THSlider::EvLButtonDown(UINT, TPoint& point) {
  ::SetFocus(HWindow);
  const int thumbX = PositionToX(Pos);
  const int half = ThumbWidth() / 2;
  if (point.x >= thumbX - half && point.x <= thumbX + half) {
    Tracking = true;
    GrabOffset = point.x - thumbX;
    ::SetCapture(HWindow);
    return;
  }
  // Beside the thumb: a page towards the pointer.
  const int page = TicGap > 0 ? TicGap : 1;
  if (point.x < thumbX)
    MoveTo(Pos - page, SB_PAGEUP);
  else
    MoveTo(Pos + page, SB_PAGEDOWN);
  Notify(SB_ENDSCROLL);
}

// A quick second press is a press like any other.
void THSlider::EvLButtonDblClk(UINT modKeys, TPoint& point) { EvLButtonDown(modKeys, point); }

void THSlider::EvMouseMove(UINT, TPoint& point) {
  if (!Tracking) return;
  const int position = XToPosition(point.x - GrabOffset);
  if (position != Pos) MoveTo(position, SB_THUMBTRACK);
}

void THSlider::EvLButtonUp(UINT, TPoint& point) {
  if (!Tracking) return;
  Tracking = false;
  ::ReleaseCapture();
  MoveTo(XToPosition(point.x - GrabOffset), SB_THUMBPOSITION);
  Notify(SB_ENDSCROLL);
}

void THSlider::EvKeyDown(UINT key, UINT, UINT) {
  const int page = TicGap > 0 ? TicGap : 1;
  switch (key) {
    case VK_LEFT: MoveTo(Pos - 1, SB_LINEUP); break;
    case VK_RIGHT: MoveTo(Pos + 1, SB_LINEDOWN); break;
    case VK_PRIOR: MoveTo(Pos - page, SB_PAGEUP); break;
    case VK_NEXT: MoveTo(Pos + page, SB_PAGEDOWN); break;
    case VK_HOME: MoveTo(Min, SB_TOP); break;
    case VK_END: MoveTo(Max, SB_BOTTOM); break;
    default: DefaultProcessing(); return;
  }
  Notify(SB_ENDSCROLL);
}

UINT THSlider::EvGetDlgCode(const MSG*) { return DLGC_WANTARROWS; }

void THSlider::Paint(TDC& dc, bool, TRect&) {
  const TRect client = GetClientRect();
  FillSolid(dc, client, ::GetSysColor(COLOR_BTNFACE));
  const int half = ThumbWidth() / 2;
  const int thumbHeight = std::min(client.Height(), 21);
  // The groove through the middle of the thumb's height.
  const int grooveTop = thumbHeight / 2 - kGrooveHeight / 2;
  const TRect groove(half, grooveTop, client.Width() - half, grooveTop + kGrooveHeight);
  DrawBevel(dc, groove, Bevel::Field);

  // The ruler under the thumb: a tick every TicGap positions, both ends too.
  const HPEN pen = ::CreatePen(PS_SOLID, 1, kTickColor);
  const HPEN oldPen = ::SelectObject(dc, pen);
  const int tickTop = thumbHeight + 1;
  const auto tick = [&](int position) {
    const int x = PositionToX(position);
    ::MoveToEx(dc, x, tickTop, nullptr);
    ::LineTo(dc, x, tickTop + kTickLength);
  };
  if (TicGap > 0)
    for (int p = Min; p < Max; p += TicGap) tick(p);
  tick(Max);
  ::SelectObject(dc, oldPen);
  ::DeleteObject(pen);

  const int x = PositionToX(Pos) - half;
  if (Thumb) {
    const HDC memory = ::CreateCompatibleDC(dc);
    const HBITMAP old = ::SelectObject(memory, Thumb);
    ::BitBlt(dc, x, 0, ThumbWidth(), thumbHeight, memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
  } else {
    const TRect thumb(x, 0, x + ThumbWidth(), thumbHeight);
    const RECT inside = DrawBevel(dc, thumb, Bevel::Raised);
    FillSolid(dc, inside, ::GetSysColor(COLOR_BTNFACE));
  }
  if (::GetFocus() == HWindow) DrawFocusRing(dc, client);
}
