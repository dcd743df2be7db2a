#pragma once
// The element pages' fit of a new element to the beam it is inserted into:
// the chief ray and the two marginal rays are traced through the element,
// and each surface's aperture becomes the beam's width on it (with 0.1 %
// room); all pages but the lens also move each surface onto the middle of
// the beam there.

#include "editor/inserted_element_info.h"
#include "optics/image/optics_image_fwd.h"
#include "optics/surface/current_ray.h"

// How FitToBeam treats the surfaces.
constexpr int kFitAperturesOnly = 2;

// A surface is never made wider than this many beam diameters: a surface
// nearly along the beam gets no outline of astronomical size.
constexpr double kMaxOutlineStretch = 100.0;

// Binds the element's glasses and curvatures to its parameters. The element
// stands in air: its first surface, which a system takes as its object
// plane, gets air in front so that rays refract there.
void PrepareElement(TSystemImage& element);

// Ray k of the beam (0 the chief ray, 1 and 2 the marginal rays); with
// AlignElement the position is taken relative to the chief ray's point.
TCurrentRay GetBeamRay(const TInsertedElementInfo& info, int k);

// 1 when the element was fitted; 0 when a ray missed, or met a surface
// beyond kMaxOutlineStretch beam diameters from the chief ray (a surface
// along the beam), with nothing changed.
// *dBeam (the folder's "D beam") becomes the beam width on the first surface.
int FitToBeam(TSystemImage& element, const TInsertedElementInfo& info, int fitMode,
              double* dBeam);
