#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/controls/button.h"
#include "platform/controls/control_classes.h"
#include "platform/controls/dialog.h"
#include "platform/controls/edit.h"
#include "platform/controls/message_box.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/region.h"
#include "platform/gdi/text.h"
#include "platform/resources/resource_name.h"
#include "platform/resources/resource_registry.h"
#include "platform/system/character_sets.h"
#include "platform/win/classic_painter.h"
#include "platform/win/focus.h"
#include "platform/win/keyboard.h"
#include "platform/win/message_beep.h"
#include "platform/win/message_queue.h"
#include "platform/win/painting.h"
#include "platform/win/system_colors.h"
#include "platform/win/system_metrics.h"
#include "platform/win/virtual_keys.h"
#include "platform/win/window.h"

namespace {

constexpr const char* kResourceNameProperty = "DialogResourceName";

struct DialogState {
  DLGPROC proc = nullptr;
  std::string templateName;
  HFONT font = nullptr;
  bool ownsFont = false;
  SIZE baseUnits{4, 8};
  std::vector<HWND> controls;  // in template order: the tab order
  int defaultId = IDOK;
  bool modal = false;
  bool ended = false;
  INT_PTR result = 0;
  HWND lastFocus = nullptr;
};

std::unordered_map<HWND, DialogState>& States() {
  static std::unordered_map<HWND, DialogState> states;
  return states;
}

DialogState* StateOf(HWND dialog) {
  auto it = States().find(dialog);
  return it == States().end() ? nullptr : &it->second;
}

int Scale(int units, int base, int divisor) {
  const long long v = static_cast<long long>(units) * base;
  return static_cast<int>(v >= 0 ? (v + divisor / 2) / divisor : -((-v + divisor / 2) / divisor));
}

// Base units of a font: the average width of the letters and the height.
SIZE BaseUnitsOf(HFONT font) {
  HDC dc = ::GetDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc, ToGdiObject(font));
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  SIZE extent{};
  ::GetTextExtentPoint32(dc, kLetters, 52, &extent);
  TEXTMETRIC metrics;
  ::GetTextMetrics(dc, &metrics);
  ::SelectObject(dc, old);
  ::ReleaseDC(nullptr, dc);
  SIZE units;
  units.cx = std::max<LONG>(1, (extent.cx / 26 + 1) / 2);
  units.cy = std::max<LONG>(1, metrics.tmHeight);
  return units;
}

bool IsTabCandidate(HWND hwnd) {
  return ::IsWindowVisible(hwnd) && ::IsWindowEnabled(hwnd);
}

std::vector<HWND> ControlsOf(HWND dialog) {
  std::vector<HWND> list;
  if (DialogState* state = StateOf(dialog)) {
    for (HWND h : state->controls)
      if (::IsWindow(h) && ::GetParent(h) == dialog) list.push_back(h);
    // Children added after the template's, in the platform's order.
  }
  for (HWND h = ::GetWindow(dialog, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
    if (std::find(list.begin(), list.end(), h) == list.end()) list.push_back(h);
  return list;
}

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(::GetWindowLong(hwnd, GWL_STYLE)); }

LRESULT DlgCode(HWND control, MSG* msg) {
  return ::SendMessage(control, WM_GETDLGCODE, msg ? msg->wParam : 0, reinterpret_cast<LPARAM>(msg));
}

// The push button that looks like the default: the focused one, else the
// dialog's default id.
void ShowDefaultButton(HWND dialog, HWND focus) {
  DialogState* state = StateOf(dialog);
  const LRESULT focusCode = focus ? DlgCode(focus, nullptr) : 0;
  const bool focusIsPush = (focusCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
  for (HWND h : ControlsOf(dialog)) {
    const LRESULT code = DlgCode(h, nullptr);
    if (!(code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) continue;
    const bool isDefault = focusIsPush ? h == focus : (state && ::GetDlgCtrlID(h) == state->defaultId);
    const bool looksDefault = (code & DLGC_DEFPUSHBUTTON) != 0;
    if (isDefault != looksDefault)
      ::SendMessage(h, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
  }
}

void MoveFocus(HWND dialog, HWND target) {
  if (!target) return;
  ::SetFocus(target);
  if (DlgCode(target, nullptr) & DLGC_HASSETSEL) ::SendMessage(target, EM_SETSEL, 0, -1);
  ShowDefaultButton(dialog, target);
  if (DialogState* state = StateOf(dialog)) state->lastFocus = target;
}

void PressButton(HWND dialog, int id) {
  HWND button = ::GetDlgItem(dialog, id);
  if (button && !::IsWindowEnabled(button)) {
    ::MessageBeep(0);
    return;
  }
  ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                reinterpret_cast<LPARAM>(button));
}

const DialogTemplate* FindTemplate(const char* templateName, HWND owner) {
  const DialogTemplate* t = FindDialogTemplate(templateName);
  if (t == nullptr) {
    const std::string message = ReportMissingResource("dialog", templateName);
    ::MessageBox(owner, message.c_str(), "Resource not found", MB_OK | MB_ICONSTOP);
  }
  return t;
}

HWND CreateFromTemplate(HINSTANCE module, const DialogTemplate* t, const char* templateName, HWND owner,
                        DLGPROC proc, LPARAM init, bool modal) {
  RegisterControlClasses();

  HFONT font = nullptr;
  bool ownsFont = false;
  if (t->font_size > 0) {
    font = ::CreateFont(-Scale(t->font_size, 96, 72), 0, 0, 0, t->font_weight ? t->font_weight : FW_NORMAL,
                        t->font_italic, 0, 0, DEFAULT_CHARSET, 0, 0, 0, VARIABLE_PITCH | FF_SWISS,
                        t->font_face);
    ownsFont = font != nullptr;
  }
  if (font == nullptr) font = reinterpret_cast<HFONT>(::GetStockObject(ANSI_VAR_FONT));
  const SIZE base = BaseUnitsOf(font);

  const DWORD style = t->style & ~WS_VISIBLE;
  RECT rect{Scale(t->x, base.cx, 4), Scale(t->y, base.cy, 8), 0, 0};
  rect.right = rect.left + Scale(t->cx, base.cx, 4);
  rect.bottom = rect.top + Scale(t->cy, base.cy, 8);
  ::AdjustWindowRectEx(&rect, style, FALSE, t->ex_style);
  int x = rect.left, y = rect.top;
  const int w = rect.right - rect.left, h = rect.bottom - rect.top;
  if (!(style & WS_CHILD)) {
    // A top-level dialog is placed in its owner's client coordinates, or
    // centred when it asks for it or has no owner to follow.
    RECT area{};
    if (owner && !(t->style & DS_CENTER)) {
      POINT origin{0, 0};
      ::ClientToScreen(owner, &origin);
      x += origin.x;
      y += origin.y;
    } else {
      if (owner) ::GetWindowRect(::GetAncestorTopLevel(owner), &area);
      else area = RECT{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
      x = area.left + (area.right - area.left - w) / 2;
      y = area.top + (area.bottom - area.top - h) / 2;
    }
    const SIZE screen{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    x = std::clamp(x, 0, std::max(0, static_cast<int>(screen.cx) - w));
    y = std::clamp(y, 0, std::max(0, static_cast<int>(screen.cy) - h));
  }

  const char* className = t->class_name[0] ? t->class_name : kDialogClassName;
  HWND dialog = ::CreateWindowEx(t->ex_style, className, t->caption, style, x, y, w, h, owner, nullptr,
                                 module, nullptr);
  if (dialog == nullptr) {
    if (ownsFont) ::DeleteObject(font);
    std::fprintf(stderr, "Dialog %s: its window could not be created\n",
                 DescribeResourceName(templateName).c_str());
    return nullptr;
  }
  DialogState& state = States()[dialog];
  state.proc = proc;
  state.templateName = IS_INTRESOURCE(templateName) ? DescribeResourceName(templateName) : templateName;
  state.font = font;
  state.ownsFont = ownsFont;
  state.baseUnits = base;
  state.modal = modal;
  ::SetWindowLongPtr(dialog, DWL_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
  // Tests answer a dialog by this name as well as by its caption.
  ::SetProp(dialog, kResourceNameProperty, reinterpret_cast<HANDLE>(const_cast<char*>(state.templateName.c_str())));

  for (int i = 0; i < t->control_count; ++i) {
    const ControlTemplate& c = t->controls[i];
    HWND control = ::CreateWindowEx(c.ex_style, c.class_name, c.text, c.style, Scale(c.x, base.cx, 4),
                                    Scale(c.y, base.cy, 8), Scale(c.cx, base.cx, 4),
                                    Scale(c.cy, base.cy, 8), dialog,
                                    reinterpret_cast<HMENU>(static_cast<std::intptr_t>(c.id)), module,
                                    nullptr);
    if (control == nullptr) {
      std::fprintf(stderr, "Dialog %s: control %d of class \"%s\" could not be created\n",
                   DescribeResourceName(templateName).c_str(), c.id, c.class_name);
      continue;
    }
    ::SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    state.controls.push_back(control);
  }
  for (HWND control : state.controls)
    if ((::SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)) {
      state.defaultId = ::GetDlgCtrlID(control);
      break;
    }

  HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
  const bool setFocus = ::SendMessage(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), init) != 0;
  if (!::IsWindow(dialog)) return nullptr;  // the set-up destroyed it
  if (setFocus) MoveFocus(dialog, GetNextDlgTabItem(dialog, nullptr, FALSE));
  if ((t->style & WS_VISIBLE) || modal) ::ShowWindow(dialog, SW_SHOW);
  return dialog;
}

}  // namespace

HWND CreateDialogParam(HINSTANCE module, const char* templateName, HWND owner, DLGPROC proc,
                       LPARAM init) {
  const DialogTemplate* t = FindTemplate(templateName, owner);
  return t ? CreateFromTemplate(module, t, templateName, owner, proc, init, false) : nullptr;
}

HWND CreateDialog(HINSTANCE module, const char* templateName, HWND owner, DLGPROC proc) {
  return CreateDialogParam(module, templateName, owner, proc, 0);
}

INT_PTR DialogBoxParam(HINSTANCE module, const char* templateName, HWND owner, DLGPROC proc,
                       LPARAM init) {
  const DialogTemplate* t = FindTemplate(templateName, owner);
  return t ? DialogBoxIndirectParam(module, t, owner, proc, init) : -1;
}

INT_PTR DialogBoxIndirectParam(HINSTANCE module, const DialogTemplate* dialogTemplate, HWND owner,
                               DLGPROC proc, LPARAM init) {
  const char* name = dialogTemplate->key.name ? dialogTemplate->key.name : MAKEINTRESOURCE(dialogTemplate->key.id);
  HWND dialog = CreateFromTemplate(module, dialogTemplate, name, owner, proc, init, true);
  if (dialog == nullptr) return -1;
  HWND ownerTop = owner ? ::GetAncestorTopLevel(owner) : nullptr;
  const bool ownerWasEnabled = ownerTop && ::IsWindowEnabled(ownerTop);
  if (ownerWasEnabled) ::EnableWindow(ownerTop, FALSE);

  INT_PTR result = IDCANCEL;
  DialogState* state = StateOf(dialog);
  if (state && !state->ended) {
    ::NotifyModalLoopStarted(dialog);
    MSG msg;
    while ((state = StateOf(dialog)) != nullptr && !state->ended) {
      if (!::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (!::WaitMessage()) {
          std::fprintf(stderr, "Dialog %s waits for input that cannot come: cancelled\n",
                       state->templateName.c_str());
          break;
        }
        continue;
      }
      if (msg.message == WM_QUIT) {
        // The program is ending: the loop that waits for the quit gets it.
        ::PostQuitMessage(static_cast<int>(msg.wParam));
        break;
      }
      if (!::IsDialogMessage(dialog, &msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
      }
    }
  }
  if ((state = StateOf(dialog)) != nullptr && state->ended) result = state->result;
  if (ownerWasEnabled) ::EnableWindow(ownerTop, TRUE);
  if (::IsWindow(dialog)) ::DestroyWindow(dialog);
  if (ownerTop && ::IsWindow(ownerTop)) ::SetActiveWindow(ownerTop);
  return result;
}

INT_PTR DialogBox(HINSTANCE module, const char* templateName, HWND owner, DLGPROC proc) {
  return DialogBoxParam(module, templateName, owner, proc, 0);
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
  DialogState* state = StateOf(dialog);
  if (state == nullptr) return FALSE;
  state->ended = true;
  state->result = result;
  ::ShowWindow(dialog, SW_HIDE);
  return TRUE;
}

LRESULT DefDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  DialogState* state = StateOf(dialog);
  if (state && state->proc) {
    ::SetWindowLongPtr(dialog, DWL_MSGRESULT, 0);
    const INT_PTR handled = state->proc(dialog, msg, wParam, lParam);
    state = StateOf(dialog);
    if (handled) {
      const bool returnsValue = (msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC) ||
                                msg == WM_INITDIALOG || msg == WM_CTLCOLOR;
      return returnsValue ? handled : ::GetWindowLongPtr(dialog, DWL_MSGRESULT);
    }
  }
  switch (msg) {
    case WM_CLOSE:
      PressButton(dialog, IDCANCEL);
      return 0;
    case WM_ERASEBKGND: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      auto brush = reinterpret_cast<HBRUSH>(
          ::SendMessage(dialog, WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(dialog)));
      if (brush == nullptr) brush = ::GetSysColorBrush(COLOR_BTNFACE);
      RECT client;
      ::GetClientRect(dialog, &client);
      ::FillRect(dc, &client, brush);
      return 1;
    }
    case WM_CTLCOLORDLG:
      ::SetBkColor(reinterpret_cast<HDC>(wParam), ::GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
    case WM_SETFONT:
      if (state) state->font = reinterpret_cast<HFONT>(wParam);
      return 0;
    case WM_GETFONT:
      return state ? reinterpret_cast<LRESULT>(state->font) : 0;
    case DM_GETDEFID:
      return state ? MAKELONG(static_cast<WORD>(state->defaultId), DC_HASDEFID) : 0;
    case DM_SETDEFID:
      if (state) state->defaultId = static_cast<int>(wParam);
      ShowDefaultButton(dialog, ::GetFocus());
      return TRUE;
    case WM_SETFOCUS:
      if (state && state->lastFocus && ::IsWindow(state->lastFocus)) ::SetFocus(state->lastFocus);
      else MoveFocus(dialog, GetNextDlgTabItem(dialog, nullptr, FALSE));
      return 0;
    case WM_NCDESTROY: {
      LRESULT r = ::DefWindowProc(dialog, msg, wParam, lParam);
      if (state && state->ownsFont) ::DeleteObject(state->font);
      States().erase(dialog);
      return r;
    }
    default:
      return ::DefWindowProc(dialog, msg, wParam, lParam);
  }
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  std::vector<HWND> list = ControlsOf(dialog);
  if (previous) std::reverse(list.begin(), list.end());
  auto start = std::find(list.begin(), list.end(), control);
  const std::size_t n = list.size();
  const std::size_t from = start == list.end() ? n - 1 : static_cast<std::size_t>(start - list.begin());
  for (std::size_t k = 1; k <= n; ++k) {
    HWND h = list[(from + k) % n];
    if ((StyleOf(h) & WS_TABSTOP) && IsTabCandidate(h)) return h;
  }
  return control;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  const std::vector<HWND> list = ControlsOf(dialog);
  auto at = std::find(list.begin(), list.end(), control);
  if (at == list.end()) return control;
  // The group: from the control with WS_GROUP at or before this one, up to
  // the next control with WS_GROUP.
  std::size_t first = static_cast<std::size_t>(at - list.begin());
  while (first > 0 && !(StyleOf(list[first]) & WS_GROUP)) --first;
  std::size_t last = first + 1;
  while (last < list.size() && !(StyleOf(list[last]) & WS_GROUP)) ++last;
  const std::size_t count = last - first;
  const std::size_t index = static_cast<std::size_t>(at - list.begin()) - first;
  for (std::size_t k = 1; k < count; ++k) {
    const std::size_t i = previous ? (index + count - k) % count : (index + k) % count;
    HWND h = list[first + i];
    if (IsTabCandidate(h)) return h;
  }
  return control;
}

namespace {

// The control whose text marks this letter with '&' ("&Name:"), or null.
HWND ControlWithMnemonic(HWND dialog, char letter) {
  const char wanted = AnsiUpper(letter);
  for (HWND h : ControlsOf(dialog)) {
    if (!IsTabCandidate(h)) continue;
    const std::string text = ::GetWindowTextString(h);
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
      if (text[i] != '&') continue;
      if (text[i + 1] == '&') {
        ++i;
        continue;
      }
      if (AnsiUpper(text[i + 1]) == wanted) return h;
      break;
    }
  }
  return nullptr;
}

// A mnemonic pressed: a button is clicked, a label gives the focus to the
// control after it.
bool GoToMnemonic(HWND dialog, char letter) {
  HWND target = ControlWithMnemonic(dialog, letter);
  if (target == nullptr) return false;
  const LRESULT code = DlgCode(target, nullptr);
  if (code & DLGC_STATIC) {
    const std::vector<HWND> list = ControlsOf(dialog);
    auto at = std::find(list.begin(), list.end(), target);
    for (++at; at != list.end(); ++at)
      if (IsTabCandidate(*at) && !(DlgCode(*at, nullptr) & DLGC_STATIC)) {
        MoveFocus(dialog, *at);
        return true;
      }
    return false;
  }
  MoveFocus(dialog, target);
  if (code & DLGC_BUTTON) ::SendMessage(target, BM_CLICK, 0, 0);
  return true;
}

}  // namespace

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
  if (msg == nullptr || dialog == nullptr || (msg->hwnd != dialog && !::IsChild(dialog, msg->hwnd)))
    return FALSE;
  if (msg->message == WM_KEYDOWN) {
    HWND focus = msg->hwnd;
    const LRESULT code = DlgCode(focus, msg);
    const bool wantsAll = (code & DLGC_WANTALLKEYS) != 0;
    switch (msg->wParam) {
      case VK_TAB:
        if (wantsAll || (code & DLGC_WANTTAB)) break;
        MoveFocus(dialog, GetNextDlgTabItem(dialog, focus, (::GetKeyState(VK_SHIFT) & 0x8000) != 0));
        return TRUE;
      case VK_LEFT:
      case VK_UP:
      case VK_RIGHT:
      case VK_DOWN: {
        if (wantsAll || (code & DLGC_WANTARROWS)) break;
        const bool back = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
        HWND next = GetNextDlgGroupItem(dialog, focus, back);
        MoveFocus(dialog, next);
        if (next != focus && (DlgCode(next, nullptr) & DLGC_RADIOBUTTON) &&
            ((StyleOf(next) & 0xF) == BS_AUTORADIOBUTTON))
          ::SendMessage(next, BM_CLICK, 0, 0);
        return TRUE;
      }
      case VK_RETURN: {
        if (wantsAll) break;
        int id = IDOK;
        if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
          id = ::GetDlgCtrlID(focus);
        } else {
          const LRESULT def = ::SendMessage(dialog, DM_GETDEFID, 0, 0);
          if (HIWORD(def) == DC_HASDEFID) id = LOWORD(def);
        }
        PressButton(dialog, id);
        return TRUE;
      }
      case VK_ESCAPE:
        if (wantsAll) break;
        PressButton(dialog, IDCANCEL);
        return TRUE;
      default:
        break;
    }
  }
  // Letters are mnemonics where the focused control takes no characters,
  // and always with Alt.
  if ((msg->message == WM_CHAR && !(DlgCode(msg->hwnd, msg) & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) &&
       msg->wParam > ' ') ||
      msg->message == WM_SYSCHAR) {
    if (GoToMnemonic(dialog, static_cast<char>(msg->wParam))) return TRUE;
  }
  ::TranslateMessage(msg);
  ::DispatchMessage(msg);
  return TRUE;
}

BOOL MapDialogRect(HWND dialog, RECT* rect) {
  DialogState* state = StateOf(dialog);
  if (state == nullptr || rect == nullptr) return FALSE;
  rect->left = Scale(rect->left, state->baseUnits.cx, 4);
  rect->right = Scale(rect->right, state->baseUnits.cx, 4);
  rect->top = Scale(rect->top, state->baseUnits.cy, 8);
  rect->bottom = Scale(rect->bottom, state->baseUnits.cy, 8);
  return TRUE;
}

LONG GetDialogBaseUnits() {
  const SIZE base = BaseUnitsOf(reinterpret_cast<HFONT>(::GetStockObject(ANSI_VAR_FONT)));
  return MAKELONG(static_cast<WORD>(base.cx), static_cast<WORD>(base.cy));
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND button = ::GetDlgItem(dialog, id);
  if (!button) return FALSE;
  ::SendMessage(button, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  HWND button = ::GetDlgItem(dialog, id);
  return button ? static_cast<UINT>(::SendMessage(button, BM_GETCHECK, 0, 0)) : 0;
}

BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
  for (int id = firstId; id <= lastId; ++id)
    if (HWND button = ::GetDlgItem(dialog, id))
      ::SendMessage(button, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
  return TRUE;
}

const char* GetDialogTemplateName(HWND dialog) {
  DialogState* state = StateOf(dialog);
  return state ? state->templateName.c_str() : "";
}
