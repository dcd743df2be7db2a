#pragma once
// The 3-D plot of a synthesis result: a grid of n x n values, neighbours
// pitch apart, centred on the origin, in a pop-up window of its own. The
// window belongs to the 3-D view, a layer beside this one, so the program
// installs the opener when it starts; without one the plot is not part of
// the build and its command says so.

#include <functional>
#include <string>

#include "platform/framework/geometry.h"

class TWindow;

struct TPlot3DRequest {
  TWindow* parent = nullptr;
  std::string title;
  TPoint position;  // screen
  TSize size;       // picture, pixels
  const float* values = nullptr;  // row by row; the window keeps its own copy
  int n = 0;
  double pitch = 1.0;
};

using TPlot3DOpener = std::function<TWindow*(const TPlot3DRequest&)>;

void SetPlot3DOpener(TPlot3DOpener opener);
// The new plot window; null, after a message, when no opener is installed.
TWindow* OpenPlot3D(const TPlot3DRequest& request);
