#include "platform/controls/combo_box.h"

#include <algorithm>
#include <string>

#include "platform/controls/control_colors.h"
#include "platform/controls/control_state.h"
#include "platform/controls/dialog.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/region.h"
#include "platform/gdi/text.h"
#include "platform/win/classic_painter.h"
#include "platform/win/focus.h"
#include "platform/win/keyboard.h"
#include "platform/win/painting.h"
#include "platform/win/system_metrics.h"
#include "platform/win/virtual_keys.h"

namespace {

constexpr int kEditId = 1001;
constexpr int kListId = 1000;
// Sent by the drop-down list to its combo: close up, wParam true to keep
// the item chosen.
constexpr UINT kCloseUp = WM_USER + 0x7E01;
// The combo a drop-down list belongs to. The list is a top-level popup, so
// its owner, which GetParent gives, is the combo's top-level window.
constexpr const char* kComboOfList = "ComboOfList";

struct ComboState {
  HWND edit = nullptr;
  HWND list = nullptr;
  bool dropped = false;
  bool focus = false;
  int droppedHeight = 100;  // the whole height the template gave, list included
  int selectionWhenDropped = -1;
  HFONT font = nullptr;
};

DWORD Kind(HWND hwnd) { return ControlStyle(hwnd) & CBS_TYPEMASK; }

int FieldHeight(HWND hwnd, const ComboState& s) {
  HDC dc = ::GetDC(hwnd);
  HGDIOBJ old = ::SelectObject(dc, ToGdiObject(s.font ? s.font : reinterpret_cast<HFONT>(::GetStockObject(ANSI_VAR_FONT))));
  TEXTMETRIC tm;
  ::GetTextMetrics(dc, &tm);
  ::SelectObject(dc, old);
  ::ReleaseDC(hwnd, dc);
  return tm.tmHeight + 8;
}

int ButtonWidth() { return ::GetSystemMetrics(SM_CXVSCROLL); }

LRESULT List(const ComboState& s, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) {
  return ::SendMessage(s.list, msg, wParam, lParam);
}

std::string ItemText(const ComboState& s, int index) {
  return GetItemTextString(s.list, LB_GETTEXTLEN, LB_GETTEXT, index);
}

// The field shows the chosen item.
void ShowSelection(HWND hwnd, ComboState& s) {
  const int index = static_cast<int>(List(s, LB_GETCURSEL));
  if (s.edit) {
    ::SetWindowText(s.edit, index >= 0 ? ItemText(s, index).c_str() : "");
    ::SendMessage(s.edit, EM_SETSEL, 0, -1);
  }
  ::InvalidateRect(hwnd, nullptr, FALSE);
}

void Layout(HWND hwnd, ComboState& s) {
  RECT client;
  ::GetClientRect(hwnd, &client);
  const int field = FieldHeight(hwnd, s);
  if (Kind(hwnd) == CBS_SIMPLE) {
    if (s.edit) ::MoveWindow(s.edit, 0, 0, client.right, field, TRUE);
    ::MoveWindow(s.list, 0, field, client.right, std::max(0, static_cast<int>(client.bottom) - field), TRUE);
    return;
  }
  if (s.edit) ::MoveWindow(s.edit, 2, 2, client.right - ButtonWidth() - 4, field - 4, TRUE);
}

void DropDown(HWND hwnd, ComboState& s, bool drop) {
  if (Kind(hwnd) == CBS_SIMPLE || s.dropped == drop) return;
  if (drop) {
    NotifyParent(hwnd, CBN_DROPDOWN);
    RECT window;
    ::GetWindowRect(hwnd, &window);
    const int height = std::max(FieldHeight(hwnd, s), s.droppedHeight - FieldHeight(hwnd, s));
    ::SetWindowPos(s.list, HWND_TOP, window.left, window.bottom, window.right - window.left, height,
                   SWP_SHOWWINDOW | SWP_NOACTIVATE);
    s.selectionWhenDropped = static_cast<int>(List(s, LB_GETCURSEL));
    s.dropped = true;
  } else {
    s.dropped = false;
    ::ShowWindow(s.list, SW_HIDE);
    NotifyParent(hwnd, CBN_CLOSEUP);
  }
  ::InvalidateRect(hwnd, nullptr, FALSE);
}

void ChooseByKey(HWND hwnd, ComboState& s, int step) {
  const int count = static_cast<int>(List(s, LB_GETCOUNT));
  if (count == 0) return;
  const int current = static_cast<int>(List(s, LB_GETCURSEL));
  const int target = std::clamp(current < 0 ? 0 : current + step, 0, count - 1);
  if (target == current) return;
  List(s, LB_SETCURSEL, static_cast<WPARAM>(target));
  ShowSelection(hwnd, s);
  NotifyParent(hwnd, CBN_SELCHANGE);
}

void Paint(HWND hwnd, HDC dc, ComboState& s) {
  RECT client;
  ::GetClientRect(hwnd, &client);
  if (Kind(hwnd) == CBS_SIMPLE) return;
  const int field = FieldHeight(hwnd, s);
  RECT box{client.left, client.top, client.right, client.top + field};
  const bool enabled = ::IsWindowEnabled(hwnd) != 0;
  RECT inside = DrawBevel(dc, box, Bevel::Field);
  const UINT code = Kind(hwnd) == CBS_DROPDOWNLIST ? CTLCOLOR_LISTBOX : CTLCOLOR_EDIT;
  HBRUSH background = RequestControlColors(hwnd, dc, code);
  ::FillRect(dc, &inside, background);
  RECT button{inside.right - ButtonWidth(), inside.top, inside.right, inside.bottom};
  DrawArrowButton(dc, button, ArrowDirection::Down, s.dropped, enabled);
  if (Kind(hwnd) != CBS_DROPDOWNLIST) return;
  const int index = static_cast<int>(List(s, LB_GETCURSEL));
  RECT text{inside.left + 1, inside.top + 1, button.left - 1, inside.bottom - 1};
  HGDIOBJ oldFont = ::SelectObject(dc, ToGdiObject(s.font ? s.font : reinterpret_cast<HFONT>(::GetStockObject(ANSI_VAR_FONT))));
  if (s.focus && !s.dropped) {
    ::FillRect(dc, &text, ::GetSysColorBrush(COLOR_HIGHLIGHT));
    ::SetTextColor(dc, ::GetSysColor(COLOR_HIGHLIGHTTEXT));
  }
  if (index >= 0) {
    const std::string label = ItemText(s, index);
    RECT r{text.left + 2, text.top, text.right, text.bottom};
    ::SetBkMode(dc, TRANSPARENT);
    if (!enabled) ::SetTextColor(dc, ::GetSysColor(COLOR_GRAYTEXT));
    ::DrawText(dc, label.c_str(), static_cast<int>(label.size()), &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  if (s.focus && !s.dropped) DrawFocusRing(dc, text);
  ::SelectObject(dc, oldFont);
}

LRESULT ListMessage(UINT msg) {
  switch (msg) {
    case CB_ADDSTRING: return LB_ADDSTRING;
    case CB_INSERTSTRING: return LB_INSERTSTRING;
    case CB_DELETESTRING: return LB_DELETESTRING;
    case CB_GETCOUNT: return LB_GETCOUNT;
    case CB_GETCURSEL: return LB_GETCURSEL;
    case CB_GETLBTEXT: return LB_GETTEXT;
    case CB_GETLBTEXTLEN: return LB_GETTEXTLEN;
    case CB_FINDSTRING: return LB_FINDSTRING;
    case CB_FINDSTRINGEXACT: return LB_FINDSTRINGEXACT;
    case CB_GETITEMDATA: return LB_GETITEMDATA;
    case CB_SETITEMDATA: return LB_SETITEMDATA;
    case CB_GETITEMHEIGHT: return LB_GETITEMHEIGHT;
    case CB_SETITEMHEIGHT: return LB_SETITEMHEIGHT;
    default: return 0;
  }
}

}  // namespace

LRESULT ComboBoxWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  ComboState* s = TrackControlState<ComboState>(hwnd, msg);
  if (s == nullptr) return ::DefWindowProc(hwnd, msg, wParam, lParam);
  if (const LRESULT forwarded = ListMessage(msg); forwarded != 0 && s->list) {
    const LRESULT r = List(*s, static_cast<UINT>(forwarded), wParam, lParam);
    if (msg == CB_RESETCONTENT || msg == CB_DELETESTRING) ShowSelection(hwnd, *s);
    return r;
  }
  switch (msg) {
    case WM_CREATE: {
      const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
      const DWORD style = ControlStyle(hwnd);
      // Scroll-bar styles are the list's, not the field's.
      if (style & (WS_VSCROLL | WS_HSCROLL)) {
        ::SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(style & ~(WS_VSCROLL | WS_HSCROLL)));
        ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
      }
      s->droppedHeight = cs->cy;
      DWORD listStyle = WS_VSCROLL | LBS_NOTIFY | WS_BORDER;
      if (style & CBS_SORT) listStyle |= LBS_SORT;
      if (style & CBS_OWNERDRAWFIXED) listStyle |= LBS_OWNERDRAWFIXED;
      if (style & CBS_HASSTRINGS) listStyle |= LBS_HASSTRINGS;
      if (Kind(hwnd) == CBS_SIMPLE) {
        s->list = ::CreateWindowEx(0, "ListBox", "", WS_CHILD | WS_VISIBLE | listStyle, 0, 0, 0, 0, hwnd,
                                   reinterpret_cast<HMENU>(static_cast<std::intptr_t>(kListId)), nullptr, nullptr);
      } else {
        // The list tells its combo itself: a list's own notices would go to
        // the top-level owner.
        s->list = ::CreateWindowEx(0, kComboListClassName, "", WS_POPUP | (listStyle & ~LBS_NOTIFY), 0, 0, 0, 0,
                                   hwnd, nullptr, nullptr, nullptr);
        ::SetProp(s->list, kComboOfList, reinterpret_cast<HANDLE>(hwnd));
      }
      if (Kind(hwnd) != CBS_DROPDOWNLIST) {
        DWORD editStyle = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
        if (style & CBS_UPPERCASE) editStyle |= ES_UPPERCASE;
        if (style & CBS_LOWERCASE) editStyle |= ES_LOWERCASE;
        s->edit = ::CreateWindowEx(0, "Edit", cs->lpszName ? cs->lpszName : "", editStyle, 0, 0, 0, 0, hwnd,
                                   reinterpret_cast<HMENU>(static_cast<std::intptr_t>(kEditId)), nullptr, nullptr);
      }
      if (Kind(hwnd) != CBS_SIMPLE)
        ::SetWindowPos(hwnd, nullptr, 0, 0, cs->cx, FieldHeight(hwnd, *s), SWP_NOMOVE | SWP_NOZORDER);
      Layout(hwnd, *s);
      return 0;
    }
    case WM_DESTROY:
      if (s->list && ::IsWindow(s->list) && Kind(hwnd) != CBS_SIMPLE) ::DestroyWindow(s->list);
      return 0;
    case WM_SIZE:
      Layout(hwnd, *s);
      return 0;
    case WM_PAINT:
      return PaintControl(hwnd, [&](HDC dc) { Paint(hwnd, dc, *s); });
    case WM_ERASEBKGND:
      return 1;
    case WM_GETDLGCODE: {
      // While the list is down, Enter and Escape close it instead of the dialog.
      const MSG* m = reinterpret_cast<const MSG*>(lParam);
      const bool closing = s->dropped && m && m->message == WM_KEYDOWN && (m->wParam == VK_RETURN || m->wParam == VK_ESCAPE);
      return DLGC_WANTARROWS | DLGC_WANTCHARS | (closing ? DLGC_WANTALLKEYS : 0);
    }
    case WM_SETFONT:
      s->font = reinterpret_cast<HFONT>(wParam);
      if (s->edit) ::SendMessage(s->edit, WM_SETFONT, wParam, lParam);
      ::SendMessage(s->list, WM_SETFONT, wParam, lParam);
      if (Kind(hwnd) != CBS_SIMPLE) {
        RECT window;
        ::GetWindowRect(hwnd, &window);
        ::SetWindowPos(hwnd, nullptr, 0, 0, window.right - window.left, FieldHeight(hwnd, *s), SWP_NOMOVE | SWP_NOZORDER);
      }
      Layout(hwnd, *s);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s->font);
    case WM_SETFOCUS:
      s->focus = true;
      if (s->edit) ::SetFocus(s->edit);
      ::InvalidateRect(hwnd, nullptr, FALSE);
      NotifyParent(hwnd, CBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS: {
      HWND to = reinterpret_cast<HWND>(wParam);
      if (to == s->edit || to == s->list) return 0;
      if (s->dropped) ::SendMessage(hwnd, kCloseUp, TRUE, 0);
      s->focus = false;
      ::InvalidateRect(hwnd, nullptr, FALSE);
      NotifyParent(hwnd, CBN_KILLFOCUS);
      return 0;
    }
    case WM_SETTEXT:
      if (s->edit) return ::SendMessage(s->edit, WM_SETTEXT, wParam, lParam);
      {
        const LRESULT i = List(*s, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), lParam);
        List(*s, LB_SETCURSEL, static_cast<WPARAM>(i));
        ShowSelection(hwnd, *s);
        return i >= 0;
      }
    case WM_GETTEXT:
      if (s->edit) return ::SendMessage(s->edit, WM_GETTEXT, wParam, lParam);
      {
        const std::string text = ItemText(*s, static_cast<int>(List(*s, LB_GETCURSEL)));
        if (wParam == 0) return 0;
        const std::size_t n = std::min(text.size(), static_cast<std::size_t>(wParam) - 1);
        text.copy(reinterpret_cast<char*>(lParam), n);
        reinterpret_cast<char*>(lParam)[n] = '\0';
        return static_cast<LRESULT>(n);
      }
    case WM_GETTEXTLENGTH:
      if (s->edit) return ::SendMessage(s->edit, WM_GETTEXTLENGTH, 0, 0);
      return static_cast<LRESULT>(ItemText(*s, static_cast<int>(List(*s, LB_GETCURSEL))).size());
    case WM_ENABLE:
      if (s->edit) ::EnableWindow(s->edit, wParam != 0);
      ::InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_LBUTTONDOWN:
      ::SetFocus(hwnd);
      DropDown(hwnd, *s, !s->dropped);
      return 0;
    case WM_KEYDOWN:
      // The combo keeps the focus while its list is down and steers it.
      if (wParam == VK_F4 && s->dropped) ::SendMessage(hwnd, kCloseUp, TRUE, 0);
      else if (wParam == VK_F4) DropDown(hwnd, *s, true);
      else if (wParam == VK_UP) ChooseByKey(hwnd, *s, -1);
      else if (wParam == VK_DOWN) ChooseByKey(hwnd, *s, 1);
      else if (s->dropped && (wParam == VK_RETURN || wParam == VK_ESCAPE))
        ::SendMessage(hwnd, kCloseUp, wParam == VK_RETURN, 0);
      return 0;
    case WM_SYSKEYDOWN:
      if (wParam == VK_DOWN || wParam == VK_UP) {
        if (s->dropped) ::SendMessage(hwnd, kCloseUp, TRUE, 0);
        else DropDown(hwnd, *s, true);
        return 0;
      }
      break;
    case WM_CHAR: {
      if (s->edit || wParam < 32) return 0;
      const char prefix[2] = {static_cast<char>(wParam), 0};
      const LRESULT i = List(*s, LB_FINDSTRING, static_cast<WPARAM>(List(*s, LB_GETCURSEL)), reinterpret_cast<LPARAM>(prefix));
      if (i >= 0 && i != List(*s, LB_GETCURSEL)) {
        List(*s, LB_SETCURSEL, static_cast<WPARAM>(i));
        ShowSelection(hwnd, *s);
        NotifyParent(hwnd, CBN_SELCHANGE);
      }
      return 0;
    }
    case WM_COMMAND: {
      HWND from = reinterpret_cast<HWND>(lParam);
      const WORD code = HIWORD(wParam);
      if (from == s->edit) {
        if (code == EN_CHANGE) NotifyParent(hwnd, CBN_EDITCHANGE);
        if (code == EN_UPDATE) NotifyParent(hwnd, CBN_EDITUPDATE);
        if (code == EN_KILLFOCUS && ::GetFocus() != hwnd && ::GetFocus() != s->list) {
          s->focus = false;
          NotifyParent(hwnd, CBN_KILLFOCUS);
        }
      } else if (from == s->list) {
        if (code == LBN_SELCHANGE) {
          ShowSelection(hwnd, *s);
          NotifyParent(hwnd, CBN_SELCHANGE);
        }
        if (code == LBN_DBLCLK) NotifyParent(hwnd, CBN_DBLCLK);
      }
      return 0;
    }
    case kCloseUp:
      if (!s->dropped) return 0;
      if (!wParam && s->selectionWhenDropped != List(*s, LB_GETCURSEL)) {
        List(*s, LB_SETCURSEL, static_cast<WPARAM>(s->selectionWhenDropped));
        ShowSelection(hwnd, *s);
        NotifyParent(hwnd, CBN_SELCHANGE);
      }
      NotifyParent(hwnd, wParam ? CBN_SELENDOK : CBN_SELENDCANCEL);
      DropDown(hwnd, *s, false);
      return 0;
    case CB_SETCURSEL: {
      const LRESULT r = List(*s, LB_SETCURSEL, wParam);
      ShowSelection(hwnd, *s);
      return r;
    }
    case CB_SELECTSTRING: {
      const LRESULT r = List(*s, LB_SELECTSTRING, wParam, lParam);
      if (r >= 0) ShowSelection(hwnd, *s);
      return r;
    }
    case CB_RESETCONTENT:
      List(*s, LB_RESETCONTENT);
      ShowSelection(hwnd, *s);
      return CB_OKAY;
    case CB_SHOWDROPDOWN:
      DropDown(hwnd, *s, wParam != 0);
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return s->dropped;
    case CB_LIMITTEXT:
      return s->edit ? ::SendMessage(s->edit, EM_LIMITTEXT, wParam, 0) : CB_ERR;
    case CB_GETEDITSEL:
      return s->edit ? ::SendMessage(s->edit, EM_GETSEL, wParam, lParam) : CB_ERR;
    case CB_SETEDITSEL:
      return s->edit ? ::SendMessage(s->edit, EM_SETSEL, static_cast<WPARAM>(static_cast<SHORT>(LOWORD(lParam))),
                                     static_cast<SHORT>(HIWORD(lParam)))
                     : CB_ERR;
    default:
      break;
  }
  return ::DefWindowProc(hwnd, msg, wParam, lParam);
}

// The dropped list follows the mouse while the button is held and closes
// when it is released. It never takes the focus: the combo keeps it, so
// that Enter and Escape still reach the combo.
LRESULT ComboListWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const HWND combo = reinterpret_cast<HWND>(::GetProp(hwnd, kComboOfList));
  const auto chooseAt = [&](int y) {
    const LRESULT height = ::SendMessage(hwnd, LB_GETITEMHEIGHT, 0, 0);
    const LRESULT count = ::SendMessage(hwnd, LB_GETCOUNT, 0, 0);
    if (height <= 0 || y < 0) return;
    const LRESULT item = ::SendMessage(hwnd, LB_GETTOPINDEX, 0, 0) + y / height;
    if (item >= count || item == ::SendMessage(hwnd, LB_GETCURSEL, 0, 0)) return;
    ::SendMessage(hwnd, LB_SETCURSEL, static_cast<WPARAM>(item), 0);
    if (combo) ::SendMessage(combo, WM_COMMAND, MAKEWPARAM(kListId, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hwnd));
  };
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      chooseAt(GET_Y_LPARAM(lParam));
      ::SetCapture(hwnd);
      return 0;
    case WM_MOUSEMOVE:
      if (::GetCapture() == hwnd) chooseAt(GET_Y_LPARAM(lParam));
      return 0;
    case WM_LBUTTONUP:
      if (::GetCapture() != hwnd) return 0;
      ::ReleaseCapture();
      if (combo) ::PostMessage(combo, kCloseUp, TRUE, 0);
      return 0;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_NCDESTROY:
      ::RemoveProp(hwnd, kComboOfList);
      break;
    default:
      break;
  }
  return ListBoxWindowProc(hwnd, msg, wParam, lParam);
}
