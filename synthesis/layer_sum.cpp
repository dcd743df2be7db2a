#include "synthesis/layer_sum.h"

#include <algorithm>
#include <utility>

int SumLayers(const Mem<TFileData>& layers, Mem<float>& grid) {
  const int count = layers.Count();
  if (count == 0) return 0;
  Mem<float> sum, raster;
  int width = 0, height = 0;
  for (int l = 0; l < count; ++l) {
    TFileData layer = layers[l];
    layer.file = nullptr;
    if (!layer.Read(raster)) return 0;
    if (l == 0) {
      width = raster.Nx();
      height = raster.Ny();
      const int n = std::max(width, height);
      if (!sum.Allocate(n, n)) return 0;
    } else if (raster.Nx() != width || raster.Ny() != height) {
      return 0;
    }
    const int n = sum.Nx(), x0 = (n - width) / 2, y0 = (n - height) / 2;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        sum[(y + y0) * n + x + x0] += layer.weight * raster[y * width + x];
  }
  grid = std::move(sum);
  return 1;
}
