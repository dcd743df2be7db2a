#include "synthesis/mira_objects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synthesis/object_raster.h"
#include "synthesis/test_image.h"

int TRadialMira::Calculate() {
  const TTestImage& run = Run();
  if (run.pixelSize <= 0.0 || nStrokes < 1) return 0;
  const double radius = 0.5 * run.fieldSize;
  const double sector = std::numbers::pi / nStrokes;  // a bright and a dark sector per stroke
  Mem<Mem<float>> layers = DrawObjectRaster(run, [&](double u, double v) {
    if (u * u + v * v > radius * radius) return 0.0f;
    const double angle = std::atan2(v, u) + std::numbers::pi;
    return static_cast<int>(std::floor(angle / sector)) % 2 == 0 ? 1.0f : 0.0f;
  });
  if (layers.Nx() == 0) return 0;
  return StoreRasters("obj1_", layers, Mem<float>());
}

int TSquareMira::Calculate() {
  const TTestImage& run = Run();
  if (run.pixelSize <= 0.0 || nGroup < 1 || nStrokesMin < 1) return 0;
  const int groups = nGroup;
  const double field = run.fieldSize;
  const double slot = field / groups;  // each group in its own slot across the field
  const double side = 0.8 * slot;      // the group's square, gaps between groups
  const int most = std::max(nStrokesMin, nStrokesMax);
  Mem<Mem<float>> layers = DrawObjectRaster(run, [&](double u, double v) {
    const double x = u + 0.5 * field;
    if (x < 0.0 || x >= field || std::abs(v) > 0.5 * side) return 0.0f;
    const int g = std::min(static_cast<int>(x / slot), groups - 1);
    const double inSquare = x - g * slot - 0.5 * (slot - side);
    if (inSquare < 0.0 || inSquare >= side) return 0.0f;
    const int strokes =
        groups == 1 ? nStrokesMin : nStrokesMin + (most - nStrokesMin) * g / (groups - 1);
    // strokes bright bars with dark gaps of the same width between them
    const double bar = side / (2 * strokes - 1);
    return static_cast<int>(inSquare / bar) % 2 == 0 ? 1.0f : 0.0f;
  });
  if (layers.Nx() == 0) return 0;
  return StoreRasters("obj2_", layers, Mem<float>());
}
