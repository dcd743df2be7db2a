// A system file as the program opens it at start-up (through the document,
// which prepares the system and reports what is wrong), then the printed
// report of the system read.

#include "editor/system_document.h"
#include "fuzz/fuzz_input.h"
#include "properties/system_report.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::AnswerMessageBoxes();
  const std::string path = fuzz::InputFile(data, size, "startup.os");
  TSystemDocument document;
  if (document.Open(path.c_str())) SystemReportText(document.System());
  return 0;
}
