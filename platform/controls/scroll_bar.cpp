#include "platform/controls/scroll_bar.h"

#include <algorithm>

#include "platform/controls/control_state.h"
#include "platform/controls/dialog.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/gdi/region.h"
#include "platform/win/classic_painter.h"
#include "platform/win/focus.h"
#include "platform/win/painting.h"
#include "platform/win/scroll_bars.h"
#include "platform/win/system_metrics.h"
#include "platform/win/timers.h"
#include "platform/win/virtual_keys.h"

namespace {

struct BarState {
  int min = 0;
  int max = 100;
  UINT page = 0;
  int pos = 0;
  int pressedPart = -1;  // the part the mouse holds
  bool draggingThumb = false;
  int dragOffset = 0;
};

enum Part { kLineBack = 0, kPageBack, kThumb, kPageForward, kLineForward };

bool Vertical(HWND hwnd) { return (ControlStyle(hwnd) & SBS_VERT) != 0; }

struct Geometry {
  int length;     // along the bar
  int breadth;    // across
  int arrow;      // arrow button length
  int thumbStart;
  int thumbLength;
};

Geometry Measure(HWND hwnd, const BarState& s) {
  RECT client;
  ::GetClientRect(hwnd, &client);
  Geometry g;
  g.length = Vertical(hwnd) ? client.bottom : client.right;
  g.breadth = Vertical(hwnd) ? client.right : client.bottom;
  g.arrow = std::min(g.breadth, g.length / 2);
  const int track = std::max(0, g.length - 2 * g.arrow);
  const int range = std::max(1, s.max - s.min + 1);
  g.thumbLength = s.page ? std::max(8, static_cast<int>(track * static_cast<long long>(s.page) / range)) : std::min(g.breadth, track);
  g.thumbLength = std::min(g.thumbLength, track);
  const int span = std::max(1, s.max - s.min - (s.page ? static_cast<int>(s.page) - 1 : 0));
  const int free = track - g.thumbLength;
  g.thumbStart = g.arrow + static_cast<int>(free * static_cast<long long>(std::clamp(s.pos - s.min, 0, span)) / span);
  return g;
}

RECT PartRect(HWND hwnd, const Geometry& g, int from, int to) {
  return Vertical(hwnd) ? RECT{0, from, g.breadth, to} : RECT{from, 0, to, g.breadth};
}

int PartAt(HWND hwnd, const BarState& s, int x, int y) {
  const Geometry g = Measure(hwnd, s);
  const int at = Vertical(hwnd) ? y : x;
  if (at < g.arrow) return kLineBack;
  if (at >= g.length - g.arrow) return kLineForward;
  if (at < g.thumbStart) return kPageBack;
  if (at < g.thumbStart + g.thumbLength) return kThumb;
  return kPageForward;
}

void Paint(HWND hwnd, HDC dc, const BarState& s) {
  const Geometry g = Measure(hwnd, s);
  const bool enabled = ::IsWindowEnabled(hwnd) && s.max > s.min;
  ScrollBarLayout parts;
  parts.lineUp = PartRect(hwnd, g, 0, g.arrow);
  parts.pageUp = PartRect(hwnd, g, g.arrow, g.thumbStart);
  parts.thumb = PartRect(hwnd, g, g.thumbStart, g.thumbStart + g.thumbLength);
  parts.pageDown = PartRect(hwnd, g, g.thumbStart + g.thumbLength, g.length - g.arrow);
  parts.lineDown = PartRect(hwnd, g, g.length - g.arrow, g.length);
  const ScrollBarPart pressed = s.pressedPart == kLineBack      ? ScrollBarPart::LineUp
                                : s.pressedPart == kLineForward ? ScrollBarPart::LineDown
                                                                : ScrollBarPart::None;
  DrawScrollBar(dc, parts, Vertical(hwnd), enabled, pressed);
}

void Notify(HWND hwnd, WORD code, int pos = 0) {
  ::SendMessage(::GetParent(hwnd), Vertical(hwnd) ? WM_VSCROLL : WM_HSCROLL,
                MAKEWPARAM(code, static_cast<WORD>(pos)), reinterpret_cast<LPARAM>(hwnd));
}

WORD CodeOf(int part) {
  switch (part) {
    case kLineBack: return SB_LINEUP;
    case kLineForward: return SB_LINEDOWN;
    case kPageBack: return SB_PAGEUP;
    default: return SB_PAGEDOWN;
  }
}

int Clamp(const BarState& s, int pos) {
  const int top = s.max - (s.page ? static_cast<int>(s.page) - 1 : 0);
  return std::clamp(pos, s.min, std::max(s.min, top));
}

int PositionAt(HWND hwnd, const BarState& s, int at) {
  const Geometry g = Measure(hwnd, s);
  const int free = std::max(1, g.length - 2 * g.arrow - g.thumbLength);
  const int span = s.max - s.min - (s.page ? static_cast<int>(s.page) - 1 : 0);
  return Clamp(s, s.min + static_cast<int>(static_cast<long long>(at - g.arrow) * span / free));
}

constexpr UINT_PTR kRepeatTimer = 1;

BOOL GetInfo(HWND control, SCROLLINFO* info) {
  return ::SendMessage(control, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)) != 0;
}

int SetInfo(HWND control, const SCROLLINFO* info, BOOL redraw) {
  return static_cast<int>(::SendMessage(control, SBM_SETSCROLLINFO, static_cast<WPARAM>(redraw),
                                        reinterpret_cast<LPARAM>(info)));
}

}  // namespace

void ConnectScrollBarControls() {
  ScrollBarControlCalls calls;
  calls.getInfo = GetInfo;
  calls.setInfo = SetInfo;
  ::SetScrollBarControlCalls(calls);
}

LRESULT ScrollBarWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  BarState* s = TrackControlState<BarState>(hwnd, msg);
  if (s == nullptr) return ::DefWindowProc(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_PAINT:
      return PaintControl(hwnd, [&](HDC dc) { Paint(hwnd, dc, *s); });
    case WM_ERASEBKGND:
      return 1;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN: {
      if (s->max <= s->min) return 0;
      ::SetCapture(hwnd);
      const int part = PartAt(hwnd, *s, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      s->pressedPart = part;
      if (part == kThumb) {
        s->draggingThumb = true;
        s->dragOffset = (Vertical(hwnd) ? GET_Y_LPARAM(lParam) : GET_X_LPARAM(lParam)) - Measure(hwnd, *s).thumbStart;
      } else {
        Notify(hwnd, CodeOf(part));
        ::SetTimer(hwnd, kRepeatTimer, 100, nullptr);
      }
      ::InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    }
    case WM_TIMER:
      if (wParam == kRepeatTimer && s->pressedPart >= 0 && s->pressedPart != kThumb) Notify(hwnd, CodeOf(s->pressedPart));
      return 0;
    case WM_MOUSEMOVE:
      if (s->draggingThumb) {
        const int at = (Vertical(hwnd) ? GET_Y_LPARAM(lParam) : GET_X_LPARAM(lParam)) - s->dragOffset;
        Notify(hwnd, SB_THUMBTRACK, PositionAt(hwnd, *s, at));
      }
      return 0;
    case WM_LBUTTONUP:
      if (s->pressedPart < 0) return 0;
      ::KillTimer(hwnd, kRepeatTimer);
      ::ReleaseCapture();
      if (s->draggingThumb) {
        const int at = (Vertical(hwnd) ? GET_Y_LPARAM(lParam) : GET_X_LPARAM(lParam)) - s->dragOffset;
        Notify(hwnd, SB_THUMBPOSITION, PositionAt(hwnd, *s, at));
      }
      s->draggingThumb = false;
      s->pressedPart = -1;
      Notify(hwnd, SB_ENDSCROLL);
      ::InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_KEYDOWN: {
      WORD code;
      switch (wParam) {
        case VK_UP: case VK_LEFT: code = SB_LINEUP; break;
        case VK_DOWN: case VK_RIGHT: code = SB_LINEDOWN; break;
        case VK_PRIOR: code = SB_PAGEUP; break;
        case VK_NEXT: code = SB_PAGEDOWN; break;
        case VK_HOME: code = SB_TOP; break;
        case VK_END: code = SB_BOTTOM; break;
        default: return 0;
      }
      Notify(hwnd, code);
      Notify(hwnd, SB_ENDSCROLL);
      return 0;
    }
    case WM_ENABLE:
      ::InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case SBM_SETPOS: {
      const int old = s->pos;
      s->pos = Clamp(*s, static_cast<int>(wParam));
      if (lParam) ::InvalidateRect(hwnd, nullptr, FALSE);
      return old;
    }
    case SBM_GETPOS:
      return s->pos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW:
      s->min = static_cast<int>(wParam);
      s->max = static_cast<int>(lParam);
      s->pos = Clamp(*s, s->pos);
      if (msg == SBM_SETRANGEREDRAW) ::InvalidateRect(hwnd, nullptr, FALSE);
      return s->pos;
    case SBM_GETRANGE:
      if (wParam) *reinterpret_cast<int*>(wParam) = s->min;
      if (lParam) *reinterpret_cast<int*>(lParam) = s->max;
      return 0;
    case SBM_SETSCROLLINFO: {
      const auto* info = reinterpret_cast<const SCROLLINFO*>(lParam);
      if (info->fMask & SIF_RANGE) s->min = info->nMin, s->max = info->nMax;
      if (info->fMask & SIF_PAGE) s->page = info->nPage;
      if (info->fMask & SIF_POS) s->pos = info->nPos;
      s->pos = Clamp(*s, s->pos);
      if (wParam) ::InvalidateRect(hwnd, nullptr, FALSE);
      return s->pos;
    }
    case SBM_GETSCROLLINFO: {
      auto* info = reinterpret_cast<SCROLLINFO*>(lParam);
      if (info->fMask & SIF_RANGE) info->nMin = s->min, info->nMax = s->max;
      if (info->fMask & SIF_PAGE) info->nPage = s->page;
      if (info->fMask & SIF_POS) info->nPos = s->pos;
      if (info->fMask & SIF_TRACKPOS) info->nTrackPos = s->pos;
      return TRUE;
    }
    default:
      break;
  }
  return ::DefWindowProc(hwnd, msg, wParam, lParam);
}
