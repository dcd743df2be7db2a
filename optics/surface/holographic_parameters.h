#pragma once
// THOEParameters: the holographic part of a surface. The phase at height h is
// Φ(h) = Σ Vh_i·ρ^(2(i+1)), ρ = h / Mhxy; the trace adds pD·WaveFactor times
// its gradient to the ray's tangential direction (grating equation).

#include "foundation/mem.h"

struct THOEParameters {
  double Mhxy = 0.0;        // normalising height of the phase polynomial
  double Wlh = 0.0;         // recording wavelength, system wavelength unit
  double WaveFactor = 1.0;  // current wavelength / Wlh, set with the glass
  Mem<double> Vh;           // phase coefficients, one row
  int pD = 1;               // diffraction order used by the trace
  int Quantum = 2;          // number of phase levels; only kept and copied

  // Φ(h); 0 without coefficients or without a scale.
  double PhaseAt(double h) const;
};
