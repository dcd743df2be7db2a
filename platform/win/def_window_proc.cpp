#include <algorithm>
#include <cstring>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/text.h"
#include "platform/win/cursor.h"
#include "platform/win/display.h"
#include "platform/win/focus.h"
#include "platform/win/keyboard_placement.h"
#include "platform/win/frame_painter.h"
#include "platform/win/menu_bar.h"
#include "platform/win/message_beep.h"
#include "platform/win/message_queue.h"
#include "platform/win/painting.h"
#include "platform/win/rect.h"
#include "platform/win/scroll_bars.h"
#include "platform/win/system_colors.h"
#include "platform/win/virtual_keys.h"
#include "platform/win/window_table.h"

using namespace win_internal;

namespace {

// Key message lParam bits: Alt held, and the key was down already (a repeat).
constexpr LPARAM kAltDown = LPARAM{1} << 29;
constexpr LPARAM kKeyWasDown = LPARAM{1} << 30;
bool g_altAlone = false;
// The caption button the mouse holds down, drawn pushed in.
struct HeldButton {
  HWND hwnd = nullptr;
  LRESULT hit = HTNOWHERE;
} g_held;

void PaintWindowFrame(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return;
  const HDC dc = GetWindowDC(hwnd);
  if (!dc) return;
  if (!(w = Find(hwnd))) return;
  FramePaintState state;
  state.style = w->style;
  state.exStyle = w->exStyle;
  state.active = w->ncActive;
  state.enabled = !(w->style & WS_DISABLED);
  state.title = w->text;
  if (g_held.hwnd == hwnd) state.heldButton = g_held.hit;
  state.hscroll = {w->hscroll.min, w->hscroll.max, w->hscroll.page, w->hscroll.pos};
  state.vscroll = {w->vscroll.min, w->vscroll.max, w->vscroll.page, w->vscroll.pos};
  const FrameLayout layout = Layout(*w);
  PaintFrame(dc, layout, state);
  const MenuBarHandlers& menus = GetMenuBarHandlers();
  if (w->menu && menus.paint && !IsRectEmpty(&layout.menuBar)) menus.paint(hwnd, w->menu, dc, layout.menuBar);
  ReleaseDC(hwnd, dc);
}

LRESULT HitTest(HWND hwnd, LPARAM lParam) {
  const Window* w = Find(hwnd);
  if (!w) return HTNOWHERE;
  const POINT origin = WindowOriginOnScreen(*w);
  const POINT p{GET_X_LPARAM(lParam) - origin.x, GET_Y_LPARAM(lParam) - origin.y};
  return FrameHitTest(Layout(*w), w->style, p);
}

LPCSTR CursorForHit(LRESULT hit) {
  switch (hit) {
    case HTLEFT:
    case HTRIGHT: return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM: return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return IDC_SIZENWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: return IDC_SIZENESW;
  }
  return IDC_ARROW;
}

// Dragging the caption or a border of a window.
struct FrameDrag {
  LRESULT hit = HTNOWHERE;
  POINT start;
  RECT rect;  // the window rectangle in its parent's coordinates at the start
};

void FrameDragStep(HWND hwnd, POINT screen, bool, void* context) {
  auto* d = static_cast<FrameDrag*>(context);
  const int dx = screen.x - d->start.x, dy = screen.y - d->start.y;
  RECT r = d->rect;
  switch (d->hit) {
    case HTCAPTION: OffsetRect(&r, dx, dy); break;
    case HTLEFT: r.left += dx; break;
    case HTRIGHT: r.right += dx; break;
    case HTTOP: r.top += dy; break;
    case HTBOTTOM: r.bottom += dy; break;
    case HTTOPLEFT: r.left += dx; r.top += dy; break;
    case HTTOPRIGHT: r.right += dx; r.top += dy; break;
    case HTBOTTOMLEFT: r.left += dx; r.bottom += dy; break;
    case HTBOTTOMRIGHT: r.right += dx; r.bottom += dy; break;
  }
  SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
  UpdateWindow(hwnd);
}

// A press on a caption button takes effect when released over it; the
// button shows pushed in while the mouse holds it there.
struct ButtonPress {
  LRESULT hit = HTNOWHERE;
  bool releasedOver = false;
};

void ShowHeld(HWND hwnd, LRESULT hit) {
  if (g_held.hwnd == hwnd && g_held.hit == hit) return;
  g_held = HeldButton{hit == HTNOWHERE ? nullptr : hwnd, hit};
  if (Window* w = Find(hwnd)) InvalidateFrame(*w);
  PaintFrameIfDirty(hwnd);
}

void ButtonStep(HWND hwnd, POINT screen, bool released, void* context) {
  auto* b = static_cast<ButtonPress*>(context);
  const bool over = SendMessage(hwnd, WM_NCHITTEST, 0, MAKEPOINTLPARAM(screen.x, screen.y)) == b->hit;
  if (released) b->releasedOver = over;
  ShowHeld(hwnd, over && !released ? b->hit : HTNOWHERE);
}

void NonClientButtonDown(HWND hwnd, WPARAM hit, LPARAM lParam) {
  Window* w = Find(hwnd);
  if (!w) return;
  const POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (hit) {
    case HTCAPTION:
    case HTLEFT:
    case HTRIGHT:
    case HTTOP:
    case HTBOTTOM:
    case HTTOPLEFT:
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
    case HTBOTTOMRIGHT: {
      if (hit != HTCAPTION && !(w->style & WS_THICKFRAME)) return;
      if (w->maximized) return;
      FrameDrag d{static_cast<LRESULT>(hit), screen, w->rect};
      TrackMouse(hwnd, FrameDragStep, &d);
      return;
    }
    case HTCLOSE:
    case HTMINBUTTON:
    case HTMAXBUTTON: {
      ButtonPress b{static_cast<LRESULT>(hit)};
      ShowHeld(hwnd, b.hit);
      const bool tracked = TrackMouse(hwnd, ButtonStep, &b);
      ShowHeld(hwnd, HTNOWHERE);
      if (!tracked || !b.releasedOver) return;
      WPARAM command = SC_CLOSE;
      if (hit == HTMINBUTTON) command = SC_MINIMIZE;
      if (hit == HTMAXBUTTON) command = IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE;
      SendMessage(hwnd, WM_SYSCOMMAND, command, lParam);
      return;
    }
    case HTVSCROLL:
      TrackScrollBar(hwnd, SB_VERT, screen);
      return;
    case HTHSCROLL:
      TrackScrollBar(hwnd, SB_HORZ, screen);
      return;
    case HTMENU: {
      const MenuBarHandlers& menus = GetMenuBarHandlers();
      if (w->menu && menus.track) menus.track(hwnd, w->menu, screen);
      return;
    }
    case HTSYSMENU:
      SendMessage(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU, lParam);
      return;
  }
}

// The system menu opens under the caption's system-menu box.
void OpenSystemMenu(HWND hwnd) {
  const Window* w = Find(hwnd);
  const MenuBarHandlers& menus = GetMenuBarHandlers();
  if (!w || !(w->style & WS_SYSMENU) || !menus.systemMenu) return;
  const FrameLayout layout = Layout(*w);
  const POINT origin = WindowOriginOnScreen(*w);
  const RECT& box = IsRectEmpty(&layout.systemMenu) ? layout.caption : layout.systemMenu;
  menus.systemMenu(hwnd, POINT{origin.x + box.left, origin.y + box.bottom});
}

void SysCommand(HWND hwnd, WPARAM command, LPARAM lParam) {
  // Items a program adds to a system menu carry its own command ids.
  if (command < SC_SIZE) {
    SendMessage(hwnd, WM_COMMAND, command, 0);
    return;
  }
  switch (command & 0xFFF0) {
    case SC_CLOSE: SendMessage(hwnd, WM_CLOSE, 0, 0); return;
    case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); return;
    case SC_MAXIMIZE: ShowWindow(hwnd, SW_SHOWMAXIMIZED); return;
    case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); return;
    case SC_MOVE: MoveWindowByKeyboard(hwnd); return;
    case SC_SIZE: SizeWindowByKeyboard(hwnd); return;
    case SC_MOUSEMENU: OpenSystemMenu(hwnd); return;
    case SC_KEYMENU: {
      const HWND top = GetAncestorTopLevel(hwnd);
      if (lParam == ' ') {
        OpenSystemMenu(top);
        return;
      }
      const MenuBarHandlers& menus = GetMenuBarHandlers();
      if (menus.key && GetMenu(top)) menus.key(top, GetMenu(top), static_cast<int>(lParam));
      return;
    }
  }
}

// The classic colours of controls: fields and lists on the window colour,
// everything else on the button face.
LRESULT ControlColors(UINT message, HDC dc) {
  const bool field = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
  const int background = field ? COLOR_WINDOW : message == WM_CTLCOLORSCROLLBAR ? COLOR_SCROLLBAR : COLOR_BTNFACE;
  SetTextColor(dc, GetSysColor(field ? COLOR_WINDOWTEXT : COLOR_BTNTEXT));
  SetBkColor(dc, GetSysColor(background));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
}

}  // namespace

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  switch (message) {
    case WM_NCCREATE: {
      const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
      if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) w->text = cs->lpszName;
      // Standard scroll bars start with the range 0 to 100.
      if (w->style & WS_VSCROLL) w->vscroll.max = 100;
      if (w->style & WS_HSCROLL) w->hscroll.max = 100;
      return TRUE;
    }
    case WM_NCHITTEST:
      return HitTest(hwnd, lParam);
    case WM_NCPAINT:
      PaintWindowFrame(hwnd);
      return 0;
    case WM_NCACTIVATE:
      w->ncActive = wParam != FALSE;
      InvalidateFrame(*w);
      PaintFrameIfDirty(hwnd);
      return TRUE;
    case WM_ERASEBKGND:
      return EraseWithClassBrush(hwnd, reinterpret_cast<HDC>(wParam)) ? 1 : 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      if (BeginPaint(hwnd, &ps)) EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_SETTEXT: {
      const char* text = reinterpret_cast<const char*>(lParam);
      w->text = text ? text : "";
      if ((w->style & WS_CAPTION) == WS_CAPTION) {
        InvalidateFrame(*w);
        PaintFrameIfDirty(hwnd);
      }
      if ((w = Find(hwnd)) && !w->IsChild()) AnnounceTopLevel(*w);
      return TRUE;
    }
    case WM_GETTEXT: {
      char* buffer = reinterpret_cast<char*>(lParam);
      if (!buffer || wParam == 0) return 0;
      const std::size_t n = std::min<std::size_t>(wParam - 1, w->text.size());
      std::memcpy(buffer, w->text.data(), n);
      buffer[n] = '\0';
      return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_SETREDRAW:
      w->redraw = wParam != FALSE;
      return 0;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_SYSCOMMAND:
      SysCommand(hwnd, wParam, lParam);
      return 0;
    case WM_WINDOWPOSCHANGED:
      SendMoveAndSize(hwnd, *reinterpret_cast<const WINDOWPOS*>(lParam));
      return 0;
    case WM_SETCURSOR: {
      if (w->IsChild() && SendMessage(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
      const LRESULT hit = static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam)));
      if (hit == HTERROR) {
        const WORD mouse = HIWORD(static_cast<std::uintptr_t>(lParam));
        if (mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN || mouse == WM_MBUTTONDOWN) MessageBeep(0);
        return FALSE;
      }
      if (hit == HTCLIENT) {
        if (!(w = Find(hwnd)) || !w->cls->wc.hCursor) return FALSE;
        SetCursor(w->cls->wc.hCursor);
        return TRUE;
      }
      SetCursor(LoadCursor(nullptr, CursorForHit(hit)));
      return TRUE;
    }
    case WM_MOUSEACTIVATE:
      if (w->IsChild()) {
        const LRESULT r = SendMessage(w->parent, WM_MOUSEACTIVATE, wParam, lParam);
        if (r) return r;
      }
      return MA_ACTIVATE;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && !w->minimized) {
        const HWND f = GetFocus();
        if (!f || (f != hwnd && !IsChild(hwnd, f))) SetFocus(hwnd);
      }
      return 0;
    case WM_NCLBUTTONDOWN:
      NonClientButtonDown(hwnd, wParam, lParam);
      return 0;
    case WM_NCLBUTTONDBLCLK:
      if (wParam == HTSYSMENU)
        SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, lParam);
      else if (wParam == HTCAPTION && (w->style & WS_MAXIMIZEBOX))
        SendMessage(hwnd, WM_SYSCOMMAND, IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE, lParam);
      else
        NonClientButtonDown(hwnd, wParam, lParam);
      return 0;
    case WM_RBUTTONUP: {
      POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      ClientToScreen(hwnd, &p);
      SendMessage(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKEPOINTLPARAM(p.x, p.y));
      return 0;
    }
    case WM_CONTEXTMENU:
    case WM_MOUSEWHEEL:
      if (w->IsChild()) return SendMessage(w->parent, message, wParam, lParam);
      return 0;
    case WM_SYSKEYDOWN:
    case WM_KEYDOWN:
      // Alt opens the menu only when released without another key between.
      if (!(lParam & kKeyWasDown)) g_altAlone = wParam == VK_MENU;
      if (message == WM_SYSKEYDOWN && wParam == VK_F4 && (lParam & kAltDown))
        SendMessage(GetAncestorTopLevel(hwnd), WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case WM_SYSKEYUP:
      if ((wParam == VK_MENU && g_altAlone) || wParam == VK_F10) SendMessage(hwnd, WM_SYSCOMMAND, SC_KEYMENU, 0);
      g_altAlone = false;
      return 0;
    case WM_SYSCHAR:
      if (lParam & kAltDown) SendMessage(hwnd, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
      return 0;
    case WM_CANCELMODE:
      if (GetCapture() == hwnd) ReleaseCapture();
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return ControlColors(message, reinterpret_cast<HDC>(wParam));
  }
  return 0;
}
