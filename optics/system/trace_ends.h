#pragma once
// How a system trace ends, for the one-ray and the batch trace alike: the ray
// handed back in the frame of the last surface traced, and its optical path
// against the reference ray of a wavefront.

#include "optics/surface/current_ray.h"
#include "optics/surface/surface.h"
#include "optics/system/optics_system_fwd.h"

// Position relative to the surface's vertex and, when it is tilted, position
// and direction turned into its frame.
void HandBackInFrame(const TSurface& last, TCurrentRay& ray);

// The reference ray's end: its final point and direction, and the start term
// of its optical path.
void EndReference(TEikonalInfo& reference, const TCurrentRay& ray, double path);

// The optical path difference of a ray whose accumulated path is `path`: the
// path less the distance from the ray's end to the reference's end (along the
// ray for a finite image, to the plane through it across the reference's
// direction for an image at infinity) and the reference's start term.
double PathDifference(const TOpticalSystemInformation& info, const TEikonalInfo& reference,
                      const TCurrentRay& ray, double path);
