#pragma once
// TBeamsPar: the traced ray sets of a system, one TRaysPar per beam in one
// row, with the number of rays per set and a drawing mode chosen by the owner.
// The sets are filled by their users; the beam set owns their storage.

#include <cstdint>

#include "foundation/mem.h"
#include "foundation/string_class.h"
#include "optics/surface/rays_par.h"

class TBeamsPar {
 public:
  // The owner is a tag: every owner in the program gives the value 1.
  explicit TBeamsPar(std::intptr_t owner) : Owner(owner) {}
  ~TBeamsPar() { Free(); }

  void SetOwner(std::intptr_t owner) { Owner = owner; }
  std::intptr_t GetOwner() const { return Owner; }
  // Releases every set's rays and then the grid; the beam set stays usable.
  void Free();
  // Free; count != 0 sets NRays = |count|, mode >= 0 sets Mode. The text is
  // empty (kept for callers that expect one).
  STRING Reset(int count, int mode);

  std::intptr_t Owner;
  int Mode = 0;
  Mem<TRaysPar> Rays;
  int NBeams = 1;  // beams of the last build
  int NRays = 5;   // rays per set, at least 1
};
