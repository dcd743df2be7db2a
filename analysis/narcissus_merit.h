#pragma once
// NarcissusMerit: one number for the optimiser that grows with the Narcissus
// effect of a scanning system. For every refracting surface in front of the
// scanner, a paraxial aperture ray is reflected there and followed on through
// the surfaces behind it; the tightest aperture ratio of that return path
// against the forward path's, squared and summed, says how much of the
// detector's own beam comes back to it.
//
// The system is only traced (its indices as they stand, so prepare it at the
// working wavelength first); k is the index of the scanner surface, the
// object plane being surface 0.

#include "optics/system/optics_system_fwd.h"

double NarcissusMerit(const TOpticalSystem& system, int k);
