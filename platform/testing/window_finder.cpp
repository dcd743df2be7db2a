#include "platform/testing/window_finder.h"

#include <strings.h>

#include <functional>

#include "platform/win/window.h"

namespace {

// Every window, top-level ones in z-order, each followed by its descendants.
std::vector<HWND> AllWindows() {
  std::vector<HWND> all;
  EnumWindows([](HWND top, LPARAM p) -> BOOL {
    auto* out = reinterpret_cast<std::vector<HWND>*>(p);
    out->push_back(top);
    EnumChildWindows(top, [](HWND child, LPARAM q) -> BOOL {
      reinterpret_cast<std::vector<HWND>*>(q)->push_back(child);
      return TRUE;
    }, p);
    return TRUE;
  }, reinterpret_cast<LPARAM>(&all));
  return all;
}

std::string ClassOf(HWND hwnd) {
  char name[256];
  const int n = GetClassName(hwnd, name, sizeof name);
  return std::string(name, static_cast<std::size_t>(n));
}

}  // namespace

std::vector<HWND> FindWindowsByCaption(const std::string& caption) {
  std::vector<HWND> found;
  for (HWND h : AllWindows())
    if (GetWindowTextString(h) == caption) found.push_back(h);
  return found;
}

HWND FindWindowByCaption(const std::string& caption) {
  const std::vector<HWND> found = FindWindowsByCaption(caption);
  return found.empty() ? nullptr : found.front();
}

HWND FindWindowByClass(const std::string& className) {
  for (HWND h : AllWindows())
    if (strcasecmp(ClassOf(h).c_str(), className.c_str()) == 0) return h;
  return nullptr;
}

HWND FindChildById(HWND parent, int id) {
  struct Search {
    int id;
    HWND found;
  } search{id, nullptr};
  EnumChildWindows(parent, [](HWND child, LPARAM p) -> BOOL {
    auto* s = reinterpret_cast<Search*>(p);
    if (GetDlgCtrlID(child) != s->id) return TRUE;
    s->found = child;
    return FALSE;
  }, reinterpret_cast<LPARAM>(&search));
  return search.found;
}
