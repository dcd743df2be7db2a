#include "optics/system/system_analyses.h"

#include <cmath>
#include <utility>
#include <vector>

#include "optics/system/paraxial_trace.h"
#include "optics/system/psf.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/surface_placement.h"
#include "optics/system/system_preparation.h"

namespace {

constexpr double kTiny = 8.43e-37;
constexpr int kDefaultFanRays = 21;

}  // namespace

void ComputeStrehlRatio(TOpticalSystem& system, double& strehl, int gridSize) {
  // Sampled on a copy of its own, so that the system keeps its settings and
  // the sampling its preparation derived from them.
  TOpticalSystem probe(system);
  TOpticalSystemInformation& info = probe.Info;
  info.Nd = gridSize;
  info.Difrac = 1;
  info.IdealPupil = 0;
  info.Discrete = 0.0;
  ComputePolychromaticPSF(probe, 0.0, 0.0);
  const double real = GetGridMaximum(probe.PsfReal);
  info.IdealPupil = 1;
  ComputePolychromaticPSF(probe, 0.0, 0.0);
  const double perfect = GetGridMaximum(probe.PsfReal);
  strehl = perfect > kTiny ? real / perfect : 0.0;
  system.PsfReal = std::move(probe.PsfReal);
}

double GetGridMaximum(const Mem<float>& grid) {
  float best = -1e20f;
  for (int i = 0; i < grid.Count(); ++i)
    if (grid[i] > best) best = grid[i];
  return best;
}

double GetSystemLength(const TOpticalSystem& system) {
  double length = 0.0;
  for (int i = 1; i < system.Count(); ++i) {
    const DPOINT3 p = GetSurfacePosition(system, i, i - 1, 0);
    length += std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
  }
  return length;
}

void ShiftSurfaces(TOpticalSystem& system, int first, int last, double dx, double dy, double dz,
                   int mode) {
  system.BumpRevision();
  if (mode != 1) last = system.Count() - 1;
  if (first < 0) first = 0;
  if (last > system.Count() - 1) last = system.Count() - 1;
  for (int i = first; i <= last; ++i) {
    const DPOINT3 p = GetSurfacePosition(system, i, 0, 1);
    SetSurfacePosition(system, i, 0, p.x + dx, p.y + dy, p.z + dz, 1);
  }
}

void ComputeClearApertures(TOpticalSystem& system, int first, int last, int rayCount) {
  const int n = system.Count();
  if (last < first || last >= n) last = n - 1;
  if (first < 0) first = 0;
  if (rayCount < 1) rayCount = kDefaultFanRays;
  std::vector<double> kept(n, 0.0);
  TOpticalSystemInformation& info = system.Info;

  std::vector<double> wavelengths;
  if (info.MonochromeSystem)
    wavelengths.push_back(info.LambdaW);
  else
    for (int i = 0; i < info.Spectrum.Count(); ++i)
      wavelengths.push_back(info.Spectrum[i].wavelength);

  Mem<TIntersectionPoint> points;
  for (const double lambda : wavelengths) {
    PrepareSystem(system, lambda, 1, 1);
    const double d = info.EntrancePupilDiameter;
    const double step = rayCount > 1 ? d / (rayCount - 1) : 0.0;
    for (int f = 0; f < info.AlfaM.Count(); ++f) {
      for (int k = 0; k < rayCount; ++k) {
        TCurrentRay ray = MakeStartRay(system, info.AlfaM[f], 0.0, d / 2.0 - k * step, 0.0);
        ray.Code = 1;
        TraceRay(system, ray, 1, &points, 0);
        if (points.Count() < n) continue;
        for (int i = 0; i < n; ++i) {
          const TIntersectionPoint& p = points[i];
          if (IsEndOfPoints(p)) break;
          const TFramePoint local =
              ToSurfaceFrame(system, i, DPOINT3{p.x, p.y, p.z}, DPOINT3{p.l, p.m, p.n});
          const double h = std::fabs(local.Point.y);
          const double c = 0.01 * (std::trunc(100.0 * h + 0.5) + 0.5);
          if (c > kept[i]) kept[i] = c;
        }
      }
    }
  }
  for (int i = first; i <= last; ++i) system.Surface(i)->General.DextY = kept[i];
}
