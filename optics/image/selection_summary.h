#pragma once
// The first-order summary of the selected elements, shown by the editing view
// in a popup while the "view properties of selected elements" option is on.

#include "foundation/string_class.h"
#include "optics/image/optics_image_fwd.h"

// "Focal length: ...\nBack focal length: ...\nEntrance aperture diameter:
// ...\nExit aperture diameter: ..." of the marked surfaces alone, in air;
// empty when nothing is marked.
STRING SelectionSummaryText(TSystemImage& system);
