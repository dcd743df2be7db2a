#pragma once
// Where the labels of the cardinal marks go in the editing view: beside
// their marks as the marks say, inside the plot, and each moved up or down
// by its own height off the labels placed before it, so that pupils,
// principal planes and the stop lying close together keep readable labels.

#include <vector>

#include "editor/editor_fwd.h"
#include "optics/image/cardinal_marks.h"
#include "platform/framework/geometry.h"

struct TCardinalLabel {
  const char* Text;
  TRect Box;  // bitmap pixels, in the view's present font
  COLORREF Color;
};

// One label for every mark that has one, in the marks' order.
std::vector<TCardinalLabel> PlaceCardinalLabels(const TEditGraph& view,
                                                const std::vector<TCardinalMark>& marks);
