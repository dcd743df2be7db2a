#pragma once
// The shapes of elements and surfaces in the editing plane, in world
// coordinates (x along the axis, y up), as the editing view draws them: a
// surface is its meridional profile over its external bound; an element of
// two surfaces is the polygon between its two profiles; a longer element is
// the union of the polygons between neighbouring surfaces. Hit tests and the
// rubber band work on these shapes, so they need no window.

#include <vector>

#include "foundation/points.h"
#include "optics/image/optical_element.h"
#include "optics/surface/surface.h"

// Profile points from the upper rim to the lower (side +1) or back (side -1);
// none when the surface has no external size.
std::vector<DPOINT> SurfaceOutline(const TSurface& surface, int side);

// Within tolerance of the surface's profile.
bool SurfaceContains(const TSurface& surface, DPOINT p, double tolerance);

// Inside the element's shape or within tolerance of one of its profiles.
bool ElementContains(const TOpticalElement& element, DPOINT p, double tolerance);

// Extent of the element's profiles; false when it has none.
bool ElementExtent(const TOpticalElement& element, double& xMin, double& xMax, double& yMin,
                   double& yMax);
