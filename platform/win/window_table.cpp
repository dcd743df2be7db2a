#include "platform/win/window_table.h"

#include <algorithm>

namespace win_internal {
namespace {

// A handle is (generation << 32) | (slot + 1): a destroyed window's slot gets
// a new generation, so its old handle never matches a later window.
struct Slot {
  std::uint32_t generation = 1;
  std::unique_ptr<Window> window;
};

struct Table {
  std::vector<Slot> slots;
  std::vector<std::uint32_t> freeSlots;
  std::vector<HWND> topLevels;
};

Table& TheTable() {
  static Table table;
  return table;
}

HWND Encode(std::uint32_t slot, std::uint32_t generation) {
  return reinterpret_cast<HWND>((static_cast<std::uintptr_t>(generation) << 32) |
                                (static_cast<std::uintptr_t>(slot) + 1));
}

}  // namespace

Window* Find(HWND hwnd) {
  const auto value = reinterpret_cast<std::uintptr_t>(hwnd);
  const std::uint32_t slot = static_cast<std::uint32_t>(value & 0xFFFFFFFFu) - 1;
  const auto generation = static_cast<std::uint32_t>(value >> 32);
  Table& t = TheTable();
  if (slot >= t.slots.size() || t.slots[slot].generation != generation) return nullptr;
  return t.slots[slot].window.get();
}

HWND AddWindow(std::unique_ptr<Window> window) {
  Table& t = TheTable();
  std::uint32_t slot;
  if (!t.freeSlots.empty()) {
    slot = t.freeSlots.back();
    t.freeSlots.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  const HWND handle = Encode(slot, t.slots[slot].generation);
  window->handle = handle;
  t.slots[slot].window = std::move(window);
  return handle;
}

void RemoveWindow(HWND hwnd) {
  if (!Find(hwnd)) return;
  Table& t = TheTable();
  const std::uint32_t slot =
      static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(hwnd) & 0xFFFFFFFFu) - 1;
  // Move the record out before freeing it, so that anything its destruction
  // triggers already sees the handle as stale.
  std::unique_ptr<Window> gone = std::move(t.slots[slot].window);
  ++t.slots[slot].generation;
  if (t.slots[slot].generation == 0) t.slots[slot].generation = 1;
  t.freeSlots.push_back(slot);
  std::erase(t.topLevels, hwnd);
}

std::vector<HWND>& TopLevels() { return TheTable().topLevels; }

std::vector<HWND> AllWindows() {
  std::vector<HWND> all;
  for (const Slot& s : TheTable().slots)
    if (s.window) all.push_back(s.window->handle);
  return all;
}

FrameLayout Layout(const Window& w) {
  return ComputeFrameLayout(w.style, w.exStyle, !w.IsChild() && w.menu != nullptr, w.Width(),
                            w.Height());
}

RECT ClientRect(const Window& w) {
  const RECT c = Layout(w).client;
  return RECT{0, 0, c.right - c.left, c.bottom - c.top};
}

POINT WindowOriginOnScreen(const Window& w) {
  POINT p{w.rect.left, w.rect.top};
  if (w.IsChild()) {
    if (const Window* parent = Find(w.parent)) {
      const POINT o = ClientOriginOnScreen(*parent);
      p.x += o.x;
      p.y += o.y;
    }
  }
  return p;
}

POINT ClientOriginOnScreen(const Window& w) {
  POINT p = WindowOriginOnScreen(w);
  const RECT c = Layout(w).client;
  return POINT{p.x + c.left, p.y + c.top};
}

Window* TopLevelOf(Window* w) {
  while (w && w->IsChild()) w = Find(w->parent);
  return w;
}

POINT RasterOrigin(const Window& w) {
  const POINT p = WindowOriginOnScreen(w);
  const Window* top = TopLevelOf(const_cast<Window*>(&w));
  if (!top) return p;
  return POINT{p.x - top->rect.left, p.y - top->rect.top};
}

bool IsShown(const Window& w) {
  const Window* cur = &w;
  while (cur) {
    if (!(cur->style & WS_VISIBLE)) return false;
    if (!cur->IsChild()) return true;
    cur = Find(cur->parent);
  }
  return false;
}

ScrollState* BarState(Window& w, int bar) {
  if (bar == 0) return &w.hscroll;
  if (bar == 1) return &w.vscroll;
  return nullptr;
}

void PushFront(std::vector<HWND>& list, HWND hwnd) {
  // Appending and rotating, rather than inserting at the front, keeps GCC's
  // null-dereference analysis quiet about vector growth.
  list.push_back(hwnd);
  std::rotate(list.begin(), list.end() - 1, list.end());
}

void RaiseTopLevel(HWND hwnd) {
  auto& tops = TopLevels();
  auto it = std::find(tops.begin(), tops.end(), hwnd);
  if (it == tops.end()) return;
  tops.erase(it);
  // Topmost windows stay above the others.
  Window* w = Find(hwnd);
  if (w) w->raised = true;
  auto at = tops.begin();
  if (w && !(w->exStyle & WS_EX_TOPMOST))
    while (at != tops.end() && Find(*at) && (Find(*at)->exStyle & WS_EX_TOPMOST)) ++at;
  const auto index = at - tops.begin();
  tops.push_back(hwnd);
  std::rotate(tops.begin() + index, tops.end() - 1, tops.end());
  // Owned windows stay above their owner, in their own order: the one
  // furthest back goes up first.
  std::vector<HWND> owned;
  for (HWND h : tops)
    if (const Window* o = Find(h); o && o->owner == hwnd && h != hwnd) owned.push_back(h);
  for (auto it = owned.rbegin(); it != owned.rend(); ++it) RaiseTopLevel(*it);
}

}  // namespace win_internal
