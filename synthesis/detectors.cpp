#include "synthesis/detectors.h"

#include <algorithm>
#include <cmath>

#include "synthesis/object_raster.h"
#include "synthesis/test_image.h"

const char* DetectorName(TDetectorKind kind) {
  switch (kind) {
    case TDetectorKind::Round: return "Round";
    case TDetectorKind::Rectangle: return "Rectangle";
    case TDetectorKind::Matrix: return "Matrix";
    case TDetectorKind::None: break;
  }
  return "None";
}

TDetector::TDetector(TTestImage& run, TDetectorKind detectorKind)
    : TTestObject(run, DetectorName(detectorKind)), kind(detectorKind) {}

int TDetector::Calculate() {
  const TTestImage& run = Run();
  if (kind == TDetectorKind::None || run.pixelSize <= 0.0) return 0;
  const double half = 0.5 * run.pixelSize;
  Mem<Mem<float>> layers = DrawObjectRaster(run, [&](double u, double v) {
    if (kind == TDetectorKind::Round) {
      const double r = 0.5 * static_cast<double>(diameter);
      if (r < half) return std::abs(u) < half && std::abs(v) < half ? 1.0f : 0.0f;
      return u * u + v * v <= r * r ? 1.0f : 0.0f;
    }
    // Sides below one cell still cover the centre cell.
    const double a = std::max(0.5 * static_cast<double>(Ly), half),
                 b = std::max(0.5 * static_cast<double>(Lz), half);
    return std::abs(v) < a && std::abs(u) < b ? 1.0f : 0.0f;
  });
  if (layers.Nx() == 0) return 0;
  Mem<float>& area = layers[0];
  double sum = 0.0;
  for (int i = 0; i < area.Count(); ++i) sum += static_cast<double>(area[i]);
  if (sum <= 0.0) return 0;
  for (int i = 0; i < area.Count(); ++i)
    area[i] = static_cast<float>(static_cast<double>(area[i]) / sum);
  return StoreRasters("det", layers, Mem<float>());
}

void TDetector::FilterImage(Mem<float>& image, int) {
  if (kind != TDetectorKind::Matrix) return;
  const double p = Run().pixelSize;
  const double pitchY = static_cast<double>(dY0 > 0.0f ? dY0 : Ly);
  const double pitchZ = static_cast<double>(dZ0 > 0.0f ? dZ0 : Lz);
  if (p <= 0.0 || pitchY <= 0.0 || pitchZ <= 0.0) return;
  // Every cell takes the response at the centre of the detector pixel it
  // lies in; the pixel grid has a corner at the raster's centre.
  const int n = image.Nx(), m = image.Ny();
  Mem<float> sampled = image;
  for (int r = 0; r < m; ++r)
    for (int c = 0; c < n; ++c) {
      const double px = std::floor((c - n / 2) * p / pitchZ), py = std::floor((r - m / 2) * p / pitchY);
      const int sc = std::clamp(n / 2 + static_cast<int>(std::floor((px + 0.5) * pitchZ / p)), 0, n - 1);
      const int sr = std::clamp(m / 2 + static_cast<int>(std::floor((py + 0.5) * pitchY / p)), 0, m - 1);
      sampled[r * n + c] = image[sr * n + sc];
    }
  image = std::move(sampled);
}

void InitializeScanner(TDetector&) {}
