#pragma once
// The lens-array page's "3D View" on the program's rasteriser: a "Lens
// Arrays" window owned by the page, the surface's relief drawn once through
// the lens-array sampler. The window stays open on its own.

#include "optics/surface/optics_surface_fwd.h"

class TPaint3D;
class TWindow;

// Sampling cells across the relief for a quality of the page's list (0
// coarsest): 20·2^(quality+1); the angle takes six times as many.
int LensArrayCells(int quality);

// The window made and drawn; null when it could not be made.
TPaint3D* ShowLensArrays3D(TWindow& page, const TSurface& surface, int quality);
