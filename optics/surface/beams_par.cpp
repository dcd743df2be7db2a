#include "optics/surface/beams_par.h"

#include <cstdlib>

void TBeamsPar::Free() {
  const int n = Rays.Count();
  for (int i = 0; i < n; ++i) Rays[i].Rays.Allocate(0, 0);
  Rays.Allocate(0, 0);
}

STRING TBeamsPar::Reset(int count, int mode) {
  Free();
  if (count != 0) NRays = std::abs(count);
  if (mode >= 0) Mode = mode;
  return STRING();
}
