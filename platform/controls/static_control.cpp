#include "platform/controls/static_control.h"

#include <string>

#include "platform/controls/control_colors.h"
#include "platform/controls/control_state.h"
#include "platform/controls/dialog.h"
#include "platform/controls/owner_draw.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/region.h"
#include "platform/gdi/text.h"
#include "platform/win/classic_painter.h"
#include "platform/win/painting.h"
#include "platform/win/system_metrics.h"

namespace {

struct StaticState {
  HFONT font = nullptr;
};

void FillWith(HDC dc, const RECT& r, int colorIndex) { ::FillRect(dc, &r, ::GetSysColorBrush(colorIndex)); }

void FrameWith(HDC dc, const RECT& r, int colorIndex) { ::FrameRect(dc, &r, ::GetSysColorBrush(colorIndex)); }

void Paint(HWND hwnd, HDC dc, const StaticState& s) {
  RECT client;
  ::GetClientRect(hwnd, &client);
  const DWORD style = ControlStyle(hwnd);
  const DWORD type = style & SS_TYPEMASK;
  switch (type) {
    case SS_BLACKRECT: FillWith(dc, client, COLOR_WINDOWFRAME); return;
    case SS_GRAYRECT: FillWith(dc, client, COLOR_BTNSHADOW); return;
    case SS_WHITERECT: FillWith(dc, client, COLOR_WINDOW); return;
    case SS_BLACKFRAME: FrameWith(dc, client, COLOR_WINDOWFRAME); return;
    case SS_GRAYFRAME: FrameWith(dc, client, COLOR_BTNSHADOW); return;
    case SS_WHITEFRAME: FrameWith(dc, client, COLOR_WINDOW); return;
    case SS_ETCHEDFRAME: DrawBevel(dc, client, Bevel::Etched); return;
    case SS_ETCHEDHORZ: {
      RECT line{client.left, client.top, client.right, client.top + 2};
      DrawBevel(dc, line, Bevel::ThinSunken);
      return;
    }
    case SS_ETCHEDVERT: {
      RECT line{client.left, client.top, client.left + 2, client.bottom};
      DrawBevel(dc, line, Bevel::ThinSunken);
      return;
    }
    case SS_OWNERDRAW: {
      DRAWITEMSTRUCT item;
      item.CtlType = 0;
      item.CtlID = static_cast<UINT>(::GetDlgCtrlID(hwnd));
      item.itemAction = ODA_DRAWENTIRE;
      item.hwndItem = hwnd;
      item.hDC = dc;
      item.rcItem = client;
      ::SendMessage(::GetParent(hwnd), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
      return;
    }
    default:
      break;
  }
  HBRUSH background = RequestControlColors(hwnd, dc, CTLCOLOR_STATIC);
  ::FillRect(dc, &client, background);
  if (style & SS_SUNKEN) client = DrawBevel(dc, client, Bevel::ThinSunken);
  if (type == SS_ICON || type == SS_BITMAP || type == SS_USERITEM) return;
  const std::string text = ::GetWindowTextString(hwnd);
  HGDIOBJ oldFont = ::SelectObject(dc, ToGdiObject(s.font ? s.font : reinterpret_cast<HFONT>(::GetStockObject(ANSI_VAR_FONT))));
  UINT format = DT_EXPANDTABS;
  if (type == SS_CENTER) format |= DT_CENTER | DT_WORDBREAK;
  else if (type == SS_RIGHT) format |= DT_RIGHT | DT_WORDBREAK;
  else if (type == SS_LEFT) format |= DT_LEFT | DT_WORDBREAK;
  else format |= DT_LEFT | DT_SINGLELINE;
  if (style & SS_CENTERIMAGE) format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
  if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
  DrawControlText(dc, text.c_str(), client, format, ::IsWindowEnabled(hwnd) != 0);
  ::SelectObject(dc, oldFont);
}

}  // namespace

LRESULT StaticWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  StaticState* s = TrackControlState<StaticState>(hwnd, msg);
  if (s == nullptr) return ::DefWindowProc(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_PAINT:
      return PaintControl(hwnd, [&](HDC dc) { Paint(hwnd, dc, *s); });
    case WM_ERASEBKGND:
      return 1;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_NCHITTEST:
      return (ControlStyle(hwnd) & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
    case WM_LBUTTONDOWN:
      NotifyParent(hwnd, STN_CLICKED);
      return 0;
    case WM_LBUTTONDBLCLK:
      NotifyParent(hwnd, STN_DBLCLK);
      return 0;
    case WM_SETFONT:
      s->font = reinterpret_cast<HFONT>(wParam);
      if (LOWORD(lParam)) ::InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s->font);
    case WM_SETTEXT:
    case WM_ENABLE: {
      const LRESULT r = ::DefWindowProc(hwnd, msg, wParam, lParam);
      ::InvalidateRect(hwnd, nullptr, FALSE);
      return r;
    }
    default:
      break;
  }
  return ::DefWindowProc(hwnd, msg, wParam, lParam);
}

LRESULT ShadeWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = ::BeginPaint(hwnd, &ps);
      RECT client;
      ::GetClientRect(hwnd, &client);
      const RECT inside = DrawBevel(
          dc, client, (ControlStyle(hwnd) & CCS_SHADE_SUNKEN) ? Bevel::ThinSunken : Bevel::ThinRaised);
      ::FillRect(dc, &inside, ::GetSysColorBrush(COLOR_BTNFACE));
      ::EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    default:
      return ::DefWindowProc(hwnd, msg, wParam, lParam);
  }
}
