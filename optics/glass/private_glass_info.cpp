#include "optics/glass/private_glass_info.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr double kSamePoint = 1e-12;  // µm; closer points give their own index
constexpr double kFlat = 1e-10;       // differences below it make the curve meaningless
constexpr double kTiny = 8.43e-37;    // smaller magnitudes count as zero before a division
constexpr double kHerzbergerPole = 0.028;
constexpr double kDensityLambda = 0.5893;  // µm, sodium D line

struct Point {
  double Lambda;
  double N;
};

double Line(const Point& near, const Point& far, double lambda) {
  const double run = far.Lambda - near.Lambda;
  return std::fabs(run) < kTiny ? near.N : near.N + (lambda - near.Lambda) * (far.N - near.N) / run;
}

// n = A + B/(lambda - C) through three points ordered by wavelength.
double Hyperbola(const std::vector<Point>& by_distance, double lambda) {
  std::array<Point, 3> p = {by_distance[0], by_distance[1], by_distance[2]};
  std::sort(p.begin(), p.end(), [](const Point& a, const Point& b) { return a.Lambda < b.Lambda; });
  const double dn = p[1].N - p[2].N;
  const double dl = p[1].Lambda - p[0].Lambda;
  if (std::fabs(dn) < kFlat || std::fabs(dl) < kFlat) return by_distance[0].N;
  const double r = ((p[0].N - p[1].N) / dn) * ((p[2].Lambda - p[1].Lambda) / dl);
  if (std::fabs(r - 1.0) < kTiny) return Line(by_distance[0], by_distance[1], lambda);
  const double c = (r * p[0].Lambda - p[2].Lambda) / (r - 1.0);
  const double b = (p[0].N - p[1].N) * (p[0].Lambda - c) * (p[1].Lambda - c) / dl;
  const double a = p[0].N - b / (p[0].Lambda - c);
  const double d = lambda - c;
  return std::fabs(d) < kTiny ? by_distance[0].N : a + b / d;
}

// Natural cubic spline through the points, extended by its end tangents.
double Spline(std::vector<Point> p, double lambda) {
  std::sort(p.begin(), p.end(), [](const Point& a, const Point& b) { return a.Lambda < b.Lambda; });
  const std::size_t n = p.size();
  std::vector<double> m(n, 0.0), c(n, 0.0), d(n, 0.0);  // second derivatives, sweep terms
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const double h0 = p[i].Lambda - p[i - 1].Lambda, h1 = p[i + 1].Lambda - p[i].Lambda;
    const double rhs = 6.0 * ((p[i + 1].N - p[i].N) / h1 - (p[i].N - p[i - 1].N) / h0);
    const double diag = 2.0 * (h0 + h1) - h0 * c[i - 1];
    c[i] = h1 / diag;
    d[i] = (rhs - h0 * d[i - 1]) / diag;
  }
  for (std::size_t i = n - 2; i >= 1; --i) m[i] = d[i] - c[i] * m[i + 1];
  auto slope = [&](std::size_t i, double x) {  // derivative inside interval [i, i+1]
    const double h = p[i + 1].Lambda - p[i].Lambda;
    const double a = p[i + 1].Lambda - x, b = x - p[i].Lambda;
    return (p[i + 1].N - p[i].N) / h - m[i] * (3.0 * a * a / h - h) / 6.0 +
           m[i + 1] * (3.0 * b * b / h - h) / 6.0;
  };
  if (lambda <= p[0].Lambda) return p[0].N + (lambda - p[0].Lambda) * slope(0, p[0].Lambda);
  if (lambda >= p[n - 1].Lambda)
    return p[n - 1].N + (lambda - p[n - 1].Lambda) * slope(n - 2, p[n - 1].Lambda);
  std::size_t lo = 0, hi = n - 1;
  while (hi - lo > 1) {
    const std::size_t mid = (lo + hi) / 2;
    (p[mid].Lambda > lambda ? hi : lo) = mid;
  }
  const double h = p[hi].Lambda - p[lo].Lambda;
  const double a = (p[hi].Lambda - lambda) / h, b = (lambda - p[lo].Lambda) / h;
  return a * p[lo].N + b * p[hi].N +
         ((a * a * a - a) * m[lo] + (b * b * b - b) * m[hi]) * h * h / 6.0;
}

// The four nearest points fitted by n = A + B w + C/(w - 0.028) + D/(w - 0.028)².
double Herzberger(const std::vector<Point>& by_distance, double lambda) {
  auto row = [](double l) {
    const double w = (1000.0 * l) * (1000.0 * l);
    const double v = 1.0 / (w - kHerzbergerPole);
    return std::array<double, 4>{1.0, w, v, v * v};
  };
  double a[4][5];
  for (int k = 0; k < 4; ++k) {
    const auto r = row(by_distance[k].Lambda);
    for (int j = 0; j < 4; ++j) a[k][j] = r[j];
    a[k][4] = by_distance[k].N;
  }
  for (int col = 0; col < 4; ++col) {  // elimination without pivoting
    if (std::fabs(a[col][col]) < kTiny) return by_distance[0].N;
    for (int k = col + 1; k < 4; ++k) {
      const double f = a[k][col] / a[col][col];
      for (int j = col; j < 5; ++j) a[k][j] -= f * a[col][j];
    }
  }
  double x[4];
  for (int k = 3; k >= 0; --k) {
    double s = a[k][4];
    for (int j = k + 1; j < 4; ++j) s -= a[k][j] * x[j];
    x[k] = s / a[k][k];
  }
  const auto r = row(lambda);
  return x[0] * r[0] + x[1] * r[1] + x[2] * r[2] + x[3] * r[3];
}

}  // namespace

TPrivateGlassInfo::TPrivateGlassInfo(const TPrivateRecord& record) : record_(record) {}

double TPrivateGlassInfo::Interpolate(double lambda) const {
  const int count = std::clamp(record_.N, 0, TPrivateRecord::MaxWavelengths);
  for (int i = 0; i < count; ++i)
    if (record_.Lambda[i] == lambda) return record_.Index[i];
  // A wavelength tabulated twice counts once, with its first index.
  std::vector<Point> points;
  for (int i = 0; i < count; ++i) {
    const double l = record_.Lambda[i];
    if (std::none_of(points.begin(), points.end(), [l](const Point& p) { return p.Lambda == l; }))
      points.push_back({l, record_.Index[i]});
  }
  if (points.size() == 1) return points[0].N;
  for (const Point& p : points)
    if (std::fabs(lambda - p.Lambda) < kSamePoint) return p.N;
  std::stable_sort(points.begin(), points.end(), [lambda](const Point& a, const Point& b) {
    return std::fabs(lambda - a.Lambda) < std::fabs(lambda - b.Lambda);
  });
  if (points.size() == 2) return Line(points[0], points[1], lambda);
  if (points.size() == 3) return Hyperbola(points, lambda);
  if (record_.Mode == kInterpolationSpline) return Spline(points, lambda);
  return Herzberger(points, lambda);
}

int TPrivateGlassInfo::GetIndices(int count, const double lambda[], double out[]) {
  if (record_.N <= 0) return -2;  // a glass without a table has no index anywhere
  for (int i = 0; i < count; ++i) out[i] = Interpolate(NormalizeWavelength(lambda[i]));
  return 1;
}

int TPrivateGlassInfo::GetTransmittances(int, int, int, const double[], double[]) {
  return -1;
}

double TPrivateGlassInfo::GetLambdaMin() {
  const int count = std::clamp(record_.N, 0, TPrivateRecord::MaxWavelengths);
  return count == 0 ? 0.0 : *std::min_element(record_.Lambda, record_.Lambda + count);
}

double TPrivateGlassInfo::GetLambdaMax() {
  const int count = std::clamp(record_.N, 0, TPrivateRecord::MaxWavelengths);
  return count == 0 ? 0.0 : *std::max_element(record_.Lambda, record_.Lambda + count);
}

double TPrivateGlassInfo::GetDensity() {
  if (record_.Density > 0.0) return record_.Density;
  // An empirical relation between the index of common glasses and their density.
  const double n = GetIndex(kDensityLambda);
  if (n == 0.0) return 0.0;
  const double x = n - 1.0;
  if (std::fabs(x) < kTiny) return 0.0;
  const double x2 = x * x;
  const double v = 166.22098 * x2 - 232.767464 + 170.925606 / x2 - 61.671251 / (x2 * x2) +
                   10.592812 / (x2 * x2 * x2) - 0.693508 / (x2 * x2 * x2 * x2);
  return v > 0.0 ? std::sqrt(v) : 0.0;
}
