#include "analysis/narcissus_table.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "analysis/narcissus_radiometry.h"
#include "foundation/number_formatting.h"
#include "optics/image/derived_systems.h"
#include "optics/image/system_image.h"
#include "optics/surface/intersection_point.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/trace_context.h"

namespace {

constexpr double kNoLimit = 1e18;
constexpr double kFirstScale = 10000.0;  // σ: the aperture ray at DextY / σ
constexpr double kLastScale = 1e-6;
constexpr int kScanPositions = 5;
constexpr double kFlatMirror = 0.0001;  // |R| below this: a flat mirror

// The local heights of a ray at surfaces 1 .. n-1; false when it didn't pass.
bool TraceHeights(const TOpticalSystem& s, TCurrentRay ray, std::vector<double>& heights) {
  Mem<TIntersectionPoint> points;
  const int n = s.Count();
  heights.assign(static_cast<size_t>(n), 0.0);
  TTraceContext context(s);
  if (TraceRay(s, context, ray, 1, &points, 0) != 1) return false;
  const int m = points.Count();
  for (int u = 1; u < n && u < m; ++u) {
    const TIntersectionPoint& p = points[u];
    if (IsEndOfPoints(p)) break;
    const TSurface& surface = *s.Surface(u);
    const DPOINT3 o = surface.GetOrigin();
    DPOINT3 local{p.x - o.x, p.y - o.y, p.z - o.z};
    if (surface.Tilted) local = surface.GlobalToLocal(local.x, local.y, local.z, 0);
    heights[static_cast<size_t>(u)] = local.y;
  }
  return true;
}

// The chief ray (the axial point of the object toward the centre of
// surface 1) and the scaled aperture ray of a system.
struct TRayPair {
  std::vector<double> chief, aperture;
  double sigma = 0.0;
};

// 0 both passed; 1 the chief ray was lost; 2 no aperture ray passed.
int TracePair(const TOpticalSystem& s, TRayPair& pair) {
  if (!TraceHeights(s, MakeStartRayToSurface(s, 0, 0.0, 0.0, 0.0, 0.0, 0), pair.chief)) return 1;
  const double d = s.Count() > 1 ? s.Surface(1)->General.DextY : 0.0;
  for (double sigma = kFirstScale; sigma > kLastScale; sigma *= 0.1) {
    if (TraceHeights(s, MakeStartRayToSurface(s, 0, 0.0, 0.0, d / sigma, 0.0, 0), pair.aperture)) {
      pair.sigma = sigma;
      return 0;
    }
  }
  return 2;
}

std::string Cell(double value, int width) { return DoubleToText(value, width, 3, 1e-8); }

// The cell of surface u: "0" for a dummy surface, a mirror or a return
// path without a chief ray, "-" without an aperture ray, else K R² / F²,
// whose R² / F² goes into total. broken: the return system can't be made.
std::string SurfaceCell(const TSystemImage& copy, int u, double k, double f, double& total,
                        bool& broken) {
  const TGeneralParameters& g = copy.Surface(u)->General;
  if (g.NBefore == g.NAfter || g.IsMirror()) return std::string(1, '0');
  std::unique_ptr<TSystemImage> back(MakeNarcissusSystem(copy, u));
  if (!back) {
    broken = true;
    return {};
  }
  TRayPair pair;
  const int traced = TracePair(*back, pair);
  if (traced == 1) return std::string(1, '0');
  if (traced == 2) return std::string(1, '-');
  double ratio = kNoLimit;
  for (int v = 1; v < back->Count(); ++v) {
    const double yc = pair.chief[static_cast<size_t>(v)];
    const double d = std::fabs((pair.aperture[static_cast<size_t>(v)] - yc) * pair.sigma);
    const double e = std::max(std::fabs(yc - d), std::fabs(yc + d));
    if (e == 0.0) continue;
    ratio = std::min(ratio, std::fabs(back->Surface(v)->General.DextY / e));
  }
  total += ratio * ratio / (f * f);
  return Cell(k * ratio * ratio / (f * f), 6);
}

}  // namespace

TNarcissParameters DefaultNarcissParameters(const TOpticalSystem& system, std::string* message) {
  TNarcissParameters p;
  const TOpticalSystemInformation& info = system.Info;
  const int waves = info.Spectrum.Count();
  if (info.MonochromeSystem == 0 && waves > 0) {
    p.BandMin = p.BandMax = info.Spectrum[0].wavelength;
    for (int i = 0; i < waves; ++i) {
      p.BandMin = std::min(p.BandMin, info.Spectrum[i].wavelength);
      p.BandMax = std::max(p.BandMax, info.Spectrum[i].wavelength);
    }
  } else if (info.LambdaW >= 3.0 && info.LambdaW < 5.0) {
    p.BandMin = 3.0;
    p.BandMax = 5.0;
  } else if (!(info.LambdaW >= 8.0 && info.LambdaW <= 14.0) && message) {
    *message = "Incorrect spectral interval.";
  }
  const int n = system.Count();
  p.Scanner = n - 1;
  for (int i = 0; i < n; ++i) {
    const TGeneralParameters& g = system.Surface(i)->General;
    if (g.IsMirror() && std::fabs(g.R) < kFlatMirror) {
      p.Scanner = n - i;
      break;
    }
  }
  return p;
}

std::string CheckNarcissParameters(const TOpticalSystem& system, const TNarcissParameters& p) {
  const int n = system.Count();
  const int is = p.Scanner - 1;
  if (!(1 < is && is < n - 1)) return "Incorrect set of scanner surface...";
  if (p.BandMin < 1.0)
    return "Incorrect set of spectral band... Minimal wavelength must be greater than 1. mkm";
  if (p.BandMax < 1.0)
    return "Incorrect set of spectral band... Maximal wavelength must be greater than 1. mkm";
  if (p.BandMin >= p.BandMax)
    return "Incorrect set of spectral band... Minimal wavelength greater or equal maximal";
  return {};
}

std::string ComputeNarcissusTable(const TSystemImage& system, TNarcissParameters& p, int turned,
                                  TNarcissusTable& table,
                                  const std::function<void(int)>& progress) {
  const int n = system.Count();
  const int is = p.Scanner - 1;
  // A row for every surface behind the scanner and the total.
  table.Titles.assign(TNarcissusTable::kColumns, "-");
  table.Titles[0] = "#sf";
  table.Cells.assign(static_cast<size_t>(std::max(is + 1, 0)),
                     std::vector<std::string>(TNarcissusTable::kColumns));
  const std::string invalid = CheckNarcissParameters(system, p);
  if (!invalid.empty()) return invalid;

  table.Factor = NarcissusFactor(p.BandMin, p.BandMax, p.HousingTemperature,
                                 p.DetectorTemperature, p.SceneTemperature, p.Fraction);
  const double k = table.Factor;

  // The forward beam's tightest aperture ratio.
  TRayPair forward;
  switch (TracePair(system, forward)) {
    case 1:
      return "Chief ray does not passed...";
    case 2:
      return "Aperture ray does not passed...";
    default:
      break;
  }
  double f = kNoLimit;
  for (int u = 1; u < n; ++u) {
    const double yc = forward.chief[static_cast<size_t>(u)];
    const double h = (forward.aperture[static_cast<size_t>(u)] - yc) * forward.sigma + yc;
    // A ray on the axis there says nothing about the aperture.
    if (h == 0.0) continue;
    f = std::min(f, std::fabs(system.Surface(u)->General.DextY / h));
  }

  p.ScanPositions = p.MaxScanAngle == 0.0 ? 1 : kScanPositions;
  const double step = p.ScanPositions > 1 ? p.MaxScanAngle / (p.ScanPositions - 1) : 0.0;
  int done = 0;
  for (int j = 0; j < p.ScanPositions; ++j) {
    const double alpha = j * step;
    table.Titles[static_cast<size_t>(j + 1)] = Cell(alpha, 5);
    TSystemImage copy(system);
    // The scanner's number counts in the system as the user built it; in a
    // copy the opener turned, the same surface stands at the other end.
    TSurface& scanner = *copy.Surface(turned ? n - 1 - is : is);
    const DPOINT3 a = scanner.GetAngles();
    scanner.SetAngles(a.x, a.y, a.z + alpha * std::numbers::pi / 180.0);
    copy.BumpRevision();
    double total = 0.0;
    for (int u = n - 1; u >= n - is; --u) {
      const int r = n - 1 - u;
      std::vector<std::string>& row = table.Cells[static_cast<size_t>(r)];
      row[0] = std::to_string(turned ? r + 1 : u + 1);
      bool broken = false;
      row[static_cast<size_t>(j + 1)] = SurfaceCell(copy, u, k, f, total, broken);
      if (broken) return "System error...";
      if (progress) progress(((done + 1) * 100) / (p.ScanPositions * is));
      ++done;
    }
    std::vector<std::string>& all = table.Cells[static_cast<size_t>(is)];
    all[0] = "All";
    all[static_cast<size_t>(j + 1)] = Cell(k * total, 6);
  }
  return {};
}
