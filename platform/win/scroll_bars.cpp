#include "platform/win/scroll_bars.h"

#include <algorithm>

#include "platform/win/message_queue.h"
#include "platform/win/rect.h"
#include "platform/win/window_table.h"

using namespace win_internal;

namespace {

ScrollBarControlCalls& ControlCalls() {
  static ScrollBarControlCalls calls;
  return calls;
}

int LastPosition(const ScrollState& s) {
  return s.page > 0 ? std::max(s.min, s.max - static_cast<int>(s.page) + 1) : s.max;
}

bool BarWanted(const ScrollState& s) { return s.max > s.min && (s.page == 0 || static_cast<int>(s.page) <= s.max - s.min); }

bool SameLook(const ScrollState& a, const ScrollState& b) {
  return a.min == b.min && a.max == b.max && a.page == b.page && a.pos == b.pos;
}

// Shows or hides a standard bar; the client area changes, so the window hears
// of its new size. False when the bar already was as asked.
bool SetBarShown(HWND hwnd, int bar, bool show) {
  Window* w = Find(hwnd);
  if (!w) return false;
  const DWORD bit = bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
  if (((w->style & bit) != 0) == show) return false;
  const RECT before = ClientRect(*w);
  if (show) w->style |= bit;
  else w->style &= ~bit;
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  // The frame change measures the client area with the new style already,
  // so it cannot see the change: the size is sent here.
  if (!(w = Find(hwnd))) return true;
  const RECT after = ClientRect(*w);
  if (after.right != before.right || after.bottom != before.bottom) {
    const WPARAM kind = w->minimized ? SIZE_MINIMIZED : w->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED;
    SendMessage(hwnd, WM_SIZE, kind, MAKELPARAM(static_cast<WORD>(after.right), static_cast<WORD>(after.bottom)));
  }
  return true;
}

void RedrawBar(HWND hwnd, BOOL redraw) {
  Window* w = Find(hwnd);
  if (!w || !redraw) return;
  InvalidateFrame(*w);
  PaintFrameIfDirty(hwnd);
}

}  // namespace

void SetScrollBarControlCalls(ScrollBarControlCalls calls) { ControlCalls() = calls; }

int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw) {
  if (!info) return 0;
  if (bar == SB_CTL) return ControlCalls().setInfo ? ControlCalls().setInfo(hwnd, info, redraw) : 0;
  Window* w = Find(hwnd);
  ScrollState* s = w ? BarState(*w, bar) : nullptr;
  if (!s) return 0;
  const ScrollState before = *s;
  if (info->fMask & SIF_RANGE) {
    s->min = info->nMin;
    s->max = std::max(info->nMin, info->nMax);
  }
  if (info->fMask & SIF_PAGE) s->page = std::min<unsigned>(info->nPage, static_cast<unsigned>(s->max - s->min + 1));
  if (info->fMask & SIF_POS) s->pos = info->nPos;
  s->pos = std::clamp(s->pos, s->min, LastPosition(*s));
  const int pos = s->pos;
  bool changed = !SameLook(*s, before);
  if (info->fMask & (SIF_RANGE | SIF_PAGE)) {
    const bool wanted = BarWanted(*s) || (info->fMask & SIF_DISABLENOSCROLL);
    changed |= SetBarShown(hwnd, bar, wanted);
  }
  // A bar that looks as it did is not painted again: the window that hears
  // of its new size while the bar comes or goes sets it once more.
  if (changed) RedrawBar(hwnd, redraw);
  return pos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info) {
  if (!info) return FALSE;
  if (bar == SB_CTL) return ControlCalls().getInfo ? ControlCalls().getInfo(hwnd, info) : FALSE;
  Window* w = Find(hwnd);
  ScrollState* s = w ? BarState(*w, bar) : nullptr;
  if (!s) return FALSE;
  if (info->fMask & SIF_RANGE) {
    info->nMin = s->min;
    info->nMax = s->max;
  }
  if (info->fMask & SIF_PAGE) info->nPage = s->page;
  if (info->fMask & SIF_POS) info->nPos = s->pos;
  if (info->fMask & SIF_TRACKPOS) info->nTrackPos = s->trackPos;
  return TRUE;
}

BOOL SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw) {
  SCROLLINFO info;
  info.fMask = SIF_RANGE;
  info.nMin = min;
  info.nMax = max;
  if (bar != SB_CTL && !IsWindow(hwnd)) return FALSE;
  SetScrollInfo(hwnd, bar, &info, redraw);
  return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* min, int* max) {
  SCROLLINFO info;
  info.fMask = SIF_RANGE;
  if (!GetScrollInfo(hwnd, bar, &info)) return FALSE;
  if (min) *min = info.nMin;
  if (max) *max = info.nMax;
  return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  SCROLLINFO info;
  info.fMask = SIF_POS;
  if (!GetScrollInfo(hwnd, bar, &info)) return 0;
  const int old = info.nPos;
  info.nPos = pos;
  SetScrollInfo(hwnd, bar, &info, redraw);
  return old;
}

int GetScrollPos(HWND hwnd, int bar) {
  SCROLLINFO info;
  info.fMask = SIF_POS;
  return GetScrollInfo(hwnd, bar, &info) ? info.nPos : 0;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  if (!IsWindow(hwnd)) return FALSE;
  if (bar == SB_BOTH) {
    SetBarShown(hwnd, SB_HORZ, show != FALSE);
    SetBarShown(hwnd, SB_VERT, show != FALSE);
  } else if (bar == SB_HORZ || bar == SB_VERT) {
    SetBarShown(hwnd, bar, show != FALSE);
  }
  return TRUE;
}

namespace {

struct BarDrag {
  int bar = SB_VERT;
  WORD code = SB_ENDSCROLL;
  int grab = 0;  // where on the thumb it was taken, pixels from its start
};

bool BarGeometry(HWND hwnd, int bar, RECT* onScreen, ScrollState* state) {
  Window* w = Find(hwnd);
  if (!w) return false;
  const FrameLayout f = Layout(*w);
  RECT r = bar == SB_VERT ? f.vscroll : f.hscroll;
  const POINT o = WindowOriginOnScreen(*w);
  OffsetRect(&r, o.x, o.y);
  *onScreen = r;
  *state = *BarState(*w, bar);
  return !IsRectEmpty(&r);
}

void SendScroll(HWND hwnd, int bar, WORD code, int pos) {
  const UINT message = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
  SendMessage(hwnd, message, MAKEWPARAM(code, static_cast<WORD>(pos)), 0);
}

void ThumbStep(HWND hwnd, POINT screen, bool released, void* context) {
  auto* d = static_cast<BarDrag*>(context);
  RECT r;
  ScrollState s;
  if (!BarGeometry(hwnd, d->bar, &r, &s)) return;
  const bool vertical = d->bar == SB_VERT;
  const int along = (vertical ? screen.y - r.top : screen.x - r.left) - d->grab;
  const int pos = ScrollPosFromThumb(r, vertical, s.min, s.max, s.page, along);
  if (Window* w = Find(hwnd)) BarState(*w, d->bar)->trackPos = pos;
  SendScroll(hwnd, d->bar, released ? SB_THUMBPOSITION : SB_THUMBTRACK, pos);
}

void NoStep(HWND, POINT, bool, void*) {}

// While an arrow or the track is held, the same scroll repeats; on the track
// only while the thumb has not reached the pointer.
void RepeatScroll(HWND hwnd, POINT screen, void* context) {
  auto* d = static_cast<BarDrag*>(context);
  RECT r;
  ScrollState s;
  if (!BarGeometry(hwnd, d->bar, &r, &s)) return;
  const ScrollBarLayout parts = ComputeScrollBarLayout(r, d->bar == SB_VERT, s.min, s.max, s.page, s.pos);
  const RECT* held = d->code == SB_LINEUP     ? &parts.lineUp
                     : d->code == SB_LINEDOWN ? &parts.lineDown
                     : d->code == SB_PAGEUP   ? &parts.pageUp
                                              : &parts.pageDown;
  if (PtInRect(held, screen)) SendScroll(hwnd, d->bar, d->code, 0);
}

}  // namespace

namespace win_internal {

void TrackScrollBar(HWND hwnd, int bar, POINT screen) {
  RECT r;
  ScrollState s;
  if (!BarGeometry(hwnd, bar, &r, &s) || s.max <= s.min) return;
  const bool vertical = bar == SB_VERT;
  const ScrollBarLayout parts = ComputeScrollBarLayout(r, vertical, s.min, s.max, s.page, s.pos);
  BarDrag d{bar};
  if (PtInRect(&parts.lineUp, screen)) d.code = SB_LINEUP;
  else if (PtInRect(&parts.lineDown, screen)) d.code = SB_LINEDOWN;
  else if (PtInRect(&parts.thumb, screen)) d.code = SB_THUMBTRACK;
  else if (PtInRect(&parts.pageUp, screen)) d.code = SB_PAGEUP;
  else if (PtInRect(&parts.pageDown, screen)) d.code = SB_PAGEDOWN;
  else return;
  if (d.code == SB_THUMBTRACK) {
    d.grab = vertical ? screen.y - parts.thumb.top : screen.x - parts.thumb.left;
    if (Window* w = Find(hwnd)) BarState(*w, bar)->trackPos = s.pos;
    TrackMouse(hwnd, ThumbStep, &d);
  } else {
    SendScroll(hwnd, bar, d.code, 0);
    TrackMouse(hwnd, NoStep, &d, RepeatScroll);
  }
  if (IsWindow(hwnd)) SendScroll(hwnd, bar, SB_ENDSCROLL, 0);
}

}  // namespace win_internal
