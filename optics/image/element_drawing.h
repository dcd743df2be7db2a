#pragma once
// What the editing view strokes and fills for one element, in world
// coordinates: each surface's profile, the rim lines that join the surfaces
// of a lens at their outer edges, and the central openings (internal bounds)
// between neighbouring surfaces, which the view cuts out in its background
// colour and outlines. Pixel details (the one-pixel shifts, pens, colours)
// are the view's.

#include <vector>

#include "foundation/points.h"
#include "optics/image/optical_element.h"

struct TSurfaceProfile {
  std::vector<DPOINT> Points;  // upper rim to lower rim
  bool Mirror = false;         // drawn as a closed band
  bool Holographic = false;    // drawn in red
};

// The opening between surfaces i - 1 and i: their inner top and bottom
// points.
struct TOpening {
  DPOINT PreviousTop, PreviousBottom, Top, Bottom;
};

struct TElementDrawing {
  std::vector<TSurfaceProfile> Profiles;
  // Through the outer top (bottom) point of every surface; empty for an
  // element of one surface.
  std::vector<DPOINT> UpperRim, LowerRim;
  std::vector<TOpening> Openings;
  // False when an inner point lay beyond reach: the openings and rims stop
  // at the surface before it.
  bool Complete = true;
};

TElementDrawing DescribeElement(const TOpticalElement& element);
