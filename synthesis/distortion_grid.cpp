#include "synthesis/distortion_grid.h"

#include <algorithm>
#include <cmath>

#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/system_preparation.h"
#include "optics/system/turned_system.h"
#include "synthesis/system_wavelengths.h"
#include "synthesis/test_image.h"

namespace {

constexpr double kRadPerDegree = 0.01745329251994;
constexpr int kLinearFieldUnit = 2;  // field values are lengths, not degrees

double LargestMagnitude(const Mem<double>& values) {
  double lo = 0.0, hi = 0.0;
  const int n = values.Count();
  for (int i = 0; i < n; ++i) {
    if (i == 0 || values[i] < lo) lo = values[i];
    if (i == 0 || values[i] > hi) hi = values[i];
  }
  return std::max(std::fabs(lo), std::fabs(hi));
}

}  // namespace

float LookupGrid(const Mem<float>& grid, double u, double v, double step) {
  const int nx = grid.Nx(), ny = grid.Ny();
  if (nx == 0 || ny == 0 || step == 0.0) return 0.0f;
  const float fx = static_cast<float>(nx / 2 + u / step);
  const float fy = static_cast<float>(ny / 2 - v / step);
  // Truncated toward zero, so a point just before the first node still
  // blends nodes 0 and 1; past the outermost nodes the missing corners are
  // dark and the value falls off to 0 within one node step.
  const int i = static_cast<int>(fx), j = static_cast<int>(fy);
  const float tx = fx - static_cast<float>(i), ty = fy - static_cast<float>(j);
  auto g = [&](int c, int r) {
    return c < 0 || r < 0 || c >= nx || r >= ny ? 0.0f : grid[r * nx + c];
  };
  const float r0 = g(i, j) + (g(i + 1, j) - g(i, j)) * tx;
  const float r1 = g(i, j + 1) + (g(i + 1, j + 1) - g(i, j + 1)) * tx;
  return r0 + (r1 - r0) * ty;
}

void TDistortionGrid::ImageToObject(int k, double u, double v, double& x, double& y) const {
  const int w = std::min(k, Wavelengths() - 1);
  x = LookupGrid(objectX[w], u, v, nodeStep);
  y = LookupGrid(objectY[w], u, v, nodeStep);
}

int TraceDistortionGrid(const TOpticalSystem& system, TTestImage& run, TDistortionGrid& grid) {
  const double objectHalf = LargestMagnitude(system.Info.AlfaM);
  run.objectHalfField = system.Info.Unit != kLinearFieldUnit ? objectHalf * kRadPerDegree : objectHalf;
  run.objectFieldSize = 2.0 * run.objectHalfField;
  const std::vector<TSpectralInfo> lines = SystemWavelengths(system);

  TOpticalSystem turned(system);
  MakeTurnedSystem(turned);
  PrepareSystem(turned, 0.0, 1, 0);
  run.imageHalfField = LargestMagnitude(turned.Info.AlfaM);
  run.imageFieldSize = 2.0 * run.imageHalfField;
  if (run.imageHalfField == 0.0) return 0;
  run.nodeStep = 2.0 * run.imageHalfField / (kDistortionNodes - 1);
  grid.nodeStep = run.nodeStep;

  const int count = static_cast<int>(lines.size());
  if (!grid.objectY.Allocate(count, 1) || !grid.objectX.Allocate(count, 1)) return 0;
  const int half = kDistortionNodes / 2;
  for (int k = 0; k < count; ++k) {
    PrepareSystem(turned, lines[k].wavelength, 1, 0);
    Mem<float>& gy = grid.objectY[k];
    Mem<float>& gx = grid.objectX[k];
    if (!gy.Allocate(kDistortionNodes, kDistortionNodes) ||
        !gx.Allocate(kDistortionNodes, kDistortionNodes))
      return 0;
    TTraceContext context(turned);
    for (int c = 0; c < kDistortionNodes; ++c)
      for (int r = 0; r < kDistortionNodes; ++r) {
        TCurrentRay ray =
            MakeStartRay(turned, (r - half) * run.nodeStep, (c - half) * run.nodeStep, 0.0, 0.0);
        ray.Status = 1;  // carried on past a loss: the grid wants its direction anyway
        TraceRay(turned, context, ray, 1, nullptr, 0);
        const bool angular = turned.Info.ImageFinite == 0;
        const double a = angular ? std::atan(ray.Dir[1] / ray.Dir[0]) : ray.Pos[1];
        const double b = angular ? std::atan(ray.Dir[2] / ray.Dir[0]) : ray.Pos[2];
        gy[r * kDistortionNodes + c] = static_cast<float>(a);
        gx[r * kDistortionNodes + c] = static_cast<float>(b);
      }
  }
  return 1;
}
