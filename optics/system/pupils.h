#pragma once
// The aperture stop and the entrance and exit pupils of the axial beam, found
// by imaging each candidate surface's rim with two first-order rays.

#include "optics/system/optical_system.h"

// Writes the stop index, Naper, Dentr and the pupil diameters and positions.
// Returns 1, or -1 with fewer than two surfaces, when a glass does not cover
// the spectrum, or when an exit-pupil ray is lost. The field values do not
// enter: the pupils are those of the axial beam.
int ComputePupils(TOpticalSystem& system, double fieldY, double fieldX);
