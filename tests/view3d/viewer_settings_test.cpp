#include "view3d/viewer_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "tests/support/scratch_directory.h"
#include "tests/support/tolerances.h"

namespace {

std::string Write(const std::string& name, const std::string& text) {
  const std::string path =
      (std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()) + ".ini")).string();
  std::ofstream(path) << text;
  return path;
}

TEST(ViewerSettings, MissingFileGivesTheDefaults) {
  const TViewerSettings s = ReadViewerSettingsFile("/nonexistent/View_3D.ini");
  EXPECT_FALSE(s.fileFound);
  EXPECT_EQ(s.nQuality, 10);
  EXPECT_DOUBLE_EQ(s.RotStep, 30 * kDegree);
  EXPECT_EQ(s.RotStep_x0, 0.0);
  EXPECT_EQ(s.iwSize, 0);
  EXPECT_DOUBLE_EQ(s.StereoRot, 4 * kDegree);
  EXPECT_EQ(s.CoefStereoTrans, 0.0);
  EXPECT_FALSE(s.animationFound);
  EXPECT_EQ(s.nFrameRepeat, 1);
}

// The file installed beside the program keeps the viewer as it is without a
// file and gives the rotation movie one whole turn.
TEST(ViewerSettings, TheShippedFileChangesNothingButGivesTheMovieOneTurn) {
  const TViewerSettings shipped = ReadViewerSettingsFile(ViewerSettingsPath());
  const TViewerSettings none = ReadViewerSettingsFile("/nonexistent/View_3D.ini");
  ASSERT_TRUE(shipped.fileFound) << ViewerSettingsPath();
  EXPECT_EQ(shipped.nQuality, none.nQuality);
  EXPECT_EQ(shipped.RotStep, none.RotStep);
  EXPECT_EQ(shipped.RotStep_x0, none.RotStep_x0);
  EXPECT_EQ(shipped.RotStep_y0, none.RotStep_y0);
  EXPECT_EQ(shipped.RotStep_z0, none.RotStep_z0);
  EXPECT_EQ(shipped.iwSize, none.iwSize);
  EXPECT_EQ(shipped.ihSize, none.ihSize);
  EXPECT_EQ(shipped.StereoRot, none.StereoRot);
  EXPECT_EQ(shipped.CoefStereoTrans, none.CoefStereoTrans);
  ASSERT_TRUE(shipped.animationFound);
  EXPECT_GE(shipped.nFrameRepeat, 1);
  EXPECT_NEAR(
      shipped.nRotStep * std::abs(shipped.RotStep_x + shipped.RotStep_y + shipped.RotStep_z),
      2 * 3.14159265358979323846, kSameArithmetic);
}

TEST(ViewerSettings, KeysGivenTakeEffectAndMissingOnesKeepTheirDefaults) {
  const std::string path = Write("view3d_settings",
                                 "[Viewer]\nRotStep=15; iwSize=400\nRotStep_z0=90\n"
                                 "[Stereo]\nCoefStereoTrans=0.25\n"
                                 "[Animation]\nRotStep_y=2; nRotStep=36; IsGoBack=1\n");
  const TViewerSettings s = ReadViewerSettingsFile(path);
  std::remove(path.c_str());
  EXPECT_TRUE(s.fileFound);
  EXPECT_DOUBLE_EQ(s.RotStep, 15 * kDegree);
  EXPECT_DOUBLE_EQ(s.RotStep_z0, 90 * kDegree);
  EXPECT_EQ(s.iwSize, 400);
  EXPECT_EQ(s.ihSize, 0);         // missing: the caller's height
  EXPECT_EQ(s.nQuality, 10);      // missing: the default
  EXPECT_DOUBLE_EQ(s.StereoRot, 4 * kDegree);
  EXPECT_DOUBLE_EQ(s.CoefStereoTrans, 0.25);
  EXPECT_TRUE(s.animationFound);
  EXPECT_DOUBLE_EQ(s.RotStep_y, 2 * kDegree);
  EXPECT_EQ(s.RotStep_x, 0.0);
  EXPECT_EQ(s.nRotStep, 36);
  EXPECT_EQ(s.IsGoBack, 1);
  EXPECT_EQ(s.nFrameRepeat, 1);
}

// Every key of the three sections lands in its own field, whatever the case
// of its name; angles in degrees become radians.
TEST(ViewerSettings, EveryKeyIsReadIntoItsField) {
  struct Key {
    const char* section;
    const char* line;
    double TViewerSettings::*real;
    int TViewerSettings::*count;
    double value;  // as read: angles in radians
  } keys[] = {
      {"[Viewer]", "nQuality=3", nullptr, &TViewerSettings::nQuality, 3},
      {"[Viewer]", "ROTSTEP=11", &TViewerSettings::RotStep, nullptr, 11 * kDegree},
      {"[Viewer]", "RotStep_x0=12", &TViewerSettings::RotStep_x0, nullptr, 12 * kDegree},
      {"[Viewer]", "RotStep_y0=-13", &TViewerSettings::RotStep_y0, nullptr, -13 * kDegree},
      {"[Viewer]", "RotStep_z0=14.5", &TViewerSettings::RotStep_z0, nullptr, 14.5 * kDegree},
      {"[Viewer]", "iwSize=640", nullptr, &TViewerSettings::iwSize, 640},
      {"[Viewer]", "ihSize=480", nullptr, &TViewerSettings::ihSize, 480},
      {"[Stereo]", "StereoRot=2.5", &TViewerSettings::StereoRot, nullptr, 2.5 * kDegree},
      {"[Stereo]", "CoefStereoTrans=0.75", &TViewerSettings::CoefStereoTrans, nullptr, 0.75},
      {"[Animation]", "RotStep_x=1", &TViewerSettings::RotStep_x, nullptr, 1 * kDegree},
      {"[Animation]", "RotStep_y=2", &TViewerSettings::RotStep_y, nullptr, 2 * kDegree},
      {"[Animation]", "RotStep_z=3", &TViewerSettings::RotStep_z, nullptr, 3 * kDegree},
      {"[Animation]", "nRotStep=72", nullptr, &TViewerSettings::nRotStep, 72},
      {"[Animation]", "IsGoBack=1", nullptr, &TViewerSettings::IsGoBack, 1},
      {"[Animation]", "nFrameRepeat=4", nullptr, &TViewerSettings::nFrameRepeat, 4},
  };
  std::string text;
  const char* section = "";
  for (const Key& k : keys) {
    if (std::string(section) != k.section) text += std::string(k.section) + "\n";
    section = k.section;
    text += std::string(k.line) + "\n";
  }
  ScratchDirectory scratch;
  const std::string path = scratch / "View_3D.ini";
  std::ofstream(path) << text;
  const TViewerSettings s = ReadViewerSettingsFile(path);
  for (const Key& k : keys) {
    SCOPED_TRACE(k.line);
    if (k.real) EXPECT_DOUBLE_EQ(s.*k.real, k.value);
    if (k.count) EXPECT_EQ(s.*k.count, k.value);
  }
}

}  // namespace
