#include "synthesis/diffraction_point.h"

#include <cmath>

#include "synthesis/object_raster.h"
#include "synthesis/test_image.h"

int TDiffractionPoint::Calculate() {
  const TTestImage& run = Run();
  if (run.pixelSize <= 0.0 || run.matrixSize <= 0) return 0;
  const double radius = 0.5 * diameter;
  const double half = 0.5 * run.pixelSize;
  Mem<Mem<float>> layers = DrawObjectRaster(run, [&](double u, double v) {
    // A disc below one cell still lights the centre cell.
    if (radius < half) return std::abs(u) < half && std::abs(v) < half ? 1.0f : 0.0f;
    return u * u + v * v <= radius * radius ? 1.0f : 0.0f;
  });
  if (layers.Nx() == 0) return 0;
  return StoreRasters("obj0_", layers, Mem<float>());
}
