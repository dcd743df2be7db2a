#pragma once
// An independent exact trace of meridional rays through centred conics and
// planes for the tests: intersection with each vertex sphere and the vector
// form of Snell's law, from the vertex positions, radii and indices alone.

#include <cmath>

#include "optics/system/optical_system.h"

struct ExactRay {
  double x = 0.0, y = 0.0;    // point
  double l = 1.0, m = 0.0;    // unit direction
  bool ok = true;
};

// Carries the ray from where it is across surfaces first..last (refracting
// or reflecting at each); ends on the last surface.
inline ExactRay TraceExact(const TOpticalSystem& system, ExactRay r, int first, int last) {
  for (int i = first; i <= last && r.ok; ++i) {
    const TGeneralParameters& g = system.Surface(i)->General;
    const double xv = g.Dx;
    double t, nx, ny;
    if (g.R == 0.0) {
      t = (xv - r.x) / r.l;
      nx = 1.0, ny = 0.0;
    } else {
      // The conic y² + (1 - Ex) x² - 2 R x = 0 about the vertex: the crossing
      // nearer to the vertex.
      const double k = 1.0 - g.Ex;
      const double x0 = r.x - xv, y0 = r.y;
      const double a = r.m * r.m + k * r.l * r.l;
      const double b = 2.0 * (y0 * r.m + k * x0 * r.l - g.R * r.l);
      const double c = y0 * y0 + k * x0 * x0 - 2.0 * g.R * x0;
      if (std::fabs(a) < 1e-15) {
        t = -c / b;
      } else {
        const double disc = b * b - 4.0 * a * c;
        if (disc < 0.0) return r.ok = false, r;
        const double s = std::sqrt(disc);
        const double t1 = (-b - s) / (2.0 * a), t2 = (-b + s) / (2.0 * a);
        t = std::fabs(x0 + t1 * r.l) < std::fabs(x0 + t2 * r.l) ? t1 : t2;
      }
      const double gx = k * (x0 + t * r.l) - g.R, gy = r.y + t * r.m;
      const double norm = std::hypot(gx, gy);
      nx = gx / norm, ny = gy / norm;
    }
    r.x += t * r.l;
    r.y += t * r.m;
    if (i == last && g.NBefore == g.NAfter) break;
    // Unit normal against the ray, then Snell (or reflection for a mirror).
    double cosi = r.l * nx + r.m * ny;
    if (cosi < 0.0) nx = -nx, ny = -ny, cosi = -cosi;
    if (g.IsMirror()) {
      r.l -= 2.0 * cosi * nx;
      r.m -= 2.0 * cosi * ny;
      continue;
    }
    const double mu = g.NBefore / g.NAfter;
    const double k = 1.0 - mu * mu * (1.0 - cosi * cosi);
    if (k < 0.0) return r.ok = false, r;
    const double cost = std::sqrt(k);
    r.l = mu * r.l + (cost - mu * cosi) * nx;
    r.m = mu * r.m + (cost - mu * cosi) * ny;
  }
  return r;
}
