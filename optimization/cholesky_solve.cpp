// CholeskySolve: A = L·Lᵀ in place over the packed lower triangle, then the
// two triangular solves. The diagonal of L is kept as its reciprocal, so the
// solves multiply instead of dividing.
#include <cmath>

#include "optimization/damped_least_squares.h"

namespace {

int PackedIndex(int i, int k) { return i * (i + 1) / 2 + k; }

}  // namespace

void CholeskySolve(double* A, int n, double* b, int* ok) {
  *ok = 0;
  if (n <= 0) {
    *ok = 1;
    return;
  }
  // A pivot must stand out against its own diagonal element by this share
  // of it: one that vanishes there is rounding, not curvature.
  const double eps = 1.0 / (16.0 * n);
  for (int i = 0; i < n; ++i) {
    for (int k = 0; k <= i; ++k) {
      double s = A[PackedIndex(i, k)];
      for (int p = 0; p < k; ++p) s -= A[PackedIndex(i, p)] * A[PackedIndex(k, p)];
      if (k < i) {
        A[PackedIndex(i, k)] = s * A[PackedIndex(k, k)];
        continue;
      }
      // A(i,i) still holds its value from before the factorisation here. The
      // sum is held in extended precision so that a pivot smaller than the
      // diagonal's last bit in double still counts.
      const long double diagonal = A[PackedIndex(i, i)];
      if (!(diagonal + static_cast<long double>(s) * eps > diagonal)) return;
      A[PackedIndex(i, i)] = 1.0 / std::sqrt(s);
    }
  }
  int first = -1;
  for (int i = 0; i < n; ++i) {
    double s = b[i];
    if (first >= 0) {
      for (int k = first; k < i; ++k) s -= A[PackedIndex(i, k)] * b[k];
    } else if (s != 0.0) {
      first = i;
    }
    b[i] = s * A[PackedIndex(i, i)];
  }
  for (int i = n - 1; i >= 0; --i) {
    double s = b[i];
    for (int k = i + 1; k < n; ++k) s -= A[PackedIndex(k, i)] * b[k];
    b[i] = s * A[PackedIndex(i, i)];
  }
  *ok = 1;
}
