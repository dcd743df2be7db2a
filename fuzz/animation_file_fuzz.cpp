// ".anm" animation files: the beam sweep's settings and the lens
// animation's records, read for a system of five elements.

#include "animation/animation_file.h"
#include "fuzz/fuzz_input.h"

namespace {

constexpr int kElements = 5;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::AnswerMessageBoxes();
  const std::string path = fuzz::InputFile(data, size, "system.anm");
  TBeamAnimationSettings beam;
  ReadBeamAnimationSettings(path, beam);
  TLensAnimationCommon common;
  Mem<TElementAnimationInfo> records;
  ReadLensAnimationFile(path, kElements, common, records);
  return 0;
}
