#pragma once
// An independent paraxial (y, u) trace along the axis for the tests: heights
// and slopes from the vertex positions, curvatures and indices alone,
// n'u' = nu - y c (n' - n), with no use of the program's trace.

#include <vector>

#include "optics/system/optical_system.h"

struct YuRay {
  double y = 0.0;
  double u = 0.0;  // slope dy/dx after the surface
};

// The ray (y at surface first, slope u after it) carried on to surface last;
// one entry per surface first..last.
inline std::vector<YuRay> TraceYu(const TOpticalSystem& system, int first, int last, double y,
                                  double u) {
  std::vector<YuRay> out{{y, u}};
  for (int i = first + 1; i <= last; ++i) {
    const TGeneralParameters& prev = system.Surface(i - 1)->General;
    const TGeneralParameters& g = system.Surface(i)->General;
    y += u * (g.Dx - prev.Dx);
    const double c = g.R == 0.0 ? 0.0 : 1.0 / g.R;
    u = (g.NBefore * u - y * c * (g.NAfter - g.NBefore)) / g.NAfter;
    out.push_back({y, u});
  }
  return out;
}
