// The diffraction sampling that preparation derives from the pupils.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "optics/system/optical_system.h"
#include "optics/system/system_file.h"
#include "tests/support/report_log.h"
#include "tests/support/scratch_directory.h"

namespace {

// Four surfaces in one place, the third a hologram, image no exit pupil (its
// rays leave with no slope to compare): the system samples at 1, as one
// without an exit pupil, and the file it is saved to reads back.
TEST(DiffractionSampling, ASystemOfNoExitPupilSamplesAtOneAndIsSavedReadably) {
  ReportLog reports;
  ScratchDirectory scratch;
  const std::string fixture = std::string(RUV_FIXTURES) + "/system/hologram_in_one_place.os";
  TOpticalSystem system;
  ASSERT_EQ(ReadSystemFile(system, fixture.c_str(), 0), 1);
  EXPECT_FALSE(std::isfinite(system.Info.ExitPupilDiameter));
  EXPECT_EQ(system.Info.Discrete, 1.0);
  const std::string saved = scratch / "saved.os";
  ASSERT_NE(WriteSystemFile(system, saved.c_str()), 0);
  TOpticalSystem again;
  EXPECT_EQ(ReadSystemFile(again, saved.c_str(), 0), 1);
  EXPECT_EQ(again.Count(), 4);
  EXPECT_EQ(again.Info.Discrete, 1.0);
}

}  // namespace
