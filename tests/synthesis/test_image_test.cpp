// The run record's defaults, the cells that follow its raster size, and the
// run's own work directory.
#include "synthesis/test_image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(TestImage, DefaultsAreDefinedAndFollowTheRasterSize) {
  TTestImage run;
  EXPECT_EQ(run.matrixSize, 128);
  EXPECT_EQ(run.centre.x, 64);
  EXPECT_EQ(run.centre.y, 64);
  EXPECT_EQ(run.window.right, 128);
  EXPECT_EQ(run.window.bottom, 128);
  EXPECT_EQ(run.distance, 1000.0);
  EXPECT_EQ(run.colourMode, 17);
  EXPECT_EQ(run.psfThreshold, 0.001f);
  EXPECT_EQ(run.savedDifrac, 1);
  EXPECT_EQ(run.customObject, 0);
  run.SetMatrixSize(256);
  EXPECT_EQ(run.centre.x, 128);
  EXPECT_EQ(run.window.right, 256);
}

TEST(TestImage, WorkDirectoryIsTheRunsOwnAndGoesWithIt) {
  std::string path;
  {
    TTestImage a, b;
    ASSERT_FALSE(a.work.Path().empty());
    EXPECT_NE(a.work.Path(), b.work.Path());
    path = a.work.Path();
    std::ofstream(a.work.File("img0.img")) << "x";
    a.work.Clear();
    EXPECT_TRUE(std::filesystem::is_empty(path));
    std::ofstream(a.work.File("img0.img")) << "x";
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
