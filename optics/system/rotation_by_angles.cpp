#include "optics/system/rotation_by_angles.h"

#include <cmath>

DPOINT3 RotatePointByAngles(double x0, double y0, double z0, double x, double y, double z,
                            double a, double b, double c, int mode) {
  const double s1 = std::sin(a), c1 = std::cos(a);
  const double s2 = std::sin(b), c2 = std::cos(b);
  const double s3 = std::sin(c), c3 = std::cos(c);
  const double r[3][3] = {{c2 * c3, -c2 * s3, -s2},
                          {c1 * s3 - s1 * s2 * c3, c1 * c3 + s1 * s2 * s3, -s1 * c2},
                          {s1 * s3 + c1 * s2 * c3, s1 * c3 - c1 * s2 * s3, c1 * c2}};
  const double v[3] = {x, y, z};
  double out[3];
  for (int row = 0; row < 3; ++row) {
    out[row] = 0.0;
    for (int col = 0; col < 3; ++col)
      out[row] += (mode == 1 ? r[row][col] : r[col][row]) * v[col];
  }
  return DPOINT3{x0 + out[0], y0 + out[1], z0 + out[2]};
}
