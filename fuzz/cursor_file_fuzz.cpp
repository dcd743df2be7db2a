// Cursor files: the image of the size the display asks for.

#include "fuzz/fuzz_input.h"
#include "platform/resources/cursor_file.h"

namespace {

constexpr int kCursorSize = 32;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CursorFileImage image;
  std::string error;
  ReadCursorFile(data, size, kCursorSize, &image, &error);
  return 0;
}
