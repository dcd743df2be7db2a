// ".lct" component libraries: opened, listed, and each component's comment
// and system read as the element folder does.

#include "editor/windows/component_library.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::AnswerMessageBoxes();
  const std::string path = fuzz::InputFile(data, size, "library.lct");
  TComponentLibrary library;
  if (!library.Open(path)) return 0;
  for (const std::string& title : library.Titles()) {
    library.Comment(title);
    TSystemImage component;
    library.Load(title, component);
  }
  return 0;
}
