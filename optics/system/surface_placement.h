#pragma once
// Position and orientation of a surface as seen from another surface, and the
// turning of surfaces about a surface or a point. Indices are surface indices
// (0 the object plane); mode 1 means global values, any other mode values
// relative to surface j. Every setter moves the system's revision on, even when
// its indices are out of range.

#include "foundation/points.h"
#include "optics/system/optics_system_fwd.h"

DPOINT3 GetSurfacePosition(const TOpticalSystem& system, int i, int j, int mode);
void SetSurfacePosition(TOpticalSystem& system, int i, int j, double x, double y, double z,
                        int mode);
// The point, given in global coordinates, in the frame of surface k - 1.
DPOINT3 ToPreviousSurfaceFrame(const TOpticalSystem& system, int k, DPOINT3 point);

// Relative orientation is the plain difference of the stored angles about Y
// and Z; its first angle is always 0.
DPOINT3 GetSurfaceOrientation(const TOpticalSystem& system, int i, int j, int mode);
// Gives surface i the angles b and turns its origin about the centre by the
// same change.
void SetSurfaceOrientation(TOpticalSystem& system, int i, int j, DPOINT3 centre, DPOINT3 b,
                           int mode);

void RotateSurfaceAboutSurface(TOpticalSystem& system, int i, int k, DPOINT3 angles);
void RotateSurfacesAboutSurface(TOpticalSystem& system, int first, int last, int k,
                                DPOINT3 angles);
void RotateSurfaceAboutPoint(TOpticalSystem& system, int i, DPOINT3 centre, DPOINT3 angles);
void RotateSurfacesAboutPoint(TOpticalSystem& system, int first, int last, DPOINT3 centre,
                              DPOINT3 angles);
