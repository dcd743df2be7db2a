#pragma once
// Matrix: doubles in rows and columns, stored row by row (row r, column c at
// data[r * cols + c]), for the rotations of the 3-D view. Shapes are not
// checked: operands of the wrong shape are the caller's error.

#include "foundation/vector.h"

class Matrix {
 public:
  // The most elements a matrix holds.
  static constexpr int kMostElements = 8000;

  int cols = 0;
  int rows = 0;
  double* data = nullptr;

  Matrix() = default;
  // Elements start at 0. More than kMostElements gives a message on standard
  // output and the "Not enough memory" box, and an empty matrix.
  Matrix(int rowCount, int colCount);
  Matrix(const Matrix& other);
  ~Matrix();
  Matrix& operator=(const Matrix& other);

  // New elements at 0, contents lost; note the columns come first.
  void Resize(int colCount, int rowCount);
};

Matrix operator+(const Matrix& a, const Matrix& b);
Matrix operator-(const Matrix& a, const Matrix& b);
// Product of two square matrices of the same order.
Matrix operator*(const Matrix& a, const Matrix& b);
Matrix operator*(double s, const Matrix& m);
Matrix operator*(const Matrix& m, double s);
Matrix operator/(const Matrix& m, double s);
// Integer power of a square matrix; -1 is the inverse (through the
// characteristic polynomial), lower powers are powers of the inverse.
Matrix Pow(const Matrix& a, int p);
double Trace(const Matrix& m);
Matrix Transpose(const Matrix& m);
// A square matrix times a vector of its order.
Vector operator*(const Matrix& a, const Vector& v);
void Print(const Matrix& m);
