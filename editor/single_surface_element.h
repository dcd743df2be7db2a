#pragma once
// The one-surface elements of the "Mirror" and "Single surface" pages: a
// surface of the given radius tilted in the drawing plane by the angle
// between its normal and the chief ray, its outline stretched so that it
// spans a beam of half-width halfBeam (h / |cos angle|), at most
// kMaxOutlineStretch times: a surface nearly along the beam is never given
// an outline of astronomical size.

#include "editor/beam_fit.h"
#include "optics/image/optics_image_fwd.h"
#include "optics/surface/optics_surface_fwd.h"

// element is emptied and gets one surface, a copy of templateSurface at the
// origin. A mirror reflects (glass "refl", indices -1 and 1); a single
// surface leaves its glass empty and both indices 1, for the insertion.
void BuildSingleSurfaceElement(TSystemImage& element, const TSurface& templateSurface,
                               double radius, double angleRadians, double halfBeam, bool mirror);
