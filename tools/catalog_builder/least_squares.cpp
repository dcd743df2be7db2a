#include "tools/catalog_builder/least_squares.h"

#include <cmath>

namespace {

// A column whose remaining part is this much smaller than its length adds
// nothing the columns before it don't already span.
constexpr double kDependent = 1e-13;

}  // namespace

bool SolveLeastSquares(std::vector<double> a, int cols, std::vector<double> b,
                       std::vector<double>& x) {
  const int rows = static_cast<int>(b.size());
  if (cols <= 0 || rows < cols || a.size() != static_cast<std::size_t>(rows) * cols) return false;
  auto at = [&](int r, int c) -> double& { return a[static_cast<std::size_t>(r) * cols + c]; };
  std::vector<double> scale(static_cast<std::size_t>(cols), 0.0);
  for (int c = 0; c < cols; ++c) {
    double s = 0.0;
    for (int r = 0; r < rows; ++r) s += at(r, c) * at(r, c);
    if (s == 0.0) return false;
    scale[c] = 1.0 / std::sqrt(s);
    for (int r = 0; r < rows; ++r) at(r, c) *= scale[c];
  }
  std::vector<double> diagonal(static_cast<std::size_t>(cols), 0.0);
  for (int k = 0; k < cols; ++k) {
    double norm = 0.0;
    for (int r = k; r < rows; ++r) norm += at(r, k) * at(r, k);
    norm = std::sqrt(norm);
    if (norm < kDependent) return false;
    const double alpha = at(k, k) > 0.0 ? -norm : norm;
    // v = column k below the diagonal minus alpha e_k, kept in place.
    at(k, k) -= alpha;
    double vv = 0.0;
    for (int r = k; r < rows; ++r) vv += at(r, k) * at(r, k);
    for (int c = k + 1; c < cols; ++c) {
      double dot = 0.0;
      for (int r = k; r < rows; ++r) dot += at(r, k) * at(r, c);
      const double f = 2.0 * dot / vv;
      for (int r = k; r < rows; ++r) at(r, c) -= f * at(r, k);
    }
    double dot = 0.0;
    for (int r = k; r < rows; ++r) dot += at(r, k) * b[r];
    const double f = 2.0 * dot / vv;
    for (int r = k; r < rows; ++r) b[r] -= f * at(r, k);
    diagonal[k] = alpha;
  }
  x.assign(static_cast<std::size_t>(cols), 0.0);
  for (int k = cols - 1; k >= 0; --k) {
    double s = b[k];
    for (int c = k + 1; c < cols; ++c) s -= at(k, c) * x[c];
    x[k] = s / diagonal[k];
  }
  for (int c = 0; c < cols; ++c) x[c] *= scale[c];
  return true;
}
