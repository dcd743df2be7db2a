#pragma once
// TOpticalElement: a run of consecutive surfaces of the edited system that the
// editor handles as one piece: a lens or cemented group, a mirror, the object
// plane, the image plane. Elements are never stored; TSystemImage regroups the
// surfaces after every structural edit, and configurations store one position
// per element by its index.
//
// The element does not own its surfaces: they belong to the system's surface
// list; the element owns only its array of pointers. Its screen region lives
// with the view that draws it; hit tests in world coordinates work from the
// surfaces' outlines (element_geometry.h).

#include "foundation/mem.h"
#include "foundation/points.h"
#include "optics/image/optics_image_fwd.h"
#include "optics/surface/surface.h"

class TOpticalElement {
 public:
  TOpticalElement() = default;
  TOpticalElement(double x, double y, double z);
  TOpticalElement(const TOpticalElement& source) { Assign(source); }
  TOpticalElement& operator=(const TOpticalElement& source) { return Assign(source); }
  ~TOpticalElement() { Clear(); }

  // Copies the surface pointers, the selected flag and the position. When the
  // pointer array cannot be had the list is left empty ("Not enough memory").
  TOpticalElement& Assign(const TOpticalElement& source);
  // Empties the surface list and clears Selected; Position stays.
  void Clear();
  // Appends the surface. The first surface fixes Position; a surface the
  // system does not hold yet is appended to it; a selected surface selects
  // the element.
  void AddSurface(TSystemImage& system, TSurface* surface);
  // Moves every surface by the same offset so that Position becomes (x, y, z);
  // orientations are kept.
  void MoveTo(double x, double y, double z);

  int Count() const { return Surfaces.Count(); }
  TSurface* Surface(int i) const { return Surfaces[i]; }

  Mem<TSurface*> Surfaces;  // one row, in system order
  int Selected = 0;
  DPOINT3 Position;  // origin of the first surface when it was added
};
