#pragma once
// TPipeSurface: the side wall of a lens body, the cylinder or cone that joins
// the rim of one surface to the rim of the next when glass lies between them.
// Rays that leave a lens through its edge are absorbed by the wall or totally
// reflected by it and carried on.
//
// Tube frame: origin at the first surface's vertex, x along the tube axis.
// The wall is y² + z² = (r0 + Slope·x)² for XLower <= s·x <= XUpper, s the
// sign of the tube's NAfter; r0 is the inherited DextY.

#include "optics/surface/surface.h"

class TPipeSurface : public TSurface {
 public:
  TPipeSurface() = default;

  // The ray's new Code: 1 passes the tube by, -4 misses the wall (always for
  // an inactive tube), -3 reflected by the wall (carried on), 0 absorbed or
  // met before the wall's start.
  // A ray entering with -3 has its axial direction reversed and gets 0.
  int TraceRay(TCurrentRay& ray) const;

  int Active = 0;                    // 1 when built with a non-zero axial length
  double Slope = 0.0;                // change of the radius per unit length along the axis
  double XLower = 0.0;               // start of the wall along the axis (first surface's rim sag)
  double XUpper = 0.0;               // end of the wall
  const TSurface* First = nullptr;   // not owned
  const TSurface* Second = nullptr;  // not owned
};

// Shapes the tube from the rim of first to the rim of second; n is the
// surrounding index.
void BuildPipeSurface(TPipeSurface* tube, const TSurface* first, const TSurface* second, double n);
