#pragma once
// The lens-array page's "3D View": the surface with its lens arrays, shaded,
// in a three-dimensional window of its own that the page owns. The 3-D
// windows live in a layer the page may not reach, so the program sets the
// viewer when it starts (LensArrayView3D); without one the button stays
// disabled.

#include <functional>

#include "optics/surface/optics_surface_fwd.h"

class TWindow;

// Preview qualities of the page's list, coarsest first.
enum TLensArrayQuality { kQualityLower, kQualityMiddle, kQualityHight, kQualityBest };

// Shows surface (its zones as the page holds them) at quality, in a window
// owned by page. The surface is the caller's and lives only for the call.
using TLensArrayView3D = std::function<void(TWindow& page, const TSurface& surface, int quality)>;

// Set once by the program; empty in a build without the 3-D view.
TLensArrayView3D& LensArrayView3D();
