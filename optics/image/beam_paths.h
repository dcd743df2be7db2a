#pragma once
// The real beams of the editing view as paths in world coordinates: every ray
// of every beam traced through the system, ready to be drawn as a polyline in
// its beam's colour. The view draws them and shows the advice when almost no
// ray gets through.

#include <vector>

#include "foundation/points.h"
#include "optics/image/path_color.h"

// Pen styles of the paths: solid inside the frame for a ray that passed,
// dotted for one drawn although it was stopped.
constexpr int kPassedRayPen = 6;
constexpr int kStoppedRayPen = 2;

struct TRayPath {
  std::vector<DPOINT> Points;  // global x, y at each surface reached
  TPathColor Color = 0;
  int PenStyle = kPassedRayPen;
};

struct TBeamPaths {
  std::vector<TRayPath> Paths;
  int Beams = 0;
  int Rays = 0;
  int Lost = 0;
  // More rays lost than all but one per beam: nothing useful gets through.
  bool RaysDoNotPass() const { return Lost > Rays - Beams; }
};

// Colour of beam b: yellow, green, red, cyan, magenta, light blue, repeating.
TPathColor BeamColor(int beam);
