#pragma once
// TElementSketch: everything the editing view paints for one element, in
// bitmap pixels and colours, worked out before anything is painted. Equal
// sketches paint the same pixels, so a redraw after a change paints again
// only where the sketches differ; Box bounds every pixel a sketch paints.

#include <vector>

#include "foundation/points.h"
#include "platform/framework/geometry.h"
#include "platform/win/types.h"

struct TSurfaceStroke {
  std::vector<TPoint> Band;  // closed; empty when the surface has no outline
  bool Mirror = false;
  COLORREF Color = 0;
  bool operator==(const TSurfaceStroke&) const = default;
};

// The opening cut out before surface i (i > 0): the quadrangle between the
// inner rims and whether it is wide enough to cut.
struct TOpeningCut {
  TPoint Corners[4];
  bool Cut = false;
  bool operator==(const TOpeningCut&) const = default;
};

struct TElementSketch {
  int Surfaces = 0;
  // The region's polygons: the band of a single surface, the cell between the
  // two surfaces of a lens, or the cells of a cemented group, joined.
  std::vector<std::vector<TPoint>> Polygons;
  bool Filled = false;
  COLORREF Fill = 0;
  COLORREF Line = 0;  // the rims and openings
  // One per surface painted; fewer than Surfaces when an opening lay beyond
  // reach and the painting stops there.
  std::vector<TSurfaceStroke> Strokes;
  std::vector<TOpeningCut> Openings;  // before surfaces 1, 2, ...
  std::vector<DPOINT> UpperRim, LowerRim;
  bool Stopped = false;
  TRect Box = TRect(0, 0, 0, 0);  // bitmap pixels; empty when nothing is painted

  bool operator==(const TElementSketch& o) const;
};
