#include "optics/image/clipboard_transfer.h"

#include <cstdio>
#include <optional>
#include <string>

#include "optics/image/file_bytes.h"
#include "platform/system/file_replacement.h"
#include "platform/system/files.h"
#include "platform/system/temporary_directory.h"
#include "platform/win/clipboard.h"

namespace {

constexpr const char* kFormatName = "RuvOpticalSystem";
constexpr const char* kScratchName = "/~~Clip.tmp";

UINT SystemFormat() {
  return RegisterClipboardFormat(kFormatName);
}

std::string ScratchFile() {
  const std::string directory = TemporaryDirectory();
  return directory.empty() ? std::string() : directory + kScratchName;
}

}  // namespace

int PutSystemOnClipboard(TSystemImage& system, HWND owner) {
  const std::string scratch = ScratchFile();
  if (scratch.empty()) return 0;
  const int written = system.Write(scratch.c_str());
  const std::optional<std::string> bytes = written ? ReadFileBytes(scratch) : std::nullopt;
  RemoveFile(scratch);
  if (!bytes || !OpenClipboard(owner)) return 0;
  const BOOL put = EmptyClipboard() && SetClipboardData(SystemFormat(), *bytes);
  CloseClipboard();
  return put ? 1 : 0;
}

int GetSystemFromClipboard(TSystemImage& system, HWND owner) {
  if (!OpenClipboard(owner)) return 0;
  const std::optional<std::string> bytes = GetClipboardData(SystemFormat());
  CloseClipboard();
  const std::string scratch = ScratchFile();
  if (!bytes || scratch.empty()) return 0;
  const bool saved = WriteFileReplacing(scratch, [&](std::FILE* out) {
    return std::fwrite(bytes->data(), 1, bytes->size(), out) == bytes->size();
  });
  // Read into a scratch system, so that clipboard data that is not a system
  // leaves the present clipboard system alone.
  TSystemImage pasted;
  const int read = saved && pasted.Read(scratch.c_str(), 2);
  RemoveFile(scratch);
  // Copies always hold surfaces; text without any is not ours.
  if (!read || pasted.Count() == 0) return 0;
  return system.Assign(pasted, 1);
}

int ClipboardHasSystem() {
  return IsClipboardFormatAvailable(SystemFormat()) ? 1 : 0;
}
