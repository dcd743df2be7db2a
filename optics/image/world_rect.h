#pragma once

// A rectangle in world coordinates (x along the axis, y up).
struct TWorldRect {
  double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
};
