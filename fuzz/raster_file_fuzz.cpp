// ".img" rasters and ".spc" spectra of an image synthesis: read whole, into
// a caller's buffer of its own size, and as an 8 x 8 spectrum.

#include "fuzz/fuzz_input.h"
#include "synthesis/file_data.h"

namespace {

constexpr int kBuffer = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::AnswerMessageBoxes();
  const std::string path = fuzz::InputFile(data, size, "raster.img");
  TFileData whole;
  whole.name = path.c_str();
  Mem<float> raster;
  whole.Read(raster);
  TFileData part;
  part.name = path.c_str();
  static float cells[kBuffer * kBuffer];
  part.ReadFile(cells, kBuffer, kBuffer);
  static float re[kBuffer * kBuffer], im[kBuffer * kBuffer];
  ReadSpectrumFile(path, kBuffer, re, im);
  return 0;
}
