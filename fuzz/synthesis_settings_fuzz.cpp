// ".tti" image-synthesis settings, read as the folder reads them for a
// system with a finite image and three beams.

#include "fuzz/fuzz_input.h"
#include "synthesis/synthesis_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::AnswerMessageBoxes();
  const std::string path = fuzz::InputFile(data, size, "settings.tti");
  TSynthesisSettings settings;
  TSettingsFit fit;
  fit.beamCount = 3;
  ReadSettings(path, settings, &fit);
  TSynthesisSettings any;
  ReadSettings(path, any);
  return 0;
}
