#include <algorithm>

#include "platform/win/display.h"
#include "platform/win/focus.h"
#include "platform/win/message_queue.h"
#include "platform/win/rect.h"
#include "platform/win/system_metrics.h"
#include "platform/win/window_table.h"

using namespace win_internal;

namespace {

// Internal WINDOWPOS flags: the client area kept its place or its size, so
// WM_WINDOWPOSCHANGED's default sends no WM_MOVE or WM_SIZE.
constexpr UINT kNoClientSize = 0x0800;
constexpr UINT kNoClientMove = 0x1000;

// The client rectangle in the parent's client coordinates (screen for top-level).
RECT ClientInParent(const Window& w) {
  RECT c = Layout(w).client;
  OffsetRect(&c, w.rect.left, w.rect.top);
  return c;
}

void Reorder(Window& w, HWND insertAfter) {
  std::vector<HWND>* siblings = &TopLevels();
  if (w.IsChild()) {
    Window* p = Find(w.parent);
    if (!p) return;
    siblings = &p->children;
  }
  if (insertAfter == HWND_TOPMOST) w.exStyle |= WS_EX_TOPMOST;
  if (insertAfter == HWND_NOTOPMOST) w.exStyle &= ~WS_EX_TOPMOST;
  if (!w.IsChild() && (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST)) {
    RaiseTopLevel(w.handle);
    return;
  }
  std::erase(*siblings, w.handle);
  if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
    PushFront(*siblings, w.handle);
  } else if (insertAfter == HWND_BOTTOM) {
    siblings->push_back(w.handle);
  } else {
    auto it = std::find(siblings->begin(), siblings->end(), insertAfter);
    const auto index = it == siblings->end() ? siblings->size() : static_cast<std::size_t>(it - siblings->begin()) + 1;
    siblings->push_back(w.handle);
    std::rotate(siblings->begin() + static_cast<std::ptrdiff_t>(index), siblings->end() - 1, siblings->end());
  }
}

// The area a shown window covers is repainted in its parent when it goes.
void UncoverInParent(const Window& w) {
  if (!w.IsChild()) return;
  Window* p = Find(w.parent);
  if (!p || !IsShown(*p)) return;
  const RECT r = w.rect;
  InvalidateWindowArea(*p, &r, true, true);
}

void ExposeWhole(Window& w) {
  InvalidateFrame(w);
  InvalidateWindowArea(w, nullptr, true, true);
}

void AfterTopLevelGeometry(Window& w, bool resized) {
  if (w.IsChild()) return;
  if (resized && w.raster) w.raster->Resize(w.Width(), w.Height(), 0);
  AnnounceTopLevel(w);
}

}  // namespace

namespace win_internal {

void LimitTrackSize(HWND hwnd, SIZE* size) {
  MINMAXINFO mmi;
  const SIZE screen = ScreenSize();
  mmi.ptMaxSize = POINT{GetSystemMetrics(SM_CXMAXIMIZED), GetSystemMetrics(SM_CYMAXIMIZED)};
  mmi.ptMaxPosition = POINT{-GetSystemMetrics(SM_CXFRAME), -GetSystemMetrics(SM_CYFRAME)};
  mmi.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
  mmi.ptMaxTrackSize = POINT{screen.cx + 2 * GetSystemMetrics(SM_CXFRAME) + 1000,
                             screen.cy + 2 * GetSystemMetrics(SM_CYFRAME) + 1000};
  SendMessage(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
  size->cx = std::clamp<LONG>(size->cx, mmi.ptMinTrackSize.x, std::max(mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x));
  size->cy = std::clamp<LONG>(size->cy, mmi.ptMinTrackSize.y, std::max(mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y));
}

}  // namespace win_internal

static RECT ScreenRect() {
  const SIZE s = ScreenSize();
  return RECT{0, 0, s.cx, s.cy};
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  if (hwnd == kDesktopWindow && rect) {
    *rect = ScreenRect();
    return TRUE;
  }
  const Window* w = Find(hwnd);
  if (!w || !rect) return FALSE;
  const POINT o = WindowOriginOnScreen(*w);
  *rect = RECT{o.x, o.y, o.x + w->Width(), o.y + w->Height()};
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
  if (hwnd == kDesktopWindow && rect) {
    *rect = ScreenRect();
    return TRUE;
  }
  const Window* w = Find(hwnd);
  if (!w || !rect) return FALSE;
  *rect = ClientRect(*w);
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
  if (hwnd == kDesktopWindow) return point != nullptr;
  const Window* w = Find(hwnd);
  if (!w || !point) return FALSE;
  const POINT o = ClientOriginOnScreen(*w);
  point->x += o.x;
  point->y += o.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
  if (hwnd == kDesktopWindow) return point != nullptr;
  const Window* w = Find(hwnd);
  if (!w || !point) return FALSE;
  const POINT o = ClientOriginOnScreen(*w);
  point->x -= o.x;
  point->y -= o.y;
  return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
  POINT a{0, 0}, b{0, 0};
  if (from == kDesktopWindow) from = nullptr;
  if (to == kDesktopWindow) to = nullptr;
  if (from) {
    const Window* w = Find(from);
    if (!w) return 0;
    a = ClientOriginOnScreen(*w);
  }
  if (to) {
    const Window* w = Find(to);
    if (!w) return 0;
    b = ClientOriginOnScreen(*w);
  }
  const int dx = a.x - b.x, dy = a.y - b.y;
  for (UINT i = 0; points && i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  return static_cast<int>(MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy)));
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle) {
  if (!rect) return FALSE;
  // The frame's thickness does not depend on the size; measure it on a window
  // large enough for every part.
  constexpr int kProbe = 1000;
  const FrameLayout f = ComputeFrameLayout(style, exStyle, menu != FALSE, kProbe, kProbe);
  rect->left -= f.client.left;
  rect->top -= f.client.top;
  rect->right += kProbe - f.client.right;
  rect->bottom += kProbe - f.client.bottom;
  return TRUE;
}

BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL menu) {
  return AdjustWindowRectEx(rect, style, menu, 0);
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  WINDOWPOS wp;
  wp.hwnd = hwnd;
  wp.hwndInsertAfter = insertAfter;
  wp.x = (flags & SWP_NOMOVE) ? w->rect.left : x;
  wp.y = (flags & SWP_NOMOVE) ? w->rect.top : y;
  wp.cx = (flags & SWP_NOSIZE) ? w->Width() : std::max(0, width);
  wp.cy = (flags & SWP_NOSIZE) ? w->Height() : std::max(0, height);
  wp.flags = flags;
  if (!(flags & SWP_NOSIZE) && !w->IsChild() && (w->style & WS_THICKFRAME)) {
    SIZE size{wp.cx, wp.cy};
    LimitTrackSize(hwnd, &size);
    wp.cx = size.cx;
    wp.cy = size.cy;
  }
  SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
  if (!(w = Find(hwnd))) return FALSE;

  const bool wasShown = IsShown(*w);
  const RECT oldRect = w->rect;
  const RECT oldClient = ClientInParent(*w);
  const RECT newRect{wp.x, wp.y, wp.x + wp.cx, wp.y + wp.cy};
  const bool moved = newRect.left != oldRect.left || newRect.top != oldRect.top;
  const bool resized = (newRect.right - newRect.left) != w->Width() ||
                       (newRect.bottom - newRect.top) != w->Height();
  const bool geometry = moved || resized || (wp.flags & SWP_FRAMECHANGED);

  if (wasShown && geometry && !(wp.flags & SWP_NOREDRAW)) UncoverInParent(*w);
  w->rect = newRect;
  if (!(wp.flags & SWP_NOZORDER)) Reorder(*w, wp.hwndInsertAfter);
  if (wp.flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
  if (wp.flags & SWP_HIDEWINDOW) {
    if (wasShown) UncoverInParent(*w);
    w->style &= ~WS_VISIBLE;
  }
  const bool shown = IsShown(*w);
  // A moved top-level window keeps its pixels; a child that moved, came up
  // or changed its place among its siblings repaints, as does any resize.
  const bool restacked = !(wp.flags & SWP_NOZORDER) && w->IsChild();
  if (shown && !(wp.flags & SWP_NOREDRAW) &&
      (resized || (wp.flags & SWP_FRAMECHANGED) || !wasShown || (w->IsChild() && (moved || restacked))))
    ExposeWhole(*w);
  else if (shown && (resized || (wp.flags & SWP_FRAMECHANGED)))
    InvalidateFrame(*w);
  AfterTopLevelGeometry(*w, resized);

  const RECT newClient = ClientInParent(*w);
  if (newClient.left == oldClient.left && newClient.top == oldClient.top) wp.flags |= kNoClientMove;
  if (newClient.right - newClient.left == oldClient.right - oldClient.left &&
      newClient.bottom - newClient.top == oldClient.bottom - oldClient.top)
    wp.flags |= kNoClientSize;
  if (!moved) wp.flags |= SWP_NOMOVE;
  if (!resized) wp.flags |= SWP_NOSIZE;

  RefreshOwnDcs();
  if (!w->IsChild() && shown && !(wp.flags & SWP_NOACTIVATE) && GetActiveWindow() != hwnd)
    SetActiveWindow(hwnd);
  if (!IsWindow(hwnd)) return TRUE;
  SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
  return TRUE;
}

namespace win_internal {

// The default of WM_WINDOWPOSCHANGED.
void SendMoveAndSize(HWND hwnd, const WINDOWPOS& wp) {
  Window* w = Find(hwnd);
  if (!w) return;
  if (!(wp.flags & kNoClientMove)) {
    const RECT c = ClientInParent(*w);
    SendMessage(hwnd, WM_MOVE, 0, MAKEPOINTLPARAM(c.left, c.top));
    if (!(w = Find(hwnd))) return;
  }
  if (!(wp.flags & kNoClientSize)) {
    const RECT c = ClientRect(*w);
    const WPARAM kind = w->minimized ? SIZE_MINIMIZED : w->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED;
    SendMessage(hwnd, WM_SIZE, kind, MAKELPARAM(static_cast<WORD>(c.right), static_cast<WORD>(c.bottom)));
  }
}

}  // namespace win_internal

BOOL BringWindowToTop(HWND hwnd) {
  return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

BOOL ShowWindow(HWND hwnd, int command) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  const bool wasVisible = (w->style & WS_VISIBLE) != 0;
  const bool wasMinimized = w->minimized;
  if (command == SW_HIDE) {
    if (!wasVisible) return FALSE;
    SendMessage(hwnd, WM_SHOWWINDOW, FALSE, 0);
    if (!IsWindow(hwnd)) return TRUE;
    const bool wasActive = GetActiveWindow() == hwnd;
    const HWND focus = GetFocus();
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (!(w = Find(hwnd))) return TRUE;
    if (focus && (focus == hwnd || IsChild(hwnd, focus))) SetFocus(w->IsChild() ? w->parent : nullptr);
    if (wasActive) {
      const HWND owner = w->owner;
      HWND next = IsWindowVisible(owner) ? owner : nullptr;
      if (!next)
        for (HWND h : TopLevels())
          if (h != hwnd && IsWindowVisible(h)) {
            next = h;
            break;
          }
      if (next) SetActiveWindow(next);
    }
    return TRUE;
  }

  UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
  const bool activate = command != SW_SHOWNA && command != SW_SHOWNOACTIVATE &&
                        command != SW_SHOWMINNOACTIVE && command != SW_MINIMIZE;
  if (!activate) flags |= SWP_NOACTIVATE;
  RECT target = w->rect;
  switch (command) {
    case SW_SHOWMAXIMIZED:
      if (!w->maximized) {
        if (!w->minimized) w->restoreRect = w->rect;
        w->maximized = true;
        w->minimized = false;
        w->style = (w->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
        if (w->IsChild()) {
          const Window* p = Find(w->parent);
          target = p ? ClientRect(*p) : w->rect;
        } else {
          const SIZE screen = ScreenSize();
          const int f = Layout(*w).border;
          target = RECT{-f, -f, screen.cx + f, screen.cy + f};
        }
        flags &= ~(SWP_NOMOVE | SWP_NOSIZE);
      }
      break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
      if (!w->minimized) {
        if (!w->maximized) w->restoreRect = w->rect;
        w->minimized = true;
        w->style |= WS_MINIMIZE;
        flags |= SWP_FRAMECHANGED;
      }
      break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
      if (w->minimized || w->maximized) {
        const bool wasMax = w->maximized && !w->minimized;
        w->minimized = false;
        w->style &= ~WS_MINIMIZE;
        if (wasMax || command == SW_SHOWNORMAL) {
          w->maximized = false;
          w->style &= ~WS_MAXIMIZE;
          target = w->restoreRect;
          flags &= ~(SWP_NOMOVE | SWP_NOSIZE);
        }
        flags |= SWP_FRAMECHANGED;
      }
      break;
  }
  if (!wasVisible) {
    SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
    if (!IsWindow(hwnd)) return FALSE;
    flags |= SWP_SHOWWINDOW;
  }
  SetWindowPos(hwnd, nullptr, target.left, target.top, target.right - target.left,
               target.bottom - target.top, flags);
  // Becoming an icon, or coming back from one, keeps the rectangle, yet the
  // window hears of it as a change of size.
  if ((w = Find(hwnd)) && (command == SW_MINIMIZE || command == SW_SHOWMINIMIZED ||
                           command == SW_SHOWMINNOACTIVE || command == SW_RESTORE) &&
      wasMinimized != w->minimized) {
    const RECT c = ClientRect(*w);
    SendMessage(hwnd, WM_SIZE, w->minimized ? SIZE_MINIMIZED : SIZE_RESTORED,
                w->minimized ? 0 : MAKELPARAM(static_cast<WORD>(c.right), static_cast<WORD>(c.bottom)));
  }
  return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
  const Window* w = Find(hwnd);
  return w && IsShown(*w);
}

BOOL IsIconic(HWND hwnd) {
  const Window* w = Find(hwnd);
  return w && w->minimized;
}

BOOL IsZoomed(HWND hwnd) {
  const Window* w = Find(hwnd);
  return w && w->maximized && !w->minimized;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  const bool wasDisabled = (w->style & WS_DISABLED) != 0;
  if (wasDisabled == !enable) return wasDisabled;
  if (enable) {
    w->style &= ~WS_DISABLED;
  } else {
    w->style |= WS_DISABLED;
    const HWND focus = GetFocus();
    if (focus && (focus == hwnd || IsChild(hwnd, focus))) SetFocus(nullptr);
    if (GetCapture() == hwnd) ReleaseCapture();
  }
  if ((w = Find(hwnd))) InvalidateFrame(*w);
  SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
  const Window* w = Find(hwnd);
  return w && !(w->style & WS_DISABLED);
}
