#include "foundation/matrix.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "foundation/not_enough_memory.h"

namespace {

// "\nNo memory !!!", in code page 866 as the program has always printed it.
constexpr const char* kNoMemoryMessage = "\x0A\x8D\xA5\xE2 \xAF\xA0\xAC\xEF\xE2\xA8 !!!";

Matrix Identity(int n) {
  Matrix r(n, n);
  for (int i = 0; i < r.rows * r.cols; ++i) r.data[i] = 0;
  for (int i = 0; i < r.rows; ++i) r.data[i * n + i] = 1;
  return r;
}

}  // namespace

Matrix::Matrix(int rowCount, int colCount) {
  Resize(colCount, rowCount);
}

Matrix::Matrix(const Matrix& other) {
  *this = other;
}

Matrix::~Matrix() {
  delete[] data;
}

void Matrix::Resize(int colCount, int rowCount) {
  delete[] data;
  data = nullptr;
  cols = rows = 0;
  if (colCount <= 0 || rowCount <= 0) return;
  if (static_cast<std::int64_t>(colCount) * rowCount > kMostElements) {
    std::fputs(kNoMemoryMessage, stdout);
    ShowNotEnoughMemory();
    return;
  }
  cols = colCount;
  rows = rowCount;
  data = new double[static_cast<unsigned>(cols * rows)]();
}

Matrix& Matrix::operator=(const Matrix& other) {
  if (this == &other) return *this;
  if (cols != other.cols || rows != other.rows) Resize(other.cols, other.rows);
  for (int i = 0; i < cols * rows; ++i) data[i] = other.data[i];
  return *this;
}

Matrix operator+(const Matrix& a, const Matrix& b) {
  Matrix r(a.rows, a.cols);
  for (int i = 0; i < r.rows * r.cols; ++i) r.data[i] = a.data[i] + b.data[i];
  return r;
}

Matrix operator-(const Matrix& a, const Matrix& b) {
  Matrix r(a.rows, a.cols);
  for (int i = 0; i < r.rows * r.cols; ++i) r.data[i] = a.data[i] - b.data[i];
  return r;
}

Matrix operator*(const Matrix& a, const Matrix& b) {
  const int n = a.cols;
  Matrix r(n, n);
  for (int i = 0; i < r.rows; ++i)
    for (int j = 0; j < r.cols; ++j) {
      double sum = 0;
      for (int k = 0; k < n; ++k) sum += a.data[i * n + k] * b.data[k * n + j];
      r.data[i * n + j] = sum;
    }
  return r;
}

Matrix operator*(double s, const Matrix& m) {
  Matrix r(m.rows, m.cols);
  for (int i = 0; i < r.rows * r.cols; ++i) r.data[i] = s * m.data[i];
  return r;
}

Matrix operator*(const Matrix& m, double s) {
  return s * m;
}

Matrix operator/(const Matrix& m, double s) {
  Matrix r(m.rows, m.cols);
  for (int i = 0; i < r.rows * r.cols; ++i) r.data[i] = m.data[i] / s;
  return r;
}

double Trace(const Matrix& m) {
  double sum = 0;
  for (int i = 0; i < m.cols && i < m.rows; ++i) sum += m.data[i * m.cols + i];
  return sum;
}

Matrix Transpose(const Matrix& m) {
  const int n = m.cols;
  Matrix r(n, n);
  for (int i = 0; i < r.rows; ++i)
    for (int j = 0; j < r.cols; ++j) r.data[j * n + i] = m.data[i * n + j];
  return r;
}

Matrix Pow(const Matrix& a, int p) {
  const int n = a.cols;
  if (p == 0) return Identity(n);
  if (p == 1) return a;
  if (p >= 2) return a * Pow(a, p - 1);
  if (p < -1) return Pow(Pow(a, -1), -p);
  // Inverse through the characteristic polynomial: with its coefficients c_k
  // (from the traces of the powers, Newton's identities), Cayley-Hamilton
  // gives A^-1 = -(1/c_n) * sum c_i A^(n-1-i).
  if (n <= 0) return Matrix();
  std::vector<double> c(static_cast<std::size_t>(n) + 1, 0.0);
  c.front() = 1;
  for (int k = 1; k <= n; ++k) {
    double sum = 0;
    for (int j = 1; j <= k; ++j) sum += Trace(Pow(a, j)) * c[k - j];
    c[k] = -sum / k;
  }
  Matrix b(n, n);
  for (int i = 0; i < b.rows * b.cols; ++i) b.data[i] = 0;
  for (int i = 0; i < n; ++i) b = b + c[i] * Pow(a, n - 1 - i);
  return (-1.0 / c[n]) * b;
}

Vector operator*(const Matrix& a, const Vector& v) {
  Vector w(v.n);
  for (int i = 0; i < v.n; ++i) {
    double sum = 0;
    for (int k = 0; k < v.n; ++k) sum += a.data[i * a.cols + k] * v.data[k];
    w.data[i] = sum;
  }
  return w;
}

void Print(const Matrix& m) {
  for (int r = 0; r < m.rows; ++r) {
    std::printf("\n");
    for (int c = 0; c < m.cols; ++c) std::printf("   %f", m.data[r * m.cols + c]);
  }
}
