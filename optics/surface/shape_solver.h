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
