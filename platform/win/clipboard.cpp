#include "platform/win/clipboard.h"

#include <map>
#include <vector>

#include "platform/win/display.h"
#include "platform/win/window_table.h"

namespace {

constexpr UINT kFirstRegistered = 0xC000;

struct Clipboard {
  bool open = false;
  HWND opener = nullptr;
  HWND owner = nullptr;
  bool shared = false;  // our data is the display's clipboard
  std::map<UINT, std::string> data;
  std::vector<std::string> registered;
};

Clipboard& TheClipboard() {
  static Clipboard clipboard;
  return clipboard;
}

// Once another program has copied, what we put on the clipboard is gone, as
// when a program empties the clipboard.
void ForgetTakenClipboard(Clipboard& c) {
  DisplayBackend* d = CurrentDisplay();
  if (!c.shared || d == nullptr || d->OwnsClipboard()) return;
  c.shared = false;
  c.data.clear();
  c.owner = nullptr;
}

// Text of another program's copy, while the display's clipboard is not ours.
std::optional<std::string> OtherProgramsText(const Clipboard& c) {
  DisplayBackend* d = CurrentDisplay();
  if (c.shared || d == nullptr) return std::nullopt;
  return d->ClipboardText();
}

}  // namespace

BOOL OpenClipboard(HWND owner) {
  Clipboard& c = TheClipboard();
  if (c.open || (owner && !IsWindow(owner))) return FALSE;
  c.open = true;
  c.opener = owner;
  return TRUE;
}

BOOL CloseClipboard() {
  Clipboard& c = TheClipboard();
  if (!c.open) return FALSE;
  c.open = false;
  c.opener = nullptr;
  return TRUE;
}

BOOL EmptyClipboard() {
  Clipboard& c = TheClipboard();
  if (!c.open) return FALSE;
  c.data.clear();
  c.owner = c.opener;
  if (DisplayBackend* d = CurrentDisplay()) {
    d->TakeClipboard(std::nullopt);
    c.shared = true;
  }
  return TRUE;
}

BOOL SetClipboardData(UINT format, std::string data) {
  Clipboard& c = TheClipboard();
  if (!c.open || format == 0) return FALSE;
  if (format == CF_TEXT) {
    if (DisplayBackend* d = CurrentDisplay()) {
      d->TakeClipboard(data);
      c.shared = true;
    }
  }
  c.data[format] = std::move(data);
  return TRUE;
}

std::optional<std::string> GetClipboardData(UINT format) {
  Clipboard& c = TheClipboard();
  if (!c.open) return std::nullopt;
  ForgetTakenClipboard(c);
  auto it = c.data.find(format);
  if (it != c.data.end()) return it->second;
  return format == CF_TEXT ? OtherProgramsText(c) : std::nullopt;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  Clipboard& c = TheClipboard();
  ForgetTakenClipboard(c);
  if (c.data.count(format)) return TRUE;
  return format == CF_TEXT && OtherProgramsText(c).has_value();
}

UINT RegisterClipboardFormat(LPCSTR name) {
  if (!name || !*name) return 0;
  auto& names = TheClipboard().registered;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return kFirstRegistered + static_cast<UINT>(i);
  names.emplace_back(name);
  return kFirstRegistered + static_cast<UINT>(names.size() - 1);
}

HWND GetClipboardOwner() {
  const HWND owner = TheClipboard().owner;
  return IsWindow(owner) ? owner : nullptr;
}

namespace win_internal {

void ForgetClipboardOwner(HWND hwnd) {
  Clipboard& c = TheClipboard();
  if (c.owner == hwnd) c.owner = nullptr;
  if (c.open && c.opener == hwnd) {
    c.open = false;
    c.opener = nullptr;
  }
}

}  // namespace win_internal
