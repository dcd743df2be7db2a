#include "optics/system/best_image_plane.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "optics/system/batch_trace.h"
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
  bool Valid(int n) const { return heights.Nx() == n && slopes.Nx() == n; }
  void Add(double h, double s) {
    heights[count] = h;
    slopes[count] = s;
    ++count;
  }
  double Shift() const {
    const double z = FindBestFocusShift(heights, slopes, count);
    return std::fabs(z) > kUsableShift ? 0.0 : z;
  }
};

// fmin's value for a running minimum that is never NaN: a NaN height is
// passed over as fmin passes it over. Written as a plain comparison so that
// the compiler keeps it in registers instead of calling the library.
double Lower(double least, double y) { return y < least ? y : least; }
double Higher(double most, double y) { return y > most ? y : most; }

}  // namespace

double SpotSpreadDerivative(double z, const Mem<double>& heights, const Mem<double>& slopes,
                            int count) {
  const double eps = std::fmax(std::fabs(1e-6 * z), 1e-5);
  const double below = z - eps, above = z + eps;
  const double* h = heights.Data();
  const double* s = slopes.Data();
  // Two rays at a time in the two lanes of a vector register: minpd and
  // maxpd keep the running extreme where the new value is NaN, as Lower and
  // Higher do, and the least and greatest of a set do not depend on the
  // order they are taken in.
  const __m128d zBelow = _mm_set1_pd(below), zAbove = _mm_set1_pd(above);
  __m128d min1 = _mm_set1_pd(1e18), max1 = _mm_set1_pd(-1e18);
  __m128d min2 = min1, max2 = max1;
  int i = 0;
  for (; i + 2 <= count; i += 2) {
    const __m128d hv = _mm_loadu_pd(h + i), sv = _mm_loadu_pd(s + i);
    const __m128d y1 = _mm_sub_pd(hv, _mm_mul_pd(zBelow, sv));
    const __m128d y2 = _mm_sub_pd(hv, _mm_mul_pd(zAbove, sv));
    min1 = _mm_min_pd(y1, min1), max1 = _mm_max_pd(y1, max1);
    min2 = _mm_min_pd(y2, min2), max2 = _mm_max_pd(y2, max2);
  }
  double lo1 = Lower(_mm_cvtsd_f64(min1), _mm_cvtsd_f64(_mm_unpackhi_pd(min1, min1)));
  double hi1 = Higher(_mm_cvtsd_f64(max1), _mm_cvtsd_f64(_mm_unpackhi_pd(max1, max1)));
  double lo2 = Lower(_mm_cvtsd_f64(min2), _mm_cvtsd_f64(_mm_unpackhi_pd(min2, min2)));
  double hi2 = Higher(_mm_cvtsd_f64(max2), _mm_cvtsd_f64(_mm_unpackhi_pd(max2, max2)));
  for (; i < count; ++i) {
    const double y1 = h[i] - below * s[i];
    const double y2 = h[i] - above * s[i];
    lo1 = Lower(lo1, y1), hi1 = Higher(hi1, y1);
    lo2 = Lower(lo2, y2), hi2 = Higher(hi2, y2);
  }
  return ((hi2 - lo2) - (hi1 - lo1)) / (2.0 * eps);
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
  const int beams = fieldsY->Count();
  // Without beams there is no mean shift: the image surface stays.
  if (beams == 0) return;
  const bool haveX = fieldsX && fieldsX->Count() >= beams;

  const int rays = std::max(2 * (info.Nray / 2) + 1, 51);
  const double diameter = info.EntrancePupilDiameter;
  const double step = diameter / (rays - 1);
  Fan meridional(rays), sagittal(rays);
  if (!meridional.Valid(rays) || !sagittal.Valid(rays)) return;

  TGeneralParameters& image = system.Surface(n - 1)->General;
  const double savedIndex = image.NAfter;
  image.NAfter = image.NBefore;

  // The pupils are those of the axial beam whatever the field, and nothing
  // the beams read changes between them: they are found once.
  system.BumpRevision();
  ComputePupils(system, 0.0, 0.0);
  std::vector<TCurrentRay> fans(2 * static_cast<std::size_t>(rays));
  TBatchResults traced;
  double sum = 0.0;
  for (int k = 0; k < beams; ++k) {
    const double fy = (*fieldsY)[k];
    const double fx = haveX ? (*fieldsX)[k] : 0.0;
    const TStartRayFan start(system, fy, fx);
    // Meridional rays at even places, sagittal ones at odd: the fans
    // interleaved, each in its own pupil order.
    for (int j = 0; j < rays; ++j) {
      const double p = diameter / 2.0 - j * step;
      fans[2 * j] = start.Make(p, 0.0);
      fans[2 * j + 1] = start.Make(0.0, p);
      fans[2 * j].Status = fans[2 * j + 1].Status = info.DrawAllRays;
    }
    TraceRays(system, std::span<TCurrentRay>(fans), 1, 0, nullptr, traced);
    meridional.count = sagittal.count = 0;
    for (int j = 0; j < rays; ++j) {
      const TCurrentRay& m = fans[2 * j];
      const TCurrentRay& s = fans[2 * j + 1];
      if (traced.Passed[2 * j] == 1)
        meridional.Add(m.Pos[1], (m.Dir[0] < 0.0 ? -1.0 : 1.0) * m.Dir[1] / m.Dir[0]);
      if (traced.Passed[2 * j + 1] == 1)
        sagittal.Add(s.Pos[2], (s.Dir[0] < 0.0 ? -1.0 : 1.0) * s.Dir[2] / s.Dir[0]);
    }
    const double zM = meridional.Shift(), zS = sagittal.Shift();
    double z = zM + zS;
    if (zM != 0.0 && zS != 0.0) z /= 2.0;
    sum += z;
  }
  sum /= beams;

  DPOINT3 p = GetSurfacePosition(system, n - 1, 0, 1);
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
