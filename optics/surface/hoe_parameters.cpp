#include "optics/surface/hoe_parameters.h"

double THOEParameters::PhaseAt(double h) const {
  const double rho = h / Mhxy;
  const double rho2 = rho * rho;
  const int n = Vh.nx * Vh.ny;
  double sum = Vh.data[n - 1];
  for (int i = n - 2; i >= 0; --i) sum = sum * rho2 + Vh.data[i];
  return sum * rho2;
}
