#include "synthesis/object_raster.h"

#include "foundation/thread_pool.h"
#include "synthesis/test_image.h"

Mem<Mem<float>> DrawObjectRaster(const TTestImage& run,
                                 const std::function<float(double u, double v)>& brightness) {
  Mem<Mem<float>> layers;
  const int n = run.matrixSize;
  if (!layers.Allocate(1, 1) || !layers[0].Allocate(n, n)) return {};
  float* cells = layers[0].Data();
  const double p = run.pixelSize;
  TThreadPool::Shared().ParallelFor(n, 8, [&](std::ptrdiff_t begin, std::ptrdiff_t end) {
    for (std::ptrdiff_t r = begin; r < end; ++r)
      for (int c = 0; c < n; ++c)
        cells[r * n + c] = brightness((c - n / 2) * p, (n / 2 - static_cast<int>(r)) * p);
  });
  return layers;
}
