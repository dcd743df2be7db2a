#pragma once
// The line along which the numerical shapes run their Newton searches.

#include <cmath>

// A point moving along the ray: (x, y, z) + s·(l, m, n), local frame.
struct TShapeLine {
  double x, y, z, l, m, n;
  double X(double s) const { return x + s * l; }
  double Y(double s) const { return y + s * m; }
  double Z(double s) const { return z + s * n; }
};

inline void NormaliseNormal(double v[3]) {
  const double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (len == 0.0) return;
  v[0] /= len;
  v[1] /= len;
  v[2] /= len;
}

// Runs solve(line) from (x, y, z) along (L, M, N) and moves the point to where
// the search ended, met or not; returns what solve returned.
template <class Solve>
int SearchAlong(double& x, double& y, double& z, double L, double M, double N, Solve solve) {
  TShapeLine r{x, y, z, L, M, N};
  const int found = solve(r);
  x = r.x;
  y = r.y;
  z = r.z;
  return found;
}
