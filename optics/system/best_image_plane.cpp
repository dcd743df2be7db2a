#include "optics/system/best_image_plane.h"

#include <algorithm>
#include <cmath>

#include "optics/system/pupils.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/surface_placement.h"

namespace {

constexpr double kTiny = 8.43e-37;
constexpr double kSearchBound = 1000.0;
constexpr double kUsableShift = 10000.0;

struct Fan {
  Mem<double> heights;
  Mem<double> slopes;
  int count = 0;

  explicit Fan(int n) {
    heights.Allocate(n, 1);
    slopes.Allocate(n, 1);
  }
  bool Valid(int n) const { return heights.nx == n && slopes.nx == n; }
  void Add(double h, double s) {
    heights.data[count] = h;
    slopes.data[count] = s;
    ++count;
  }
  double Shift() const {
    const double z = FindBestFocusShift(heights, slopes, count);
    return std::fabs(z) > kUsableShift ? 0.0 : z;
  }
};

}  // namespace

double SpotSpreadDerivative(double z, const Mem<double>& heights, const Mem<double>& slopes,
                            int count) {
  const double eps = std::fmax(std::fabs(1e-6 * z), 1e-5);
  double min1 = 1e18, max1 = -1e18, min2 = 1e18, max2 = -1e18;
  for (int i = 0; i < count; ++i) {
    const double y1 = heights.data[i] - (z - eps) * slopes.data[i];
    const double y2 = heights.data[i] - (z + eps) * slopes.data[i];
    min1 = std::fmin(min1, y1), max1 = std::fmax(max1, y1);
    min2 = std::fmin(min2, y2), max2 = std::fmax(max2, y2);
  }
  return ((max2 - min2) - (max1 - min1)) / (2.0 * eps);
}

double FindBestFocusShift(const Mem<double>& heights, const Mem<double>& slopes, int count) {
  if (count < 2) return 0.0;
  double a = -kSearchBound, b = kSearchBound;
  double fa = SpotSpreadDerivative(a, heights, slopes, count);
  double fb = SpotSpreadDerivative(b, heights, slopes, count);
  if (std::fabs(fa - fb) < kTiny) return 0.0;
  double z = 0.0;
  double change = 0.0;
  int rounds = 0;
  do {
    if (std::fabs(fa - fb) < 1e-10) return z;
    z = (fa * b - fb * a) / (fa - fb);
    const double fz = SpotSpreadDerivative(z, heights, slopes, count);
    if ((fz >= 0.0) == (fa >= 0.0)) {
      change = std::fabs(a - z);
      a = z;
      fa = fz;
    } else {
      change = std::fabs(b - z);
      b = z;
      fb = fz;
    }
  } while (change >= 1e-5 && ++rounds < 10000);
  return z;
}

void FindBestImagePlane(TOpticalSystem& system, const Mem<double>* fieldsY,
                        const Mem<double>* fieldsX) {
  const int n = system.Count();
  if (n < 2) return;
  TOpticalSystemInformation& info = system.Info;
  if (!fieldsY) fieldsY = &info.AlfaM;
  const int beams = fieldsY->nx * fieldsY->ny;
  // Without beams there is no mean shift: the image surface stays.
  if (beams == 0) return;
  const bool haveX = fieldsX && fieldsX->nx * fieldsX->ny >= beams;

  const int rays = std::max(2 * (info.Nray / 2) + 1, 51);
  const double diameter = info.EntrancePupilDiameter;
  const double step = diameter / (rays - 1);
  Fan meridional(rays), sagittal(rays);
  if (!meridional.Valid(rays) || !sagittal.Valid(rays)) return;

  TGeneralParameters& image = system.Surface(n - 1)->General;
  const double savedIndex = image.NAfter;
  image.NAfter = image.NBefore;

  double sum = 0.0;
  for (int k = 0; k < beams; ++k) {
    const double fy = fieldsY->data[k];
    const double fx = haveX ? fieldsX->data[k] : 0.0;
    system.BumpRevision();
    ComputePupils(system, fy, fx);
    meridional.count = sagittal.count = 0;
    for (int j = 0; j < rays; ++j) {
      const double p = diameter / 2.0 - j * step;
      TCurrentRay m = MakeStartRay(system, fy, fx, p, 0.0);
      TCurrentRay s = MakeStartRay(system, fy, fx, 0.0, p);
      m.Status = s.Status = info.DrawAllRays;
      if (TraceRay(system, m, 1, nullptr, 0) == 1)
        meridional.Add(m.Pos[1], (m.Dir[0] < 0.0 ? -1.0 : 1.0) * m.Dir[1] / m.Dir[0]);
      if (TraceRay(system, s, 1, nullptr, 0) == 1)
        sagittal.Add(s.Pos[2], (s.Dir[0] < 0.0 ? -1.0 : 1.0) * s.Dir[2] / s.Dir[0]);
    }
    const double zM = meridional.Shift(), zS = sagittal.Shift();
    double z = zM + zS;
    if (zM != 0.0 && zS != 0.0) z /= 2.0;
    sum += z;
  }
  sum /= beams;

  DPOINT3 p = GetSurfacePosition(system, n - 1, 0, 1);
  ComputePupils(system, 0.0, 0.0);
  TCurrentRay axial = MakeStartRay(system, 0.0, 0.0, 0.0, 0.0);
  axial.Status = 1;
  if (TraceRay(system, axial, -1, nullptr, 0) == 1) {
    p = DPOINT3{axial.Pos[0] - sum * axial.Dir[0], axial.Pos[1] - sum * axial.Dir[1],
                axial.Pos[2] - sum * axial.Dir[2]};
  } else {
    const DPOINT3 q = GetSurfacePosition(system, n - 2, 0, 1);
    DPOINT3 u{p.x - q.x, p.y - q.y, p.z - q.z};
    double length = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z);
    if (length == 0.0) length = 1.0;
    p = DPOINT3{p.x - sum * u.x / length, p.y - sum * u.y / length, p.z - sum * u.z / length};
  }
  SetSurfacePosition(system, n - 1, 0, p.x, p.y, p.z, 1);
  image.NAfter = savedIndex;
}
