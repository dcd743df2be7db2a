#include "optics/image/system_text.h"

#include <cstdio>

#include "optics/image/file_bytes.h"
#include "optics/image/system_image.h"
#include "platform/system/file_replacement.h"
#include "platform/system/files.h"
#include "platform/system/temporary_directory.h"

namespace {

constexpr const char* kScratchName = "/~~Clip.tmp";

std::string ScratchFile() {
  const std::string directory = TemporaryDirectory();
  return directory.empty() ? std::string() : directory + kScratchName;
}

}  // namespace

std::optional<std::string> SystemFileText(const TSystemImage& system) {
  const std::string scratch = ScratchFile();
  if (scratch.empty()) return std::nullopt;
  const int written = system.Write(scratch.c_str(), TSystemFileUse::Scratch);
  std::optional<std::string> text = written ? ReadFileBytes(scratch) : std::nullopt;
  RemoveFile(scratch);
  return text;
}

int ReadSystemFileText(TSystemImage& system, const std::string& text) {
  const std::string scratch = ScratchFile();
  if (scratch.empty()) return 0;
  const bool saved = WriteFileReplacing(scratch, [&](std::FILE* out) {
    return std::fwrite(text.data(), 1, text.size(), out) == text.size();
  }, "", TReplacementSafety::Atomic);
  // Read into a scratch system, so that clipboard data that is not a system
  // leaves the present clipboard system alone.
  TSystemImage pasted;
  const int read = saved && pasted.Read(scratch.c_str(), 2);
  RemoveFile(scratch);
  // Copies always hold surfaces; text without any is not ours.
  if (!read || pasted.Count() == 0) return 0;
  return system.Assign(pasted, 1);
}
