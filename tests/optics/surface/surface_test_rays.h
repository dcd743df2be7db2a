#pragma once
// Small helpers of the surface tests: rays, surfaces without bounds, and the
// independent geometry the results are checked against.

#include <cmath>

#include "optics/surface/surface.h"

inline TCurrentRay RayFrom(double x, double y, double z, double l, double m, double n) {
  TCurrentRay ray;
  InitRayAt(ray, x, y, z);
  const double len = std::sqrt(l * l + m * m + n * n);
  ray.Dir[0] = l / len;
  ray.Dir[1] = m / len;
  ray.Dir[2] = n / len;
  return ray;
}

// Bounds wide enough that no ray of a test is stopped by them.
inline void Unbounded(TSurface& s) {
  s.General.DextY = 1e6;
}

inline void MakePlane(TSurface& s) {
  const double none = 0;
  s.SetAspheric(ShapePlane, &none, 0);
}

inline void Indices(TSurface& s, double nBefore, double nAfter) {
  s.General.NBefore = nBefore;
  s.General.NAfter = nAfter;
}

// Snell's law in vector form for a unit direction d and a unit normal n
// pointing along the travel: the independent reference of the refraction tests.
struct Refracted {
  double d[3];
  bool total;
};

inline Refracted Snell(const double d[3], const double normal[3], double n1, double n2) {
  double n[3] = {normal[0], normal[1], normal[2]};
  double c = d[0] * n[0] + d[1] * n[1] + d[2] * n[2];
  if (c < 0) {
    for (double& v : n) v = -v;
    c = -c;
  }
  const double eta = n1 / n2;
  const double k = 1 - eta * eta * (1 - c * c);
  Refracted r{};
  r.total = k < 0;
  for (int i = 0; i < 3; ++i)
    r.d[i] = r.total ? d[i] - 2 * c * n[i] : eta * d[i] + (std::sqrt(k) - eta * c) * n[i];
  return r;
}
