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

int ButtonWidth() { return ::GetSystemMetrics(SM_CXVSCROLL); }

// The list-box message a combo-box message is passed on as; 0 for those the
// combo answers itself.
UINT ListMessage(UINT msg) {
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

class TComboBoxControl {
 public:
  explicit TComboBoxControl(HWND hwnd) : hwnd_(hwnd) {}
  LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);

 private:
  DWORD Kind() const { return ControlStyle(hwnd_) & CBS_TYPEMASK; }
  HFONT Font() const { return font_ ? font_ : reinterpret_cast<HFONT>(::GetStockObject(ANSI_VAR_FONT)); }
  LRESULT List(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const { return ::SendMessage(list_, msg, wParam, lParam); }
  int ListSelection() const { return static_cast<int>(List(LB_GETCURSEL)); }
  std::string ItemText(int index) const { return GetItemTextString(list_, LB_GETTEXTLEN, LB_GETTEXT, index); }
  void Redraw() { ::InvalidateRect(hwnd_, nullptr, FALSE); }

  int FieldHeight() const;
  void ShowSelection();
  void Layout();
  void DropDown(bool drop);
  void ChooseByKey(int step);
  void Paint(HDC dc);

  LRESULT OnCreate(const CREATESTRUCT* cs);
  LRESULT OnDestroy();
  LRESULT OnGetDlgCode(const MSG* m) const;
  LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetFocus();
  LRESULT OnKillFocus(HWND to);
  LRESULT OnSetText(LPARAM text);
  LRESULT OnGetText(WPARAM room, LPARAM buffer);
  LRESULT OnGetTextLength();
  LRESULT OnEnable(bool enable);
  LRESULT OnButtonDown();
  LRESULT OnKeyDown(WPARAM key);
  LRESULT OnSysKeyDown(WPARAM key, LPARAM lParam);
  LRESULT OnChar(WPARAM ch);
  LRESULT OnCommand(HWND from, WORD code);
  LRESULT OnCloseUp(bool keep);
  LRESULT OnSetCurSel(WPARAM index);
  LRESULT OnSelectString(WPARAM after, LPARAM text);
  LRESULT OnResetContent();
  LRESULT OnForwarded(UINT msg, UINT listMsg, WPARAM wParam, LPARAM lParam);
  LRESULT ToEdit(UINT msg, WPARAM wParam, LPARAM lParam) const {
    return edit_ ? ::SendMessage(edit_, msg, wParam, lParam) : CB_ERR;
  }

  HWND hwnd_;
  HWND edit_ = nullptr;
  HWND list_ = nullptr;
  bool dropped_ = false;
  bool focus_ = false;
  int droppedHeight_ = 100;  // the whole height the template gave, list included
  int selectionWhenDropped_ = -1;
  HFONT font_ = nullptr;
};

LRESULT TComboBoxControl::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (const UINT listMsg = ListMessage(msg); listMsg != 0 && list_) return OnForwarded(msg, listMsg, wParam, lParam);
  switch (msg) {
    case WM_CREATE: return OnCreate(reinterpret_cast<const CREATESTRUCT*>(lParam));
    case WM_DESTROY: return OnDestroy();
    case WM_SIZE: Layout(); return 0;
    case WM_PAINT: return PaintControl(hwnd_, [&](HDC dc) { Paint(dc); });
    case WM_ERASEBKGND: return 1;
    case WM_GETDLGCODE: return OnGetDlgCode(reinterpret_cast<const MSG*>(lParam));
    case WM_SETFONT: return OnSetFont(wParam, lParam);
    case WM_GETFONT: return reinterpret_cast<LRESULT>(font_);
    case WM_SETFOCUS: return OnSetFocus();
    case WM_KILLFOCUS: return OnKillFocus(reinterpret_cast<HWND>(wParam));
    case WM_SETTEXT: return edit_ ? ::SendMessage(edit_, msg, wParam, lParam) : OnSetText(lParam);
    case WM_GETTEXT: return edit_ ? ::SendMessage(edit_, msg, wParam, lParam) : OnGetText(wParam, lParam);
    case WM_GETTEXTLENGTH: return edit_ ? ::SendMessage(edit_, msg, 0, 0) : OnGetTextLength();
    case WM_ENABLE: return OnEnable(wParam != 0);
    case WM_LBUTTONDOWN: return OnButtonDown();
    case WM_KEYDOWN: return OnKeyDown(wParam);
    case WM_SYSKEYDOWN: return OnSysKeyDown(wParam, lParam);
    case WM_CHAR: return OnChar(wParam);
    case WM_COMMAND: return OnCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
    case kCloseUp: return OnCloseUp(wParam != 0);
    case CB_SETCURSEL: return OnSetCurSel(wParam);
    case CB_SELECTSTRING: return OnSelectString(wParam, lParam);
    case CB_RESETCONTENT: return OnResetContent();
    case CB_SHOWDROPDOWN: DropDown(wParam != 0); return TRUE;
    case CB_GETDROPPEDSTATE: return dropped_;
    case CB_LIMITTEXT: return ToEdit(EM_LIMITTEXT, wParam, 0);
    case CB_GETEDITSEL: return ToEdit(EM_GETSEL, wParam, lParam);
    case CB_SETEDITSEL:
      return ToEdit(EM_SETSEL, static_cast<WPARAM>(static_cast<SHORT>(LOWORD(lParam))), static_cast<SHORT>(HIWORD(lParam)));
    default: return ::DefWindowProc(hwnd_, msg, wParam, lParam);
  }
}

int TComboBoxControl::FieldHeight() const {
  HDC dc = ::GetDC(hwnd_);
  HGDIOBJ old = ::SelectObject(dc, ToGdiObject(Font()));
  TEXTMETRIC tm;
  ::GetTextMetrics(dc, &tm);
  ::SelectObject(dc, old);
  ::ReleaseDC(hwnd_, dc);
  return tm.tmHeight + 8;
}

// The field shows the chosen item.
void TComboBoxControl::ShowSelection() {
  const int index = ListSelection();
  if (edit_) {
    ::SetWindowText(edit_, index >= 0 ? ItemText(index).c_str() : "");
    ::SendMessage(edit_, EM_SETSEL, 0, -1);
  }
  Redraw();
}

void TComboBoxControl::Layout() {
  RECT client;
  ::GetClientRect(hwnd_, &client);
  const int field = FieldHeight();
  if (Kind() == CBS_SIMPLE) {
    if (edit_) ::MoveWindow(edit_, 0, 0, client.right, field, TRUE);
    ::MoveWindow(list_, 0, field, client.right, std::max(0, static_cast<int>(client.bottom) - field), TRUE);
    return;
  }
  if (edit_) ::MoveWindow(edit_, 2, 2, client.right - ButtonWidth() - 4, field - 4, TRUE);
}

void TComboBoxControl::DropDown(bool drop) {
  if (Kind() == CBS_SIMPLE || dropped_ == drop) return;
  if (drop) {
    NotifyParent(hwnd_, CBN_DROPDOWN);
    RECT window;
    ::GetWindowRect(hwnd_, &window);
    const int height = std::max(FieldHeight(), droppedHeight_ - FieldHeight());
    ::SetWindowPos(list_, HWND_TOP, window.left, window.bottom, window.right - window.left, height,
                   SWP_SHOWWINDOW | SWP_NOACTIVATE);
    selectionWhenDropped_ = ListSelection();
    dropped_ = true;
  } else {
    dropped_ = false;
    ::ShowWindow(list_, SW_HIDE);
    NotifyParent(hwnd_, CBN_CLOSEUP);
  }
  Redraw();
}

void TComboBoxControl::ChooseByKey(int step) {
  const int count = static_cast<int>(List(LB_GETCOUNT));
  if (count == 0) return;
  const int current = ListSelection();
  const int target = std::clamp(current < 0 ? 0 : current + step, 0, count - 1);
  if (target == current) return;
  List(LB_SETCURSEL, static_cast<WPARAM>(target));
  ShowSelection();
  NotifyParent(hwnd_, CBN_SELCHANGE);
}

void TComboBoxControl::Paint(HDC dc) {
  RECT client;
  ::GetClientRect(hwnd_, &client);
  if (Kind() == CBS_SIMPLE) return;
  const int field = FieldHeight();
  RECT box{client.left, client.top, client.right, client.top + field};
  const bool enabled = ::IsWindowEnabled(hwnd_) != 0;
  RECT inside = DrawBevel(dc, box, Bevel::Field);
  const UINT code = Kind() == CBS_DROPDOWNLIST ? CTLCOLOR_LISTBOX : CTLCOLOR_EDIT;
  HBRUSH background = RequestControlColors(hwnd_, dc, code);
  ::FillRect(dc, &inside, background);
  RECT button{inside.right - ButtonWidth(), inside.top, inside.right, inside.bottom};
  DrawArrowButton(dc, button, ArrowDirection::Down, dropped_, enabled);
  if (Kind() != CBS_DROPDOWNLIST) return;
  const int index = ListSelection();
  RECT text{inside.left + 1, inside.top + 1, button.left - 1, inside.bottom - 1};
  HGDIOBJ oldFont = ::SelectObject(dc, ToGdiObject(Font()));
  if (focus_ && !dropped_) {
    ::FillRect(dc, &text, ::GetSysColorBrush(COLOR_HIGHLIGHT));
    ::SetTextColor(dc, ::GetSysColor(COLOR_HIGHLIGHTTEXT));
  }
  if (index >= 0) {
    const std::string label = ItemText(index);
    RECT r{text.left + 2, text.top, text.right, text.bottom};
    ::SetBkMode(dc, TRANSPARENT);
    if (!enabled) ::SetTextColor(dc, ::GetSysColor(COLOR_GRAYTEXT));
    ::DrawText(dc, label.c_str(), static_cast<int>(label.size()), &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  if (focus_ && !dropped_) DrawFocusRing(dc, text);
  ::SelectObject(dc, oldFont);
}

LRESULT TComboBoxControl::OnCreate(const CREATESTRUCT* cs) {
  const DWORD style = ControlStyle(hwnd_);
  // Scroll-bar styles are the list's, not the field's.
  if (style & (WS_VSCROLL | WS_HSCROLL)) {
    ::SetWindowLong(hwnd_, GWL_STYLE, static_cast<LONG>(style & ~(WS_VSCROLL | WS_HSCROLL)));
    ::SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  }
  droppedHeight_ = cs->cy;
  DWORD listStyle = WS_VSCROLL | LBS_NOTIFY | WS_BORDER;
  if (style & CBS_SORT) listStyle |= LBS_SORT;
  if (style & CBS_OWNERDRAWFIXED) listStyle |= LBS_OWNERDRAWFIXED;
  if (style & CBS_HASSTRINGS) listStyle |= LBS_HASSTRINGS;
  if (Kind() == CBS_SIMPLE) {
    list_ = ::CreateWindowEx(0, "ListBox", "", WS_CHILD | WS_VISIBLE | listStyle, 0, 0, 0, 0, hwnd_,
                             reinterpret_cast<HMENU>(static_cast<std::intptr_t>(kListId)), nullptr, nullptr);
  } else {
    // The list tells its combo itself: a list's own notices would go to
    // the top-level owner.
    list_ = ::CreateWindowEx(0, kComboListClassName, "", WS_POPUP | (listStyle & ~LBS_NOTIFY), 0, 0, 0, 0,
                             hwnd_, nullptr, nullptr, nullptr);
    ::SetProp(list_, kComboOfList, reinterpret_cast<HANDLE>(hwnd_));
  }
  if (Kind() != CBS_DROPDOWNLIST) {
    DWORD editStyle = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
    if (style & CBS_UPPERCASE) editStyle |= ES_UPPERCASE;
    if (style & CBS_LOWERCASE) editStyle |= ES_LOWERCASE;
    edit_ = ::CreateWindowEx(0, "Edit", cs->lpszName ? cs->lpszName : "", editStyle, 0, 0, 0, 0, hwnd_,
                             reinterpret_cast<HMENU>(static_cast<std::intptr_t>(kEditId)), nullptr, nullptr);
  }
  if (Kind() != CBS_SIMPLE) ::SetWindowPos(hwnd_, nullptr, 0, 0, cs->cx, FieldHeight(), SWP_NOMOVE | SWP_NOZORDER);
  Layout();
  return 0;
}

// The drop-down list is a popup, not a child: it goes with its combo.
LRESULT TComboBoxControl::OnDestroy() {
  if (list_ && ::IsWindow(list_) && Kind() != CBS_SIMPLE) ::DestroyWindow(list_);
  return 0;
}

// While the list is down, Enter and Escape close it instead of the dialog.
LRESULT TComboBoxControl::OnGetDlgCode(const MSG* m) const {
  const bool closing = dropped_ && m && m->message == WM_KEYDOWN && (m->wParam == VK_RETURN || m->wParam == VK_ESCAPE);
  return DLGC_WANTARROWS | DLGC_WANTCHARS | (closing ? DLGC_WANTALLKEYS : 0);
}

LRESULT TComboBoxControl::OnSetFont(WPARAM wParam, LPARAM lParam) {
  font_ = reinterpret_cast<HFONT>(wParam);
  if (edit_) ::SendMessage(edit_, WM_SETFONT, wParam, lParam);
  ::SendMessage(list_, WM_SETFONT, wParam, lParam);
  if (Kind() != CBS_SIMPLE) {
    RECT window;
    ::GetWindowRect(hwnd_, &window);
    ::SetWindowPos(hwnd_, nullptr, 0, 0, window.right - window.left, FieldHeight(), SWP_NOMOVE | SWP_NOZORDER);
  }
  Layout();
  return 0;
}

LRESULT TComboBoxControl::OnSetFocus() {
  focus_ = true;
  if (edit_) ::SetFocus(edit_);
  Redraw();
  NotifyParent(hwnd_, CBN_SETFOCUS);
  return 0;
}

// The focus moving to the combo's own field or list stays within it.
LRESULT TComboBoxControl::OnKillFocus(HWND to) {
  if (to == edit_ || to == list_) return 0;
  if (dropped_) ::SendMessage(hwnd_, kCloseUp, TRUE, 0);
  focus_ = false;
  Redraw();
  NotifyParent(hwnd_, CBN_KILLFOCUS);
  return 0;
}

// Without a field, the text is the chosen item's.
LRESULT TComboBoxControl::OnSetText(LPARAM text) {
  const LRESULT i = List(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), text);
  List(LB_SETCURSEL, static_cast<WPARAM>(i));
  ShowSelection();
  return i >= 0;
}

LRESULT TComboBoxControl::OnGetText(WPARAM room, LPARAM buffer) {
  const std::string text = ItemText(ListSelection());
  if (room == 0) return 0;
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(room) - 1);
  text.copy(reinterpret_cast<char*>(buffer), n);
  reinterpret_cast<char*>(buffer)[n] = '\0';
  return static_cast<LRESULT>(n);
}

LRESULT TComboBoxControl::OnGetTextLength() { return static_cast<LRESULT>(ItemText(ListSelection()).size()); }

LRESULT TComboBoxControl::OnEnable(bool enable) {
  if (edit_) ::EnableWindow(edit_, enable);
  Redraw();
  return 0;
}

LRESULT TComboBoxControl::OnButtonDown() {
  ::SetFocus(hwnd_);
  DropDown(!dropped_);
  return 0;
}

// The combo keeps the focus while its list is down and steers it.
LRESULT TComboBoxControl::OnKeyDown(WPARAM key) {
  if (key == VK_F4 && dropped_) ::SendMessage(hwnd_, kCloseUp, TRUE, 0);
  else if (key == VK_F4) DropDown(true);
  else if (key == VK_UP) ChooseByKey(-1);
  else if (key == VK_DOWN) ChooseByKey(1);
  else if (dropped_ && (key == VK_RETURN || key == VK_ESCAPE)) ::SendMessage(hwnd_, kCloseUp, key == VK_RETURN, 0);
  return 0;
}

LRESULT TComboBoxControl::OnSysKeyDown(WPARAM key, LPARAM lParam) {
  if (key != VK_DOWN && key != VK_UP) return ::DefWindowProc(hwnd_, WM_SYSKEYDOWN, key, lParam);
  if (dropped_) ::SendMessage(hwnd_, kCloseUp, TRUE, 0);
  else DropDown(true);
  return 0;
}

// Without a field, a letter chooses the next item starting with it.
LRESULT TComboBoxControl::OnChar(WPARAM ch) {
  if (edit_ || ch < 32) return 0;
  const char prefix[2] = {static_cast<char>(ch), 0};
  const LRESULT i = List(LB_FINDSTRING, static_cast<WPARAM>(List(LB_GETCURSEL)), reinterpret_cast<LPARAM>(prefix));
  if (i >= 0 && i != List(LB_GETCURSEL)) {
    List(LB_SETCURSEL, static_cast<WPARAM>(i));
    ShowSelection();
    NotifyParent(hwnd_, CBN_SELCHANGE);
  }
  return 0;
}

// The field's and the list's notices, told on to the parent as the combo's.
LRESULT TComboBoxControl::OnCommand(HWND from, WORD code) {
  if (from == edit_) {
    if (code == EN_CHANGE) NotifyParent(hwnd_, CBN_EDITCHANGE);
    if (code == EN_UPDATE) NotifyParent(hwnd_, CBN_EDITUPDATE);
    if (code == EN_KILLFOCUS && ::GetFocus() != hwnd_ && ::GetFocus() != list_) {
      focus_ = false;
      NotifyParent(hwnd_, CBN_KILLFOCUS);
    }
  } else if (from == list_) {
    if (code == LBN_SELCHANGE) {
      ShowSelection();
      NotifyParent(hwnd_, CBN_SELCHANGE);
    }
    if (code == LBN_DBLCLK) NotifyParent(hwnd_, CBN_DBLCLK);
  }
  return 0;
}

// Closing without keeping the choice puts back the item chosen before.
LRESULT TComboBoxControl::OnCloseUp(bool keep) {
  if (!dropped_) return 0;
  if (!keep && selectionWhenDropped_ != List(LB_GETCURSEL)) {
    List(LB_SETCURSEL, static_cast<WPARAM>(selectionWhenDropped_));
    ShowSelection();
    NotifyParent(hwnd_, CBN_SELCHANGE);
  }
  NotifyParent(hwnd_, keep ? CBN_SELENDOK : CBN_SELENDCANCEL);
  DropDown(false);
  return 0;
}

LRESULT TComboBoxControl::OnSetCurSel(WPARAM index) {
  const LRESULT r = List(LB_SETCURSEL, index);
  ShowSelection();
  return r;
}

LRESULT TComboBoxControl::OnSelectString(WPARAM after, LPARAM text) {
  const LRESULT r = List(LB_SELECTSTRING, after, text);
  if (r >= 0) ShowSelection();
  return r;
}

LRESULT TComboBoxControl::OnResetContent() {
  List(LB_RESETCONTENT);
  ShowSelection();
  return CB_OKAY;
}

LRESULT TComboBoxControl::OnForwarded(UINT msg, UINT listMsg, WPARAM wParam, LPARAM lParam) {
  const LRESULT r = List(listMsg, wParam, lParam);
  if (msg == CB_DELETESTRING) ShowSelection();
  return r;
}

}  // namespace

LRESULT ComboBoxWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ControlWindowProc<TComboBoxControl>(hwnd, msg, wParam, lParam);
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
