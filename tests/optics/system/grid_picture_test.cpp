// The grid picture: the grid goes as a raster into the program's private
// temporary directory, and the installed viewer is given that raster.

#include "optics/system/grid_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/system/temporary_directory.h"
#include "tests/support/report_log.h"
#include "tests/support/scratch_directory.h"

namespace {

struct TShown {
  std::string path;
  float wavelength;
  int width, height;
};

// Points TMP at a fresh directory, so that the private temporary directory
// is made inside it, and records what the viewer is given.
class GridPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("TMP")) oldTmp_ = old;
    ::setenv("TMP", scratch_.path().c_str(), 1);
    SetGridPictureViewer([this](const std::string& path, float wavelength, int width, int height) {
      shown_.push_back({path, wavelength, width, height});
    });
  }
  void TearDown() override {
    SetGridPictureViewer({});
    if (oldTmp_.empty()) ::unsetenv("TMP");
    else ::setenv("TMP", oldTmp_.c_str(), 1);
  }

  static Mem<float> Grid(int nx, int ny, float first) {
    Mem<float> grid;
    grid.Allocate(nx, ny);
    for (int i = 0; i < nx * ny; ++i) grid[i] = first + static_cast<float>(i);
    return grid;
  }

  static std::vector<unsigned char> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  template <typename T>
  static T At(const std::vector<unsigned char>& bytes, std::size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
  }

  ScratchDirectory scratch_;
  ReportLog reports_;
  std::string oldTmp_;
  std::vector<TShown> shown_;
};

TEST_F(GridPicture, TheGridGoesAsARasterIntoThePrivateTemporaryDirectory) {
  const std::filesystem::path file = GridPictureFile();
  EXPECT_EQ(file.filename(), "~~dens.bak");
  EXPECT_EQ(file.parent_path(), std::filesystem::path(TemporaryDirectory()));
  EXPECT_EQ(file.string().rfind(scratch_.path().string() + "/", 0), 0u) << "inside TMP";
  EXPECT_EQ(std::filesystem::status(file.parent_path()).permissions(),
            std::filesystem::perms::owner_all);

  ASSERT_EQ(ShowGridPicture(Grid(3, 2, 10.0F)), 1);
  const std::vector<unsigned char> bytes = Bytes(file);
  ASSERT_EQ(bytes.size(), 52u + 6u * 4u);
  // The raster header: size, origin, peak, field point, step, wavelength, weight.
  EXPECT_EQ(At<std::int32_t>(bytes, 0), 3);
  EXPECT_EQ(At<std::int32_t>(bytes, 4), 2);
  for (std::size_t offset : {8u, 12u, 16u, 20u}) EXPECT_EQ(At<std::int32_t>(bytes, offset), 0);
  EXPECT_EQ(At<double>(bytes, 24), 0.0);
  EXPECT_EQ(At<double>(bytes, 32), 0.0);
  EXPECT_EQ(At<float>(bytes, 40), 0.0F);
  EXPECT_EQ(At<float>(bytes, 44), 0.55F);
  EXPECT_EQ(At<float>(bytes, 48), 1.0F);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(At<float>(bytes, 52 + 4 * i), 10.0F + i) << i;

  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].path, file.string());
  EXPECT_EQ(shown_[0].wavelength, 0.55F);
  EXPECT_EQ(shown_[0].width, 3);
  EXPECT_EQ(shown_[0].height, 2);
  EXPECT_TRUE(reports_.Reports().empty());
}

TEST_F(GridPicture, ANewGridReplacesTheLastAndAnEmptyOneShowsNothing) {
  ASSERT_EQ(ShowGridPicture(Grid(4, 4, 0.0F)), 1);
  ASSERT_EQ(ShowGridPicture(Grid(1, 2, -1.0F)), 1);
  const std::vector<unsigned char> bytes = Bytes(GridPictureFile());
  ASSERT_EQ(bytes.size(), 52u + 2u * 4u);
  EXPECT_EQ(At<std::int32_t>(bytes, 0), 1);
  EXPECT_EQ(At<float>(bytes, 56), 0.0F);
  EXPECT_EQ(shown_.size(), 2u);

  EXPECT_EQ(ShowGridPicture(Mem<float>()), 0);
  EXPECT_EQ(shown_.size(), 2u);
  EXPECT_EQ(Bytes(GridPictureFile()).size(), 52u + 2u * 4u) << "the last raster stays";

  // Without a viewer the raster is still written.
  SetGridPictureViewer({});
  ASSERT_EQ(ShowGridPicture(Grid(2, 1, 5.0F)), 1);
  EXPECT_EQ(At<float>(Bytes(GridPictureFile()), 52), 5.0F);
  EXPECT_EQ(shown_.size(), 2u);
}

}  // namespace
