#pragma once
// Linear least squares for the catalog builder's fits.

#include <vector>

// The x that minimises |A x - b|, A given row by row with cols columns and
// as many rows as b has elements (at least cols). Householder reflections on
// columns scaled to unit length, so that bases of very different magnitudes
// fit alike. False when the columns are linearly dependent.
bool SolveLeastSquares(std::vector<double> a, int cols, std::vector<double> b,
                       std::vector<double>& x);
