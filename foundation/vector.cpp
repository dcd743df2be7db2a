#include "foundation/vector.h"

#include <cmath>

namespace {

constexpr int kCrossLength = 3;
// "The cross product is defined only for N=3 !!!", in code page 866 as the
// program has always printed it.
constexpr const char* kCrossProductMessage =
    "\x82\xA5\xAA\xE2\xAEp\xAD\xAE\xA5 \xAFp\xAE\xA8\xA7\xA2\xA5\xA4\xA5\xAD\xA8\xA5 "
    "\xAE\xAFp\xA5\xA4\xA5\xAB\xA5\xAD\xAE \xE2\xAE\xAB\xEC\xAA\xAE \xA4\xAB\xEF N=3 !!!";

}  // namespace

Vector::Vector(int length) {
  Resize(length);
}

Vector::Vector(const Vector& other) {
  *this = other;
}

Vector::~Vector() {
  delete[] data;
}

void Vector::Resize(int length) {
  delete[] data;
  data = nullptr;
  n = length > 0 ? length : 0;
  if (n) data = new double[static_cast<unsigned>(n)]();
}

Vector& Vector::operator=(const Vector& other) {
  if (this == &other) return *this;
  if (n != other.n) Resize(other.n);
  for (int i = 0; i < n; ++i) data[i] = other.data[i];
  return *this;
}

Vector operator+(const Vector& a, const Vector& b) {
  Vector r(a.n);
  for (int i = 0; i < a.n; ++i) r.data[i] = a.data[i] + b.data[i];
  return r;
}

Vector operator-(const Vector& a, const Vector& b) {
  Vector r(a.n);
  for (int i = 0; i < a.n; ++i) r.data[i] = a.data[i] - b.data[i];
  return r;
}

Vector operator*(double s, const Vector& v) {
  Vector r(v.n);
  for (int i = 0; i < v.n; ++i) r.data[i] = s * v.data[i];
  return r;
}

Vector operator*(const Vector& v, double s) {
  return s * v;
}

Vector operator/(const Vector& v, double s) {
  Vector r(v.n);
  for (int i = 0; i < v.n; ++i) r.data[i] = v.data[i] / s;
  return r;
}

double operator*(const Vector& a, const Vector& b) {
  double sum = 0;
  for (int i = 0; i < a.n; ++i) sum += a.data[i] * b.data[i];
  return sum;
}

Vector CrossProduct(const Vector& a, const Vector& b) {
  Vector r(kCrossLength);
  if (a.n != kCrossLength || b.n != kCrossLength) {
    std::fputs(kCrossProductMessage, stdout);
    r.Set(0, 0, 0);
    return r;
  }
  const double* x = a.data;
  const double* y = b.data;
  r.Set(x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2], x[0] * y[1] - x[1] * y[0]);
  return r;
}

double Norm(const Vector& v) {
  return std::sqrt(v * v);
}

Vector Normalize(const Vector& v) {
  return v / Norm(v);
}

void Print(const Vector& v) {
  std::printf("\n");
  for (int i = 0; i < v.n; ++i) std::printf("%f  ", v.data[i]);
}

void Print(double value) {
  std::printf("\n%f  ", value);
}
