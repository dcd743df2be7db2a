// AVI movies as the movie player reads them.

#include <string>

#include "animation/windows/avi_movie.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TAviMovie movie;
  std::string error;
  ParseAviMovie(data, size, movie, &error);
  return 0;
}
