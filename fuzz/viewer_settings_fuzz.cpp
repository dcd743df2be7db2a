// "View_3D.ini", the 3-D viewer's tuning.

#include "fuzz/fuzz_input.h"
#include "view3d/viewer_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::AnswerMessageBoxes();
  ReadViewerSettingsFile(fuzz::InputFile(data, size, "View_3D.ini"));
  return 0;
}
