#include "foundation/progress_times.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgressTimes, StageThenMinutesAndSecondsOfBoth) {
  const struct {
    const char* stage;
    int elapsed, estimated;
    const char* text;
  } cases[] = {
      {"PSF nodes", 0, 0, "PSF nodes. Times: elapsed- 00:00, estimated- 00:00"},
      {"Image", 59, 61, "Image. Times: elapsed- 00:59, estimated- 01:01"},
      {"Ideal image", 3600, 6000, "Ideal image. Times: elapsed- 60:00, estimated- 100:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(ProgressTimesText(c.stage, c.elapsed, c.estimated), c.text);
}

}  // namespace
