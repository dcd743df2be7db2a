// Raster and spectrum files: headers survive bit for bit, damaged or short
// files are refused before anything is allocated, and nothing is taken as
// success that did not reach the disk.
#include "synthesis/file_data.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/system/report_sink.h"
#include "tests/support/scratch_directory.h"

namespace {

TEST(FileData, HeaderAndCellsRoundTrip) {
  ScratchDirectory dir;
  TFileData out;
  out.name = dir / "a.img";
  out.wavelength = 0.5461f;
  out.weight = 0.75f;
  out.originX = -3;
  out.originY = 7;
  out.peakX = 2;
  out.peakY = 5;
  out.fieldX = -1.25e-3;
  out.fieldY = 12.5;
  out.step = 0.0015f;
  Mem<float> raster;
  ASSERT_TRUE(raster.Allocate(3, 2));
  for (int i = 0; i < 6; ++i) raster[i] = 0.5f * i - 1.0f;
  ASSERT_EQ(out.Write(raster), 1);
  EXPECT_EQ(std::filesystem::file_size(std::string(out.name)), 52u + 4u * 6u);

  TFileData in;
  in.name = out.name;
  Mem<float> back;
  ASSERT_EQ(in.Read(back), 1);
  EXPECT_EQ(back.Nx(), 3);
  EXPECT_EQ(back.Ny(), 2);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(back[i], raster[i]);
  EXPECT_EQ(in.width, 3);
  EXPECT_EQ(in.height, 2);
  EXPECT_EQ(in.originX, -3);
  EXPECT_EQ(in.originY, 7);
  EXPECT_EQ(in.peakX, 2);
  EXPECT_EQ(in.peakY, 5);
  EXPECT_EQ(in.fieldX, -1.25e-3);
  EXPECT_EQ(in.fieldY, 12.5);
  EXPECT_EQ(in.step, 0.0015f);
  EXPECT_EQ(in.wavelength, 0.5461f);
  EXPECT_EQ(in.weight, 0.75f);

  // Field order on disk: wavelength and weight last.
  std::ifstream bytes(out.name, std::ios::binary);
  std::vector<char> head(52);
  bytes.read(head.data(), 52);
  float weight = 0.0f;
  std::memcpy(&weight, head.data() + 48, 4);
  EXPECT_EQ(weight, 0.75f);
}

TEST(FileData, EmptyRasterIsAHeaderAlone) {
  ScratchDirectory dir;
  TFileData out;
  out.name = dir / "empty.img";
  ASSERT_EQ(out.Write(Mem<float>()), 1);
  EXPECT_EQ(std::filesystem::file_size(std::string(out.name)), 52u);
  TFileData in;
  in.name = out.name;
  Mem<float> back;
  ASSERT_TRUE(back.Allocate(2, 2));
  EXPECT_EQ(in.Read(back), 1);
  EXPECT_EQ(back.Count(), 0);
  EXPECT_EQ(in.weight, 1.0f);
}

// Files whose header promises other than what they hold.
struct DamagedCase {
  const char* what;
  int width, height;
  int cellsOnDisk;
};

class DamagedRaster : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedRaster, IsRefusedAndLeavesTheRaster) {
  const DamagedCase c = GetParam();
  ScratchDirectory dir;
  const std::string name = dir / "bad.img";
  {
    std::ofstream f(name, std::ios::binary);
    std::vector<char> header(52, 0);
    std::memcpy(header.data(), &c.width, 4);
    std::memcpy(header.data() + 4, &c.height, 4);
    f.write(header.data(), 52);
    std::vector<float> cells(static_cast<std::size_t>(c.cellsOnDisk), 1.0f);
    f.write(reinterpret_cast<const char*>(cells.data()), 4 * c.cellsOnDisk);
  }
  HeadlessReportSink().Clear();
  TFileData in;
  in.name = name;
  Mem<float> raster;
  ASSERT_TRUE(raster.Allocate(2, 2));
  raster[0] = 42.0f;
  EXPECT_EQ(in.Read(raster), 0) << c.what;
  EXPECT_EQ(raster.Nx(), 2);
  EXPECT_EQ(raster[0], 42.0f);
  EXPECT_FALSE(HeadlessReportSink().Texts(TReport::Kind::Warning).empty());
  // Read into the caller's cells, the file is refused alike.
  float cells[4] = {7.0f, 7.0f, 7.0f, 7.0f};
  EXPECT_EQ(in.ReadFile(cells, 2, 2), 0) << c.what;
  EXPECT_EQ(cells[0], 7.0f);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedRaster,
                         ::testing::Values(DamagedCase{"short by one cell", 4, 4, 15},
                                           DamagedCase{"longer than its header", 2, 2, 5},
                                           DamagedCase{"huge dimensions", 1 << 20, 1 << 20, 4},
                                           DamagedCase{"negative with cells", -2, 2, 4},
                                           DamagedCase{"no columns but a row", 0, 1, 0},
                                           DamagedCase{"a billion columns, no row", 1000000000, 0, 0}));

TEST(FileData, MissingFilesAndDirectories) {
  ScratchDirectory dir;
  TFileData in;
  in.name = dir / "none.img";
  Mem<float> raster;
  EXPECT_EQ(in.Read(raster), 0);
  TFileData out;
  out.name = dir / "no_such_dir/a.img";
  EXPECT_EQ(out.Write(raster), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "no_such_dir"));
}

TEST(FileData, SpectrumRowsLieWhereTheLayoutSays) {
  ScratchDirectory dir;
  const int n = 8;
  std::vector<float> re(n * n), im(n * n);
  for (int i = 0; i < n * n; ++i) re[i] = static_cast<float>(i), im[i] = -static_cast<float>(i);
  const std::string name = dir / "s.spc";
  ASSERT_EQ(WriteSpectrumFile(name, n, re.data(), im.data()), 1);
  EXPECT_EQ(std::filesystem::file_size(name), static_cast<std::uintmax_t>(n * n * 8));
  std::FILE* f = std::fopen(name.c_str(), "rb");
  std::vector<float> row(2 * n);
  ASSERT_EQ(ReadSpectrumRow(f, n, 5, row.data()), 1);
  EXPECT_EQ(row[0], 40.0f);
  EXPECT_EQ(row[n + 3], -43.0f);
  EXPECT_EQ(ReadSpectrumRow(f, n, n, row.data()), 0);  // past the end
  std::fclose(f);
  std::vector<float> re2(n * n), im2(n * n);
  EXPECT_EQ(ReadSpectrumFile(name, 2 * n, re2.data(), im2.data()), 0);  // another N
}

}  // namespace
