#pragma once
// TKeptPicture: what the editing view's last full drawing of the normal look
// left in its bitmap, while nothing else has drawn there since. A change of
// the document then paints only where the elements' sketches differ, over
// the background and grid painted again there; the view's frame, axes,
// labels and mapping must be as they were.

#include <vector>

#include "editor/windows/element_sketch.h"
#include "foundation/points.h"
#include "platform/framework/geometry.h"
#include "platform/win/types.h"

// Everything but the elements that a full drawing depends on.
struct TViewLook {
  TSize Bitmap = TSize(0, 0);
  COLORREF Background = 0;
  TSize ScrollBars = TSize(0, 0);  // what they take off the viewport, pixels
  double Window[4] = {};           // the world window asked for
  RECT Viewport{};                 // the mapping's, bitmap pixels
  double World[4] = {};            // the mapping's: xmin, xmax, ymin, ymax
  bool Grid = false;
  double StepZ = 0.0, StepY = 0.0;  // of the grid, world units
  bool Empty = false;               // no surface: the yellow axis line
  bool operator==(const TViewLook& o) const;
};

struct TKeptPicture {
  bool Valid = false;
  TViewLook Look;
  std::vector<TElementSketch> Elements;
  std::vector<bool> Painted;        // whether each element's region was painted
  std::vector<DPOINT> OpticalAxis;  // drawn over the elements
  std::vector<TRect> Labels;        // the axis labels, written over everything
  double AxesStepZ = 0.0, AxesStepY = 0.0;  // as the axes left them in the view state
};
