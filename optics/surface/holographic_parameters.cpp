#include "optics/surface/holographic_parameters.h"

double THOEParameters::PhaseAt(double h) const {
  const int n = Vh.Count();
  // Without coefficients or a scale there is no phase to give.
  if (n == 0 || Mhxy == 0.0) return 0.0;
  const double rho = h / Mhxy;
  const double rho2 = rho * rho;
  double sum = Vh[n - 1];
  for (int i = n - 2; i >= 0; --i) sum = sum * rho2 + Vh[i];
  return sum * rho2;
}
