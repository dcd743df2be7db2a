#include "platform/controls/button.h"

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
#include "platform/win/focus.h"
#include "platform/win/painting.h"
#include "platform/win/system_metrics.h"
#include "platform/win/virtual_keys.h"

namespace {

struct ButtonState {
  UINT check = BST_UNCHECKED;
  bool pressed = false;   // drawn pushed in
  bool tracking = false;  // the mouse or space bar holds it
  bool focus = false;
  HFONT font = nullptr;
};

DWORD Type(HWND hwnd) { return ControlStyle(hwnd) & BS_TYPEMASK; }

bool IsPush(DWORD type) { return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_USERBUTTON; }
bool IsCheck(DWORD type) {
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}
bool IsRadio(DWORD type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }

void Paint(HWND hwnd, HDC dc, ButtonState& s) {
  RECT client;
  ::GetClientRect(hwnd, &client);
  const DWORD style = ControlStyle(hwnd);
  const DWORD type = style & BS_TYPEMASK;
  const bool enabled = ::IsWindowEnabled(hwnd) != 0;
  const std::string text = ::GetWindowTextString(hwnd);
  HGDIOBJ oldFont = ::SelectObject(dc, ToGdiObject(s.font ? s.font : reinterpret_cast<HFONT>(::GetStockObject(ANSI_VAR_FONT))));

  if (type == BS_OWNERDRAW) {
    DRAWITEMSTRUCT item;
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(::GetDlgCtrlID(hwnd));
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = (s.pressed ? ODS_SELECTED : 0) | (s.focus ? ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
    item.hwndItem = hwnd;
    item.hDC = dc;
    item.rcItem = client;
    ::SendMessage(::GetParent(hwnd), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    ::SelectObject(dc, oldFont);
    return;
  }

  HBRUSH background = RequestControlColors(hwnd, dc, CTLCOLOR_BTN);
  if (IsPush(type)) {
    const bool isDefault = type == BS_DEFPUSHBUTTON;
    RECT textRect = DrawPushButton(dc, client, s.pressed, isDefault);
    ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
    DrawControlText(dc, text.c_str(), textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, enabled);
    if (s.focus) {
      RECT ring{client.left + 4, client.top + 4, client.right - 4, client.bottom - 4};
      DrawFocusRing(dc, ring);
    }
  } else if (type == BS_GROUPBOX) {
    ::FillRect(dc, &client, background);
    TEXTMETRIC tm;
    ::GetTextMetrics(dc, &tm);
    SIZE extent{};
    ::GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    RECT frame{client.left, client.top + tm.tmHeight / 2, client.right, client.bottom};
    DrawBevel(dc, frame, Bevel::Etched);
    if (!text.empty()) {
      RECT label{client.left + 8, client.top, client.left + 8 + extent.cx + 4, client.top + tm.tmHeight};
      ::FillRect(dc, &label, background);
      label.left += 2;
      DrawControlText(dc, text.c_str(), label, DT_LEFT | DT_TOP | DT_SINGLELINE, enabled);
    }
  } else {
    ::FillRect(dc, &client, background);
    const bool leftText = (style & BS_LEFTTEXT) != 0;
    const int boxY = client.top + (client.bottom - client.top - kCheckBoxSize) / 2;
    const int boxX = leftText ? client.right - kCheckBoxSize : client.left;
    if (IsRadio(type)) DrawRadioButton(dc, boxX, boxY, s.check == BST_CHECKED, s.pressed, enabled);
    else DrawCheckBox(dc, boxX, boxY, static_cast<int>(s.check), s.pressed, enabled);
    RECT label = client;
    if (leftText) label.right -= kCheckBoxSize + 4;
    else label.left += kCheckBoxSize + 4;
    const UINT format = DT_LEFT | DT_VCENTER | ((style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE);
    DrawControlText(dc, text.c_str(), label, format, enabled);
    if (s.focus && !text.empty()) {
      SIZE extent{};
      ::GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &extent);
      TEXTMETRIC tm;
      ::GetTextMetrics(dc, &tm);
      const int top = label.top + (label.bottom - label.top - tm.tmHeight) / 2;
      RECT ring{label.left - 1, top - 1, label.left + extent.cx + 1, top + tm.tmHeight + 1};
      DrawFocusRing(dc, ring);
    }
  }
  ::SelectObject(dc, oldFont);
}

void Redraw(HWND hwnd) { ::InvalidateRect(hwnd, nullptr, FALSE); }

void SetCheck(HWND hwnd, ButtonState& s, UINT check) {
  if (s.check == check) return;
  s.check = check;
  Redraw(hwnd);
}

// A click completed: automatic kinds change their own state, then the
// parent hears of it.
void Click(HWND hwnd, ButtonState& s) {
  const DWORD type = Type(hwnd);
  if (type == BS_AUTOCHECKBOX) SetCheck(hwnd, s, s.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
  if (type == BS_AUTO3STATE) SetCheck(hwnd, s, (s.check + 1) % 3);
  if (type == BS_AUTORADIOBUTTON) {
    SetCheck(hwnd, s, BST_CHECKED);
    // The other automatic radio buttons of its group go off.
    HWND parent = ::GetParent(hwnd);
    for (HWND h = GetNextDlgGroupItem(parent, hwnd, FALSE); h && h != hwnd;
         h = GetNextDlgGroupItem(parent, h, FALSE)) {
      if ((ControlStyle(h) & BS_TYPEMASK) == BS_AUTORADIOBUTTON) ::SendMessage(h, BM_SETCHECK, BST_UNCHECKED, 0);
    }
  }
  NotifyParent(hwnd, BN_CLICKED);
}

void SetPressed(HWND hwnd, ButtonState& s, bool pressed) {
  if (s.pressed == pressed) return;
  s.pressed = pressed;
  Redraw(hwnd);
}

bool Inside(HWND hwnd, LPARAM lParam) {
  RECT client;
  ::GetClientRect(hwnd, &client);
  const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  return x >= client.left && x < client.right && y >= client.top && y < client.bottom;
}

}  // namespace

LRESULT ButtonWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  ButtonState* s = TrackControlState<ButtonState>(hwnd, msg);
  if (s == nullptr) return ::DefWindowProc(hwnd, msg, wParam, lParam);
  const DWORD type = Type(hwnd);
  switch (msg) {
    case WM_PAINT:
      return PaintControl(hwnd, [&](HDC dc) { Paint(hwnd, dc, *s); });
    case WM_ERASEBKGND:
      return 1;  // painting covers it all
    case WM_GETDLGCODE:
      if (IsPush(type)) return DLGC_BUTTON | (type == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
      if (IsRadio(type)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
      if (type == BS_GROUPBOX) return DLGC_STATIC;
      return DLGC_BUTTON;
    case WM_NCHITTEST:
      if (type == BS_GROUPBOX) return HTTRANSPARENT;
      break;
    case WM_SETFONT:
      s->font = reinterpret_cast<HFONT>(wParam);
      if (LOWORD(lParam)) Redraw(hwnd);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s->font);
    case WM_SETTEXT: {
      const LRESULT r = ::DefWindowProc(hwnd, msg, wParam, lParam);
      Redraw(hwnd);
      return r;
    }
    case WM_ENABLE:
      Redraw(hwnd);
      return 0;
    case WM_SETFOCUS:
      s->focus = true;
      Redraw(hwnd);
      if (ControlStyle(hwnd) & BS_NOTIFY) NotifyParent(hwnd, BN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      s->focus = false;
      if (s->tracking) {
        s->tracking = false;
        ::ReleaseCapture();
        SetPressed(hwnd, *s, false);
      }
      Redraw(hwnd);
      if (ControlStyle(hwnd) & BS_NOTIFY) NotifyParent(hwnd, BN_KILLFOCUS);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (type == BS_GROUPBOX) return 0;
      ::SetFocus(hwnd);
      ::SetCapture(hwnd);
      s->tracking = true;
      SetPressed(hwnd, *s, true);
      return 0;
    case WM_MOUSEMOVE:
      if (s->tracking) SetPressed(hwnd, *s, Inside(hwnd, lParam));
      return 0;
    case WM_LBUTTONUP:
      if (!s->tracking) return 0;
      s->tracking = false;
      ::ReleaseCapture();
      SetPressed(hwnd, *s, false);
      if (Inside(hwnd, lParam)) Click(hwnd, *s);
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_SPACE && !s->tracking && type != BS_GROUPBOX) {
        s->tracking = true;
        SetPressed(hwnd, *s, true);
        return 0;
      }
      break;
    case WM_KEYUP:
      if (wParam == VK_SPACE && s->tracking) {
        s->tracking = false;
        SetPressed(hwnd, *s, false);
        Click(hwnd, *s);
        return 0;
      }
      break;
    case WM_CHAR:
      if (wParam == ' ') return 0;
      break;
    case BM_CLICK:
      if (::IsWindowEnabled(hwnd) && type != BS_GROUPBOX) Click(hwnd, *s);
      return 0;
    case BM_GETCHECK:
      return static_cast<LRESULT>(s->check);
    case BM_SETCHECK:
      if (IsCheck(type) || IsRadio(type)) {
        UINT check = static_cast<UINT>(wParam);
        if (check > BST_INDETERMINATE || (check == BST_INDETERMINATE && type != BS_3STATE && type != BS_AUTO3STATE))
          check = BST_CHECKED;
        SetCheck(hwnd, *s, check);
      }
      return 0;
    case BM_GETSTATE:
      return static_cast<LRESULT>(s->check | (s->pressed ? BST_PUSHED : 0) | (s->focus ? BST_FOCUS : 0));
    case BM_SETSTATE:
      SetPressed(hwnd, *s, wParam != 0);
      return 0;
    case BM_SETSTYLE: {
      const DWORD style = (ControlStyle(hwnd) & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
      ::SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(style));
      if (LOWORD(lParam)) Redraw(hwnd);
      return 0;
    }
    default:
      break;
  }
  return ::DefWindowProc(hwnd, msg, wParam, lParam);
}
