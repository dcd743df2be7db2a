#pragma once
// TRaysPar: the ray set of one beam (field point): where its object plane
// lies, its field value, and its rays.

#include "foundation/mem.h"
#include "optics/surface/current_ray.h"

struct TRaysPar {
  double ObjectDx = 0.0;  // Dx of the object plane when the set was built
  double Field = 0.0;     // field value of the beam
  int Beam = 0;           // index of the beam, for the owner
  int Wave = 0;           // index of the wavelength, for the owner
  Mem<TCurrentRay> Rays;
};
