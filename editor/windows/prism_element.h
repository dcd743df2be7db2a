#pragma once
// The dispersion prism as its page builds it: two plane faces tilted by the
// chief ray's incidence i1 and by i1 + A, moved onto the middle of the beam,
// the second face placed along the chief ray's path inside the glass.

#include "editor/inserted_element_info.h"
#include "optics/image/optics_image_fwd.h"
#include "optics/surface/optics_surface_fwd.h"

class TPrismOptics;

// element is emptied first; *dBeam gets the beam width on the first face.
// prism holds the angles of its last ComputeDeviation. 0 when a ray of the
// beam missed the faces (the faces then stay where the fit found them).
int BuildPrismElement(TSystemImage& element, const TSurface& templateSurface,
                      const TPrismOptics& prism, const char* glass,
                      const TInsertedElementInfo& info, double* dBeam);
