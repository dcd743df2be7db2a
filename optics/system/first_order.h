#pragma once
// First-order (Gaussian) characteristics: focal length, back focal length and
// system magnification from two rays traced close to the axis, recomputed
// only while OpticalSystemModified is raised.

#include "optics/system/optical_system.h"

// Recomputes the stop, the pupils and the first-order values when the
// modified flag is raised, and clears it. Returns 1 when nothing had to be
// done or the pupils were found; -1 with fewer than two surfaces or when
// ComputePupils fails.
int UpdateCharacteristics(TOpticalSystem& system, double fieldY, double fieldX);
// From rays carried by the paraxial step. 1, or -1 when the marginal ray is lost.
int ComputeGaussianConstants(TOpticalSystem& system);
// From real rays near the axis. 1, or -1 when either ray is lost.
int ComputeGaussianConstantsVec(TOpticalSystem& system);
