#include "foundation/progress_times.h"

#include <cstdio>

std::string ProgressTimesText(const char* stage, int elapsedSeconds, int estimatedSeconds) {
  char text[160];
  std::snprintf(text, sizeof text, "%s. Times: elapsed- %02d:%02d, estimated- %02d:%02d", stage,
                elapsedSeconds / 60, elapsedSeconds % 60, estimatedSeconds / 60, estimatedSeconds % 60);
  return text;
}
