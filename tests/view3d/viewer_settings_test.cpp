#include "view3d/viewer_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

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
  EXPECT_NEAR(shipped.nRotStep * std::abs(shipped.RotStep_x + shipped.RotStep_y + shipped.RotStep_z),
              2 * 3.14159265358979323846, 1e-12);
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

}  // namespace
