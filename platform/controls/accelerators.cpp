#include "platform/controls/accelerators.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/resources/resource_registry.h"
#include "platform/win/keyboard.h"
#include "platform/win/message_queue.h"
#include "platform/win/virtual_keys.h"

namespace {

std::unordered_map<HACCEL, std::vector<ACCEL>>& Tables() {
  static std::unordered_map<HACCEL, std::vector<ACCEL>> tables;
  return tables;
}

bool Down(int key) { return (::GetKeyState(key) & 0x8000) != 0; }

}  // namespace

HACCEL CreateAcceleratorTable(const ACCEL* entries, int count) {
  static std::uintptr_t next = 0x6000;
  HACCEL handle = reinterpret_cast<HACCEL>(next++);
  Tables()[handle] = std::vector<ACCEL>(entries, entries + std::max(0, count));
  return handle;
}

BOOL DestroyAcceleratorTable(HACCEL table) { return Tables().erase(table) ? TRUE : FALSE; }

HACCEL LoadAccelerators(HINSTANCE, const char* name) {
  const AcceleratorTemplate* t = FindAcceleratorTemplate(name);
  if (t == nullptr) {
    ReportMissingResource("accelerator table", name);
    return nullptr;
  }
  std::vector<ACCEL> entries;
  for (int i = 0; i < t->entry_count; ++i)
    entries.push_back(ACCEL{t->entries[i].flags, t->entries[i].key, t->entries[i].command});
  return CreateAcceleratorTable(entries.data(), static_cast<int>(entries.size()));
}

int TranslateAccelerator(HWND window, HACCEL table, MSG* msg) {
  auto it = Tables().find(table);
  if (it == Tables().end() || msg == nullptr || window == nullptr) return 0;
  const bool keyDown = msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN;
  const bool character = msg->message == WM_CHAR || msg->message == WM_SYSCHAR;
  if (!keyDown && !character) return 0;
  const bool shift = Down(VK_SHIFT), control = Down(VK_CONTROL), alt = Down(VK_MENU);
  for (const ACCEL& a : it->second) {
    bool match;
    if (a.fVirt & FVIRTKEY) {
      match = keyDown && msg->wParam == a.key && shift == ((a.fVirt & FSHIFT) != 0) &&
              control == ((a.fVirt & FCONTROL) != 0) && alt == ((a.fVirt & FALT) != 0);
    } else {
      match = character && msg->wParam == a.key && alt == ((a.fVirt & FALT) != 0);
    }
    if (!match) continue;
    // High word 1 marks a command that came from an accelerator.
    ::SendMessage(window, WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
    return 1;
  }
  return 0;
}
