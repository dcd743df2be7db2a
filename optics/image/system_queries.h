#pragma once
// Small questions about a system that editor, analyses and optimiser ask.

#include "optics/system/optics_system_fwd.h"

// Bits of GetSurfaceShiftFlags.
constexpr int SurfaceDecentred = 1;
constexpr int SurfaceTilted = 2;

// How surface i is placed relative to the previous surface (mode != 1) or to
// the global frame (mode 1; always for surface 0): decentred across the axis,
// tilted, or both. Shifts along the axis do not count.
int GetSurfaceShiftFlags(const TOpticalSystem& system, int i, int mode);

// Prepares the system and recomputes its first-order characteristics for the
// field point (fieldY, fieldX); the result of UpdateCharacteristics.
int RecomputeSystem(TOpticalSystem& system, double fieldY, double fieldX);
