// The LZ reader: compressed ("SZDD") or plain bytes, expanded in memory and
// through a file.

#include <string_view>

#include "fuzz/fuzz_input.h"
#include "platform/system/lz_expansion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string expanded;
  if (IsLzCompressed(bytes)) LzExpand(bytes, expanded);
  ReadFileExpanded(fuzz::InputFile(data, size, "file.os_"), expanded);
  return 0;
}
