#include <strings.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/win/window_table.h"

namespace win_internal {
namespace {

std::vector<std::shared_ptr<WindowClass>>& Classes() {
  static std::vector<std::shared_ptr<WindowClass>> classes;
  return classes;
}

ATOM& NextAtom() {
  static ATOM atom = 0xC000;
  return atom;
}

}  // namespace

std::shared_ptr<WindowClass> FindClass(LPCSTR name) {
  if (!name) return nullptr;
  for (const auto& c : Classes()) {
    if (IS_INTRESOURCE(name)) {
      if (c->atom == static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(name))) return c;
    } else if (strcasecmp(c->name.c_str(), name) == 0) {
      return c;
    }
  }
  return nullptr;
}

}  // namespace win_internal

using namespace win_internal;

ATOM RegisterClass(const WNDCLASS* wc) {
  if (!wc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName) || !wc->lpfnWndProc ||
      wc->cbClsExtra < 0 || wc->cbWndExtra < 0)
    return 0;
  if (FindClass(wc->lpszClassName)) return 0;
  auto c = std::make_shared<WindowClass>();
  c->name = wc->lpszClassName;
  c->wc = *wc;
  if (wc->lpszMenuName && !IS_INTRESOURCE(wc->lpszMenuName)) {
    c->menuName = wc->lpszMenuName;
    c->wc.lpszMenuName = c->menuName.c_str();
  }
  c->wc.lpszClassName = c->name.c_str();
  c->extra.assign((static_cast<std::size_t>(wc->cbClsExtra) + sizeof(LONG_PTR) - 1) / sizeof(LONG_PTR),
                  0);
  c->atom = NextAtom()++;
  Classes().push_back(c);
  return c->atom;
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE) {
  auto c = FindClass(className);
  if (!c) return FALSE;
  // A class in use by a window stays.
  for (HWND h : AllWindows())
    if (Find(h)->cls == c) return FALSE;
  std::erase(Classes(), c);
  return TRUE;
}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* wc) {
  auto c = FindClass(className);
  if (!c || !wc) return FALSE;
  *wc = c->wc;
  return TRUE;
}

int GetClassName(HWND hwnd, LPSTR buffer, int size) {
  Window* w = Find(hwnd);
  if (!w || !buffer || size <= 0) return 0;
  const int n = std::min<int>(size - 1, static_cast<int>(w->cls->name.size()));
  std::memcpy(buffer, w->cls->name.data(), static_cast<std::size_t>(n));
  buffer[n] = '\0';
  return n;
}

LONG_PTR GetClassLongPtr(HWND hwnd, int index) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  const WNDCLASS& wc = w->cls->wc;
  switch (index) {
    case GCL_HBRBACKGROUND: return reinterpret_cast<LONG_PTR>(wc.hbrBackground);
    case GCL_HCURSOR: return reinterpret_cast<LONG_PTR>(wc.hCursor);
    case GCL_HICON: return reinterpret_cast<LONG_PTR>(wc.hIcon);
    case GCL_WNDPROC: return reinterpret_cast<LONG_PTR>(wc.lpfnWndProc);
    case GCL_STYLE: return static_cast<LONG_PTR>(wc.style);
  }
  if (index >= 0 && static_cast<std::size_t>(index) / sizeof(LONG_PTR) < w->cls->extra.size())
    return w->cls->extra[static_cast<std::size_t>(index) / sizeof(LONG_PTR)];
  return 0;
}

LONG_PTR SetClassLongPtr(HWND hwnd, int index, LONG_PTR value) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  const LONG_PTR old = GetClassLongPtr(hwnd, index);
  WNDCLASS& wc = w->cls->wc;
  switch (index) {
    case GCL_HBRBACKGROUND: wc.hbrBackground = reinterpret_cast<HBRUSH>(value); return old;
    case GCL_HCURSOR: wc.hCursor = reinterpret_cast<HCURSOR>(value); return old;
    case GCL_HICON: wc.hIcon = reinterpret_cast<HICON>(value); return old;
    case GCL_WNDPROC: wc.lpfnWndProc = reinterpret_cast<WNDPROC>(value); return old;
    case GCL_STYLE: wc.style = static_cast<UINT>(value); return old;
  }
  if (index >= 0 && static_cast<std::size_t>(index) / sizeof(LONG_PTR) < w->cls->extra.size())
    w->cls->extra[static_cast<std::size_t>(index) / sizeof(LONG_PTR)] = value;
  return old;
}
