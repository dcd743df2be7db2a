#include "editor/windows/system_clipboard.h"

#include <optional>
#include <string>

#include "optics/image/system_text.h"
#include "platform/win/clipboard.h"

namespace {

constexpr const char* kFormatName = "RuvOpticalSystem";

UINT SystemFormat() { return RegisterClipboardFormat(kFormatName); }

}  // namespace

int PutSystemOnClipboard(TSystemImage& system, HWND owner) {
  const std::optional<std::string> text = SystemFileText(system);
  if (!text || !OpenClipboard(owner)) return 0;
  const BOOL put = EmptyClipboard() && SetClipboardData(SystemFormat(), *text);
  CloseClipboard();
  return put ? 1 : 0;
}

int GetSystemFromClipboard(TSystemImage& system, HWND owner) {
  if (!OpenClipboard(owner)) return 0;
  const std::optional<std::string> text = GetClipboardData(SystemFormat());
  CloseClipboard();
  return text ? ReadSystemFileText(system, *text) : 0;
}

int ClipboardHasSystem() { return IsClipboardFormatAvailable(SystemFormat()) ? 1 : 0; }
