#pragma once
// Small whole-system analyses: the Strehl ratio of the axial image point, the
// largest value of a grid, the length of the system, rigid shifts of runs of
// surfaces and clear apertures from a meridional ray fan.

#include "foundation/mem.h"
#include "optics/system/optics_system_fwd.h"

// Peak of the axial PSF over the peak of the unaberrated one, on a grid of
// gridSize nodes, computed on a copy of the system: its settings and
// preparation stay as they are; PsfReal holds the ideal PSF afterwards.
void ComputeStrehlRatio(TOpticalSystem& system, double& strehl, int gridSize);
// -1e20 for an empty grid.
double GetGridMaximum(const Mem<float>& grid);
// Sum of the distances between the vertices of consecutive surfaces.
double GetSystemLength(const TOpticalSystem& system);
// Moves the origins of surfaces first .. last (mode 1) or first .. the image
// surface (any other mode) by (dx, dy, dz) in global coordinates.
void ShiftSurfaces(TOpticalSystem& system, int first, int last, double dx, double dy, double dz,
                   int mode);
// Sets the outer semi-aperture of surfaces first .. last to the largest height
// at which a meridional fan of rayCount rays per field and wavelength meets
// them, rounded up to the next 0.01 plus 0.005.
void ComputeClearApertures(TOpticalSystem& system, int first, int last, int rayCount);
