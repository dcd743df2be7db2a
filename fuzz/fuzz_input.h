#pragma once
// What every fuzz target needs: the input as a file (most readers take a
// path), and message boxes answered at once, since a damaged file is
// reported through one and there is nobody to press its button.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/controls/message_box.h"

namespace fuzz {

// A directory of this process's own under the system's temporary directory.
inline const std::filesystem::path& WorkDirectory() {
  static const std::filesystem::path directory = [] {
    std::filesystem::path d =
        std::filesystem::temp_directory_path() / ("ruv_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return directory;
}

// Writes the input to a file of that name in the work directory.
inline std::string InputFile(const std::uint8_t* data, std::size_t size, const std::string& name) {
  const std::string path = (WorkDirectory() / name).string();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
  return path;
}

// Every message box is answered at once: a question with No or Cancel, so
// that no reader is sent to try again or to write anything.
inline void AnswerMessageBoxes() {
  static const bool set = [] {
    SetMessageBoxAnswerer([](const MessageBoxRequest& request) {
      switch (request.type & 0x0F) {
        case MB_OK: return IDOK;
        case MB_YESNO: return IDNO;
        default: return IDCANCEL;
      }
    });
    return true;
  }();
  (void)set;
}

}  // namespace fuzz
