#include "platform/framework/scroller.h"

#include <algorithm>

#include "platform/framework/dc.h"
#include "platform/framework/window.h"
#include "platform/win/scroll_bars.h"

TScroller::TScroller(TWindow* window, int xUnit, int yUnit, long xRange, long yRange)
    : Window(window), XRange(xRange), YRange(yRange), XUnit(std::max(1, xUnit)), YUnit(std::max(1, yUnit)) {
  if (Window) {
    HasHSCrollBar = (Window->Attr.Style & WS_HSCROLL) != 0;
    HasVSCrollBar = (Window->Attr.Style & WS_VSCROLL) != 0;
  }
}

void TScroller::SetUnits(int xUnit, int yUnit) {
  XUnit = std::max(1, xUnit);
  YUnit = std::max(1, yUnit);
  SetPageSize();
}

void TScroller::SetRange(long xRange, long yRange) {
  XRange = std::max(0L, xRange);
  YRange = std::max(0L, yRange);
  SetSBarRange();
  ScrollTo(XPos, YPos);
}

void TScroller::SetPageSize() {
  if (!Window || !Window->HWindow) return;
  const TRect client = Window->GetClientRect();
  XPage = std::max(1, client.Width() / XUnit);
  YPage = std::max(1, client.Height() / YUnit);
  SetSBarRange();
}

void TScroller::SetSBarRange() {
  if (!Window || !Window->HWindow) return;
  auto set = [&](int bar, long range, int page, long pos) {
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = static_cast<int>(range > 0 ? range + page - 1 : 0);
    info.nPage = static_cast<UINT>(page);
    info.nPos = static_cast<int>(pos);
    ::SetScrollInfo(Window->HWindow, bar, &info, TRUE);
  };
  if (HasHSCrollBar) set(SB_HORZ, XRange, XPage, XPos);
  if (HasVSCrollBar) set(SB_VERT, YRange, YPage, YPos);
}

void TScroller::ScrollTo(long x, long y) {
  const long newX = std::clamp(x, 0L, XRange), newY = std::clamp(y, 0L, YRange);
  if (newX == XPos && newY == YPos) return;
  const long dx = (XPos - newX) * XUnit, dy = (YPos - newY) * YUnit;
  XPos = newX;
  YPos = newY;
  if (!Window || !Window->HWindow) return;
  if (HasHSCrollBar) ::SetScrollPos(Window->HWindow, SB_HORZ, static_cast<int>(XPos), TRUE);
  if (HasVSCrollBar) ::SetScrollPos(Window->HWindow, SB_VERT, static_cast<int>(YPos), TRUE);
  ::ScrollWindow(Window->HWindow, static_cast<int>(dx), static_cast<int>(dy), nullptr, nullptr);
  Window->UpdateWindow();
}

long TScroller::Scrolled(long pos, long range, UINT code, int thumbPos, int line, int page) const {
  switch (code) {
    case SB_LINEUP: return pos - line;
    case SB_LINEDOWN: return pos + line;
    case SB_PAGEUP: return pos - page;
    case SB_PAGEDOWN: return pos + page;
    case SB_TOP: return 0;
    case SB_BOTTOM: return range;
    case SB_THUMBTRACK: return TrackMode ? thumbPos : pos;
    case SB_THUMBPOSITION: return thumbPos;
    default: return pos;
  }
}

void TScroller::HScroll(UINT code, int thumbPos) {
  ScrollTo(Scrolled(XPos, XRange, code, thumbPos, XLine, XPage), YPos);
}

void TScroller::VScroll(UINT code, int thumbPos) {
  ScrollTo(XPos, Scrolled(YPos, YRange, code, thumbPos, YLine, YPage));
}

void TScroller::BeginView(TDC& dc, TRect& rect) {
  if (!AutoOrg) return;
  const TPoint offset(static_cast<int>(XPos * XUnit), static_cast<int>(YPos * YUnit));
  dc.SetViewportOrg(TPoint(-offset.x, -offset.y));
  rect.Offset(offset.x, offset.y);
}

void TScroller::EndView() {}

bool TScroller::IsVisibleRect(long x, long y, int xExt, int yExt) const {
  return x + xExt > XPos && x < XPos + XPage && y + yExt > YPos && y < YPos + YPage;
}
