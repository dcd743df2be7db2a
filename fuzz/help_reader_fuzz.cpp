// The help reader: the text beside a help file, asked for the contents and
// for a context number taken from the input's first bytes.

#include <cstring>

#include "fuzz/fuzz_input.h"
#include "platform/system/help_topic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  int context = 0;
  if (size >= sizeof context) std::memcpy(&context, data, sizeof context);
  const std::string text = fuzz::InputFile(data, size, "ruv.txt");
  const std::string help = text.substr(0, text.size() - 3) + "hlp";
  FindHelpTopic(help, std::nullopt);
  FindHelpTopic(help, context);
  return 0;
}
