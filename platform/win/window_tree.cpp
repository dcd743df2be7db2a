
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "platform/win/message_queue.h"
#include "platform/win/rect.h"
#include "platform/win/window_table.h"

using namespace win_internal;

namespace {

const std::vector<HWND>* SiblingsOf(const Window& w) {
  if (!w.IsChild()) return &TopLevels();
  const Window* p = Find(w.parent);
  return p ? &p->children : nullptr;
}

void CollectDescendants(const Window& w, std::vector<HWND>& out) {
  for (HWND c : w.children) {
    out.push_back(c);
    if (const Window* cw = Find(c)) CollectDescendants(*cw, out);
  }
}

// The deepest shown child of w under a point in w's client coordinates,
// passing over the windows to skip.
HWND DeepestAt(HWND hwnd, POINT client, const std::vector<HWND>& skip) {
  const Window* w = Find(hwnd);
  if (!w) return nullptr;
  for (HWND c : w->children) {
    const Window* cw = Find(c);
    if (!cw || !(cw->style & WS_VISIBLE) || !PtInRect(&cw->rect, client)) continue;
    if (std::find(skip.begin(), skip.end(), c) != skip.end()) continue;
    const RECT cc = Layout(*cw).client;
    const POINT inner{client.x - cw->rect.left - cc.left, client.y - cw->rect.top - cc.top};
    const RECT clientArea{0, 0, cc.right - cc.left, cc.bottom - cc.top};
    if (!PtInRect(&clientArea, inner)) return c;
    return DeepestAt(c, inner, skip);
  }
  return hwnd;
}

}  // namespace

HWND GetParent(HWND hwnd) {
  const Window* w = Find(hwnd);
  if (!w) return nullptr;
  return w->IsChild() ? w->parent : w->owner;
}

HWND SetParent(HWND child, HWND newParent) {
  Window* w = Find(child);
  Window* np = Find(newParent);
  if (!w || !np || !w->IsChild() || child == newParent || IsChild(child, newParent)) return nullptr;
  const HWND old = w->parent;
  const bool shown = IsShown(*w);
  if (shown) ShowWindow(child, SW_HIDE);
  if (Window* op = Find(old)) std::erase(op->children, child);
  w = Find(child);
  np = Find(newParent);
  if (!w || !np) return nullptr;
  w->parent = newParent;
  PushFront(np->children, child);
  RefreshOwnDcs();
  if (shown) ShowWindow(child, SW_SHOWNA);
  return old;
}

HWND GetWindow(HWND hwnd, UINT relation) {
  const Window* w = Find(hwnd);
  if (!w) return nullptr;
  if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (relation == GW_OWNER) return w->IsChild() ? nullptr : w->owner;
  const std::vector<HWND>* sib = SiblingsOf(*w);
  if (!sib || sib->empty()) return nullptr;
  auto it = std::find(sib->begin(), sib->end(), hwnd);
  switch (relation) {
    case GW_HWNDFIRST: return sib->front();
    case GW_HWNDLAST: return sib->back();
    case GW_HWNDNEXT: return (it == sib->end() || it + 1 == sib->end()) ? nullptr : *(it + 1);
    case GW_HWNDPREV: return (it == sib->end() || it == sib->begin()) ? nullptr : *(it - 1);
  }
  return nullptr;
}

HWND GetTopWindow(HWND hwnd) {
  if (!hwnd) return TopLevels().empty() ? nullptr : TopLevels().front();
  return GetWindow(hwnd, GW_CHILD);
}

HWND GetDesktopWindow() { return kDesktopWindow; }

HWND GetAncestorTopLevel(HWND hwnd) {
  Window* top = TopLevelOf(Find(hwnd));
  return top ? top->handle : nullptr;
}

BOOL IsChild(HWND parent, HWND hwnd) {
  const Window* w = Find(hwnd);
  while (w && w->IsChild()) {
    if (w->parent == parent) return TRUE;
    w = Find(w->parent);
  }
  return FALSE;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
  const Window* w = Find(parent);
  if (!w || !proc) return FALSE;
  std::vector<HWND> all;
  CollectDescendants(*w, all);
  for (HWND h : all)
    if (IsWindow(h) && !proc(h, lParam)) break;
  return TRUE;
}

BOOL EnumWindows(WNDENUMPROC proc, LPARAM lParam) {
  if (!proc) return FALSE;
  const std::vector<HWND> tops = TopLevels();
  for (HWND h : tops)
    if (IsWindow(h) && !proc(h, lParam)) break;
  return TRUE;
}

HWND FindWindow(LPCSTR className, LPCSTR windowName) {
  const auto cls = className ? FindClass(className) : nullptr;
  if (className && !cls) return nullptr;
  for (HWND h : TopLevels()) {
    const Window* w = Find(h);
    if (!w) continue;
    if (cls && w->cls != cls) continue;
    if (windowName && w->text != windowName) continue;
    return h;
  }
  return nullptr;
}

HWND GetDlgItem(HWND dialog, int id) {
  const Window* w = Find(dialog);
  if (!w) return nullptr;
  for (HWND c : w->children) {
    const Window* cw = Find(c);
    if (cw && static_cast<int>(cw->id) == id) return c;
  }
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
  const Window* w = Find(hwnd);
  return w && w->IsChild() ? static_cast<int>(w->id) : 0;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND item = GetDlgItem(dialog, id);
  return item ? SendMessage(item, message, wParam, lParam) : 0;
}

BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text) {
  const HWND item = GetDlgItem(dialog, id);
  return item ? SetWindowText(item, text) : FALSE;
}

UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size) {
  const HWND item = GetDlgItem(dialog, id);
  if (!item) {
    if (buffer && size > 0) buffer[0] = '\0';
    return 0;
  }
  return static_cast<UINT>(GetWindowText(item, buffer, size));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  const std::string text =
      isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
  return SetDlgItemText(dialog, id, text.c_str());
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
  if (translated) *translated = FALSE;
  const HWND item = GetDlgItem(dialog, id);
  if (!item) return 0;
  const std::string text = GetWindowTextString(item);
  const char* p = text.c_str();
  while (*p == ' ') ++p;
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(p, &end, 10);
  while (end && *end == ' ') ++end;
  // A number that does not fit, or text after it, is not a number.
  if (end == p || (end && *end) || errno == ERANGE) return 0;
  if (isSigned ? (v < INT32_MIN || v > INT32_MAX) : (v < 0 || v > UINT32_MAX)) return 0;
  if (translated) *translated = TRUE;
  return static_cast<UINT>(v);
}

namespace win_internal {

HWND WindowUnder(POINT screen, const std::vector<HWND>& skip) {
  for (HWND h : TopLevels()) {
    const Window* w = Find(h);
    if (!w || !(w->style & WS_VISIBLE) || !PtInRect(&w->rect, screen)) continue;
    if (std::find(skip.begin(), skip.end(), h) != skip.end()) continue;
    const POINT o = ClientOriginOnScreen(*w);
    const RECT cc = ClientRect(*w);
    const POINT client{screen.x - o.x, screen.y - o.y};
    if (!PtInRect(&cc, client)) return h;
    return DeepestAt(h, client, skip);
  }
  return nullptr;
}

}  // namespace win_internal

HWND WindowFromPoint(POINT screen) { return WindowUnder(screen, {}); }

HWND ChildWindowFromPointEx(HWND parent, POINT client, UINT flags) {
  const Window* w = Find(parent);
  if (!w) return nullptr;
  const RECT cc = ClientRect(*w);
  if (!PtInRect(&cc, client)) return nullptr;
  for (HWND c : w->children) {
    const Window* cw = Find(c);
    if (!cw || !PtInRect(&cw->rect, client)) continue;
    if ((flags & CWP_SKIPINVISIBLE) && !(cw->style & WS_VISIBLE)) continue;
    if ((flags & CWP_SKIPDISABLED) && (cw->style & WS_DISABLED)) continue;
    return c;
  }
  return parent;
}

HWND ChildWindowFromPoint(HWND parent, POINT client) {
  return ChildWindowFromPointEx(parent, client, CWP_ALL);
}
