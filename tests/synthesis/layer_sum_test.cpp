// The layers of a result summed for its 3-D plot: each cell the weighted sum
// of the layers' cells, a raster that is not square centred in a square of
// its larger side, and layers that cannot be summed refused.
#include "synthesis/layer_sum.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scratch_directory.h"

namespace {

struct Layer {
  int width, height;
  float weight;
  std::vector<float> cells;  // row by row
};

Mem<TFileData> Write(const ScratchDirectory& dir, const std::vector<Layer>& layers) {
  Mem<TFileData> files;
  files.Allocate(static_cast<int>(layers.size()), 1);
  for (std::size_t l = 0; l < layers.size(); ++l) {
    Mem<float> raster;
    raster.Allocate(layers[l].width, layers[l].height);
    for (std::size_t i = 0; i < layers[l].cells.size(); ++i) raster[i] = layers[l].cells[i];
    TFileData& f = files[l];
    f.name = dir / ("layer" + std::to_string(l) + ".img");
    f.weight = layers[l].weight;
    EXPECT_EQ(f.Write(raster), 1);
  }
  return files;
}

TEST(SumLayers, EachCellIsTheWeightedSumOfTheLayers) {
  struct Case {
    const char* name;
    std::vector<Layer> layers;
    int n;
    std::vector<float> expected;  // n x n, row by row
  } cases[] = {
      {"one layer, weight 1", {{2, 2, 1.0f, {1, 2, 3, 4}}}, 2, {1, 2, 3, 4}},
      {"three weighted layers",
       {{2, 2, 0.5f, {2, 0, 0, 4}}, {2, 2, 1.0f, {1, 1, 1, 1}}, {2, 2, 2.0f, {0, 3, 0, 1}}},
       2,
       {2, 7, 1, 5}},
      {"wide raster centred vertically", {{4, 2, 1.0f, {1, 2, 3, 4, 5, 6, 7, 8}}}, 4,
       {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0}},
      {"tall raster centred across", {{1, 3, 2.0f, {1, 2, 3}}}, 3, {0, 2, 0, 0, 4, 0, 0, 6, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDirectory dir;
    Mem<float> grid;
    ASSERT_EQ(SumLayers(Write(dir, c.layers), grid), 1);
    ASSERT_EQ(grid.Nx(), c.n);
    ASSERT_EQ(grid.Ny(), c.n);
    for (int i = 0; i < c.n * c.n; ++i) EXPECT_FLOAT_EQ(grid[i], c.expected[i]) << "cell " << i;
  }
}

TEST(SumLayers, LayersThatCannotBeSummedLeaveTheGridAsItWas) {
  ScratchDirectory dir;
  Mem<float> grid;
  grid.Allocate(1, 1);
  grid[0] = 42.0f;
  const auto unchanged = [&] { return grid.Nx() == 1 && grid.Ny() == 1 && grid[0] == 42.0f; };

  EXPECT_EQ(SumLayers(Mem<TFileData>(), grid), 0);
  EXPECT_TRUE(unchanged());

  Mem<TFileData> sizes = Write(dir, {{2, 2, 1.0f, {1, 1, 1, 1}}, {3, 3, 1.0f, std::vector<float>(9, 1.0f)}});
  EXPECT_EQ(SumLayers(sizes, grid), 0);
  EXPECT_TRUE(unchanged());

  Mem<TFileData> missing = Write(dir, {{2, 2, 1.0f, {1, 1, 1, 1}}, {2, 2, 1.0f, {1, 1, 1, 1}}});
  std::filesystem::remove(std::string(missing[1].name));
  EXPECT_EQ(SumLayers(missing, grid), 0);
  EXPECT_TRUE(unchanged());
}

}  // namespace
