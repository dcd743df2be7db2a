#pragma once
// The edited system of the window tests: a paraboloid mirror at F/10 with
// its image plane at the focus.

#include "optics/image/system_image.h"
#include "tests/optics/system/system_builder.h"

inline void AddMirrorSurfaces(TSystemImage& system) {
  for (const SurfaceRow& row : {SurfaceRow{-50, 0, "", 20}, SurfaceRow{100, -200, "refl", 5, 1.0},
                                SurfaceRow{0, 0, "", 20}})
    AddRowSurface(system, row);
}
