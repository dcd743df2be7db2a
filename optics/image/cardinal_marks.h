#pragma once
// The marks of the "cardinal planes" view option, in world coordinates: the
// entrance and exit pupils, the principal planes (for finite conjugates) and
// the aperture stop. The view strokes each segment and writes its label the
// given number of pixels beside the anchor.

#include <vector>

#include "foundation/points.h"
#include "optics/image/path_color.h"

struct TCardinalMark {
  DPOINT From, To;
  TPathColor Color = 0;
  int PenWidth = 1;
  const char* Label = nullptr;  // none for the second stroke of the stop
  DPOINT LabelAnchor;
  int LabelDx = 0, LabelDy = 0;  // pixels, y down
  int TextColor = 0;             // colour number of the view's palette
};
