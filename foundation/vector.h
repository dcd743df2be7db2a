#pragma once
// Vector: doubles of any length, for the geometry of rays, triangles and the
// 3-D view. Operands of different lengths are the caller's error, except for
// CrossProduct, which needs length 3.

#include <cstdio>

class Vector {
 public:
  int n = 0;
  double* data = nullptr;

  Vector() = default;
  explicit Vector(int length);  // elements start at 0
  Vector(const Vector& other);
  ~Vector();
  Vector& operator=(const Vector& other);

  // New elements at 0, contents lost.
  void Resize(int length);
  // Sets the elements in order from the arguments (as many as both have).
  template <typename... D>
  void Set(D... values) {
    const double given[] = {static_cast<double>(values)...};
    for (int i = 0; i < n && i < static_cast<int>(sizeof...(D)); ++i) data[i] = given[i];
  }
};

Vector operator+(const Vector& a, const Vector& b);
Vector operator-(const Vector& a, const Vector& b);
Vector operator*(double s, const Vector& v);
Vector operator*(const Vector& v, double s);
Vector operator/(const Vector& v, double s);
// Scalar product over the first operand's length.
double operator*(const Vector& a, const Vector& b);
// For vectors of length 3; any other first operand gets a message on standard
// output and the result is the zero vector of length 3.
Vector CrossProduct(const Vector& a, const Vector& b);
double Norm(const Vector& v);
Vector Normalize(const Vector& v);
void Print(const Vector& v);
void Print(double value);
