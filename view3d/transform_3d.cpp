#include "view3d/transform_3d.h"

#include <cmath>
#include <limits>

#include "foundation/matrix.h"
#include "foundation/vector.h"

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

}  // namespace

TRotator::TRotator() : t{0.0, 0.0, 0.0} { SetAngles(0.0, 0.0, 0.0); }

TRotator::TRotator(TAngles3D angles, TShift3D shift) {
  SetAngles(angles.a, angles.b, angles.c);
  SetShift(shift);
}

void TRotator::SetAngles(double a, double b, double c) {
  const double ca = std::cos(a), sa = std::sin(a);
  const double cb = std::cos(b), sb = std::sin(b);
  const double cc = std::cos(c), sc = std::sin(c);
  R[0][0] = cb * cc;
  R[0][1] = -cb * sc;
  R[0][2] = sb;
  R[1][0] = ca * sc + sa * sb * cc;
  R[1][1] = ca * cc - sa * sb * sc;
  R[1][2] = -sa * cb;
  R[2][0] = sa * sc - ca * sb * cc;
  R[2][1] = sa * cc + ca * sb * sc;
  R[2][2] = ca * cb;
}

void TRotator::SetMatrix(const Matrix& m) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) R[i][j] = m.data[i * m.cols + j];
}

void TRotator::SetShift(double dx, double dy, double dz) {
  t[0] = dx;
  t[1] = dy;
  t[2] = dz;
}

void TRotator::SetShift(const Vector& v) { SetShift(v.data[0], v.data[1], v.data[2]); }

void TRotator::Compose(const TRotator& b) {
  double r[3][3], s[3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) r[i][j] = b.R[i][0] * R[0][j] + b.R[i][1] * R[1][j] + b.R[i][2] * R[2][j];
    s[i] = b.R[i][0] * t[0] + b.R[i][1] * t[1] + b.R[i][2] * t[2] + b.t[i];
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) R[i][j] = r[i][j];
    t[i] = s[i];
  }
}

void TRotator::Apply(const double p[3], double out[3]) const {
  for (int i = 0; i < 3; ++i) out[i] = R[i][0] * p[0] + R[i][1] * p[1] + R[i][2] * p[2] + t[i];
}

void ViewDirection(double theta, double phi, double out[3]) {
  out[0] = std::cos(theta) * std::sin(phi);
  out[1] = std::sin(theta) * std::sin(phi);
  out[2] = std::cos(phi);
}

TProector::TProector() : TProector(35.0 * kDegree, 70.0 * kDegree) {}

TProector::TProector(double th, double ph) { SetAngles(th, ph); }

void TProector::SetAngles(double th, double ph) {
  theta = th;
  phi = ph;
  ViewDirection(theta, phi, d);
  const double cp = std::cos(phi);
  double v[3] = {cp * d[0], cp * d[1], cp * cp - 1.0};
  const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (length > 0.0 && std::isfinite(length)) {
    for (double& c : v) c /= length;
  } else {
    v[0] = cp * std::cos(theta);
    v[1] = cp * std::sin(theta);
    v[2] = 0.0;
  }
  for (int i = 0; i < 3; ++i) down[i] = v[i];
  right[0] = d[1] * down[2] - d[2] * down[1];
  right[1] = d[2] * down[0] - d[0] * down[2];
  right[2] = d[0] * down[1] - d[1] * down[0];
}

TProjectedRect TProector::ProjectBox(double x0, double y0, double z0, double x1, double y1, double z1,
                                     const TRotator& T) const {
  constexpr double kLargest = std::numeric_limits<double>::max();
  TProjectedRect r{kLargest, kLargest, -kLargest, -kLargest};
  const double corners[8][3] = {{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0},
                                {x0, y0, z1}, {x0, y1, z1}, {x1, y1, z1}, {x1, y0, z1}};
  for (const auto& q : corners) {
    double p[3];
    T.Apply(q, p);
    const double x = X(p), y = Y(p);
    if (x < r.xmin) r.xmin = x;
    if (y < r.ymin) r.ymin = y;
    if (x > r.xmax) r.xmax = x;
    if (y > r.ymax) r.ymax = y;
  }
  return r;
}
