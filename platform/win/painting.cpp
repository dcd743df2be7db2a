#include "platform/win/painting.h"


#include "platform/gdi/region.h"
#include "platform/win/message_queue.h"
#include "platform/win/rect.h"
#include "platform/win/window_table.h"

using namespace win_internal;

namespace {

bool HasFrame(const Window& w) {
  const FrameLayout f = Layout(w);
  return f.client.left > 0 || f.client.top > 0 || f.client.right < w.Width() ||
         f.client.bottom < w.Height();
}

void AddUpdate(Window& w, const RECT& r, bool erase) {
  if (IsRectEmpty(&r)) return;
  if (w.hasUpdate) UnionRect(&w.update, &w.update, &r);
  else w.update = r;
  w.hasUpdate = true;
  w.erase = w.erase || erase;
}

HWND FindToPaint(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w || !(w->style & WS_VISIBLE)) return nullptr;
  if (w->frameDirty && !w->hasUpdate) {
    PaintFrameIfDirty(hwnd);
    if (!(w = Find(hwnd))) return nullptr;
  }
  if (w->hasUpdate && w->redraw) return hwnd;
  // Bottom child first, so the topmost paints last and shows.
  const std::vector<HWND> children = w->children;
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (const HWND found = FindToPaint(*it)) return found;
  return nullptr;
}

}  // namespace

namespace win_internal {

void InvalidateWindowArea(Window& w, const RECT* clientRect, bool erase, bool children) {
  const RECT client = ClientRect(w);
  RECT r = client;
  if (clientRect && !IntersectRect(&r, clientRect, &client)) return;
  AddUpdate(w, r, erase);
  if (!children && (w.style & WS_CLIPCHILDREN)) return;
  for (HWND c : w.children) {
    Window* cw = Find(c);
    if (!cw || !(cw->style & WS_VISIBLE)) continue;
    RECT overlap;
    if (!IntersectRect(&overlap, &r, &cw->rect)) continue;
    if (HasFrame(*cw)) cw->frameDirty = true;
    const RECT cc = Layout(*cw).client;
    OffsetRect(&overlap, -(cw->rect.left + cc.left), -(cw->rect.top + cc.top));
    InvalidateWindowArea(*cw, &overlap, erase, children);
  }
}

void InvalidateFrame(Window& w) {
  if (HasFrame(w)) w.frameDirty = true;
}

void PaintFrameIfDirty(HWND hwnd) {
  Window* w = Find(hwnd);
  // With redraw off the frame stays dirty, so that however often its bars
  // change it paints once, at the first paint after redraw is back on.
  if (!w || !w->frameDirty || !w->redraw) return;
  w->frameDirty = false;
  if (IsShown(*w) && HasFrame(*w)) SendMessage(hwnd, WM_NCPAINT, 1, 0);
}

HWND NextWindowToPaint(HWND within) {
  if (within) return FindToPaint(within);
  const std::vector<HWND> tops = TopLevels();
  for (HWND h : tops)
    if (const HWND found = FindToPaint(h)) return found;
  return nullptr;
}

}  // namespace win_internal

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  InvalidateWindowArea(*w, rect, erase != FALSE, false);
  return TRUE;
}

BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase) {
  // The update area is kept as a rectangle: the region's bounds cover it. A
  // null region is the whole client area.
  if (!region) return InvalidateRect(hwnd, nullptr, erase);
  RECT box;
  if (GetRgnBox(region, &box) == 0) return FALSE;
  return InvalidateRect(hwnd, &box, erase);
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  if (!w->hasUpdate) return TRUE;
  if (!rect) {
    w->hasUpdate = false;
    w->erase = false;
    w->update = RECT{};
    return TRUE;
  }
  RECT rest;
  if (!SubtractRect(&rest, &w->update, rect)) {
    w->hasUpdate = false;
    w->erase = false;
    w->update = RECT{};
  } else {
    w->update = rest;
  }
  return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  if (!IsShown(*w)) return TRUE;
  PaintFrameIfDirty(hwnd);
  if ((w = Find(hwnd)) && w->hasUpdate && w->redraw) {
    MSG m;
    m.hwnd = hwnd;
    m.message = WM_PAINT;
    DispatchMessage(&m);
  }
  if (!(w = Find(hwnd))) return TRUE;
  const std::vector<HWND> children = w->children;
  for (auto it = children.rbegin(); it != children.rend(); ++it) UpdateWindow(*it);
  return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  if (rect) *rect = w->hasUpdate ? w->update : RECT{};
  if (erase && w->hasUpdate && w->erase) {
    w->erase = false;
    const HDC dc = GetDC(hwnd);
    if (dc) {
      SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
      ReleaseDC(hwnd, dc);
    }
    if (!(w = Find(hwnd))) return FALSE;
  }
  return w->hasUpdate ? TRUE : FALSE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  RECT box;
  if (region && !rect && GetRgnBox(region, &box) != 0) rect = &box;
  const bool children = (flags & RDW_ALLCHILDREN) != 0;
  if (flags & RDW_INVALIDATE) {
    InvalidateWindowArea(*w, rect, (flags & RDW_ERASE) != 0, children);
    if (flags & RDW_FRAME) InvalidateFrame(*w);
  }
  if (flags & RDW_VALIDATE) ValidateRect(hwnd, rect);
  if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) UpdateWindow(hwnd);
  return TRUE;
}
