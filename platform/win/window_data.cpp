#include <algorithm>

#include "platform/win/message_queue.h"
#include "platform/win/window_table.h"

using namespace win_internal;

namespace {

LONG_PTR* ExtraSlot(Window& w, int index) {
  const auto i = static_cast<std::size_t>(index) / sizeof(LONG_PTR);
  if (index < 0 || static_cast<std::size_t>(index) % sizeof(LONG_PTR) != 0 || i >= w.extra.size())
    return nullptr;
  return &w.extra[i];
}

std::string PropName(LPCSTR name) {
  // Atoms and names are kept apart: an atom's key starts with '#'.
  std::string key;
  if (IS_INTRESOURCE(name)) {
    key = '#';
    key += std::to_string(reinterpret_cast<std::uintptr_t>(name));
  } else {
    key = name;
  }
  return key;
}

}  // namespace

LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWL_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    case GWL_HWNDPARENT: return reinterpret_cast<LONG_PTR>(w->IsChild() ? w->parent : w->owner);
    case GWL_ID: return w->id;
    case GWL_STYLE: return static_cast<LONG_PTR>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(w->exStyle);
    case GWL_USERDATA: return w->userData;
  }
  const LONG_PTR* slot = ExtraSlot(*w, index);
  return slot ? *slot : 0;
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  const LONG_PTR old = GetWindowLongPtr(hwnd, index);
  switch (index) {
    case GWL_WNDPROC:
      if (value) w->proc = reinterpret_cast<WNDPROC>(value);
      return old;
    case GWL_HINSTANCE: w->instance = reinterpret_cast<HINSTANCE>(value); return old;
    case GWL_HWNDPARENT:
      if (!w->IsChild()) w->owner = reinterpret_cast<HWND>(value);
      return old;
    case GWL_ID: w->id = value; return old;
    case GWL_STYLE: {
      // The kind of window (child or not) is fixed at creation.
      const DWORD kind = WS_CHILD | WS_POPUP;
      const DWORD next = (static_cast<DWORD>(value) & ~kind) | (w->style & kind);
      const bool visibleChanged = (next ^ w->style) & WS_VISIBLE;
      w->style = next;
      InvalidateFrame(*w);
      if (visibleChanged) InvalidateWindowArea(*w, nullptr, true, true);
      RefreshOwnDcs();
      return old;
    }
    case GWL_EXSTYLE:
      w->exStyle = static_cast<DWORD>(value);
      InvalidateFrame(*w);
      return old;
    case GWL_USERDATA: w->userData = value; return old;
  }
  if (LONG_PTR* slot = ExtraSlot(*w, index)) *slot = value;
  return old;
}

LONG GetWindowLong(HWND hwnd, int index) { return static_cast<LONG>(GetWindowLongPtr(hwnd, index)); }

LONG SetWindowLong(HWND hwnd, int index, LONG value) {
  // Styles are bit sets: keep them unsigned on the way to the wide form.
  const LONG_PTR wide = (index == GWL_STYLE || index == GWL_EXSTYLE)
                            ? static_cast<LONG_PTR>(static_cast<DWORD>(value))
                            : static_cast<LONG_PTR>(value);
  return static_cast<LONG>(SetWindowLongPtr(hwnd, index, wide));
}

BOOL SetProp(HWND hwnd, LPCSTR name, HANDLE data) {
  Window* w = Find(hwnd);
  if (!w || !name) return FALSE;
  w->props[PropName(name)] = data;
  return TRUE;
}

HANDLE GetProp(HWND hwnd, LPCSTR name) {
  Window* w = Find(hwnd);
  if (!w || !name) return nullptr;
  auto it = w->props.find(PropName(name));
  return it == w->props.end() ? nullptr : it->second;
}

HANDLE RemoveProp(HWND hwnd, LPCSTR name) {
  Window* w = Find(hwnd);
  if (!w || !name) return nullptr;
  auto it = w->props.find(PropName(name));
  if (it == w->props.end()) return nullptr;
  const HANDLE data = it->second;
  w->props.erase(it);
  return data;
}

BOOL SetWindowText(HWND hwnd, LPCSTR text) {
  if (!IsWindow(hwnd)) return FALSE;
  return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) != 0;
}

int GetWindowText(HWND hwnd, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  buffer[0] = '\0';
  if (!IsWindow(hwnd)) return 0;
  return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(size),
                                      reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) {
  if (!IsWindow(hwnd)) return 0;
  return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

std::string GetWindowTextString(HWND hwnd) {
  const int length = GetWindowTextLength(hwnd);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const int got = GetWindowText(hwnd, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(std::max(0, got)));
  return text;
}

std::string GetItemTextString(HWND list, UINT lengthMessage, UINT textMessage, int index) {
  const LRESULT length = SendMessage(list, lengthMessage, static_cast<WPARAM>(index), 0);
  if (length < 0) return {};
  // One more for the NUL the control writes after the text.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  SendMessage(list, textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

HMENU GetMenu(HWND hwnd) {
  const Window* w = Find(hwnd);
  return w && !w->IsChild() ? w->menu : nullptr;
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
  Window* w = Find(hwnd);
  if (!w || w->IsChild()) return FALSE;
  const bool hadMenu = w->menu != nullptr;
  w->menu = menu;
  InvalidateFrame(*w);
  // The client area shrinks or grows by the bar: the window hears of its new size.
  if (hadMenu != (menu != nullptr)) SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  return TRUE;
}
