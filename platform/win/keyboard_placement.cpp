#include "platform/win/keyboard_placement.h"

#include "platform/win/cursor.h"
#include "platform/win/focus.h"
#include "platform/win/message_queue.h"
#include "platform/win/painting.h"
#include "platform/win/virtual_keys.h"
#include "platform/win/window_styles.h"
#include "platform/win/window_table.h"

using namespace win_internal;

namespace {

// Which sides of the window follow: both of an axis when moving, the
// picked edge (or none yet) when sizing.
struct Sides {
  bool left = false, right = false, top = false, bottom = false;
};

void Shift(RECT& r, const Sides& s, int dx, int dy) {
  if (s.left) r.left += dx;
  if (s.right) r.right += dx;
  if (s.top) r.top += dy;
  if (s.bottom) r.bottom += dy;
}

void Place(HWND hwnd, const RECT& r) {
  SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
  UpdateWindow(hwnd);
}

bool IsKey(UINT message) {
  return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR || message == WM_SYSKEYDOWN ||
         message == WM_SYSKEYUP || message == WM_SYSCHAR;
}

void PlaceByKeyboard(HWND hwnd, bool sizing) {
  const Window* w = Find(hwnd);
  if (!w || w->IsChild() || IsZoomed(hwnd) || IsIconic(hwnd)) return;
  if (sizing && !(w->style & WS_THICKFRAME)) return;
  const RECT start = w->rect;
  RECT r = start;
  Sides sides;
  if (!sizing) sides = Sides{true, true, true, true};
  SetCapture(hwnd);
  POINT mouse;
  GetCursorPos(&mouse);
  MSG m;
  for (;;) {
    if (!IsWindow(hwnd) || GetCapture() != hwnd) return;
    if (!GetNestedMessage(&m)) break;
    if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) {
      int dx = 0, dy = 0;
      switch (m.wParam) {
        case VK_RETURN: ReleaseCapture(); return;
        case VK_ESCAPE:
          ReleaseCapture();
          Place(hwnd, start);
          return;
        case VK_LEFT: dx = -kKeyboardPlacementStep; break;
        case VK_RIGHT: dx = kKeyboardPlacementStep; break;
        case VK_UP: dy = -kKeyboardPlacementStep; break;
        case VK_DOWN: dy = kKeyboardPlacementStep; break;
        default: continue;
      }
      // Sizing, the first arrow along an axis picks the edge on its side.
      if (dx && !sides.left && !sides.right) (dx < 0 ? sides.left : sides.right) = true;
      if (dy && !sides.top && !sides.bottom) (dy < 0 ? sides.top : sides.bottom) = true;
      Shift(r, sides, dx, dy);
      Place(hwnd, r);
      continue;
    }
    if (IsKey(m.message)) continue;
    if (m.message == WM_MOUSEMOVE || m.message == WM_NCMOUSEMOVE) {
      POINT now;
      GetCursorPos(&now);
      Shift(r, sides, now.x - mouse.x, now.y - mouse.y);
      mouse = now;
      Place(hwnd, r);
      continue;
    }
    if (m.message == WM_LBUTTONDOWN || m.message == WM_LBUTTONUP || m.message == WM_RBUTTONDOWN ||
        m.message == WM_NCLBUTTONDOWN)
      break;
    DispatchMessage(&m);
  }
  if (IsWindow(hwnd) && GetCapture() == hwnd) ReleaseCapture();
}

}  // namespace

void MoveWindowByKeyboard(HWND hwnd) { PlaceByKeyboard(hwnd, false); }
void SizeWindowByKeyboard(HWND hwnd) { PlaceByKeyboard(hwnd, true); }
