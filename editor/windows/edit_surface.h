#pragma once
// TEditSurface: the surface class of the edited system, and the operations
// that turn a surface's meridional section into device pixels of the editing
// view: the outline polyline, the thin band region that hit tests and fills
// use, and the drawing of the outline. The operations take any TSurface, so
// the surfaces that the system file reads serve as well as those the editor
// makes.
//
// Device coordinates are clamped into [-1000, 20000], so that the drawing
// calls never receive points far outside the picture.

#include <memory>
#include <vector>

#include "optics/surface/surface.h"
#include "platform/framework/gdi_object.h"
#include "platform/framework/geometry.h"
#include "platform/win/types.h"

class TGraph;

class TEditSurface : public TSurface {
 public:
  // Vertex (x, y); R = 0 makes a plane. D = 0 gives a semi-diameter of 0.4 R.
  TEditSurface(double x, double y, double R, const char* glass, double D);

  // *count points of the profile from the upper rim down (side +1) or back
  // (side -1), no closer than 2 pixels and at least 3. Side -1 lies one
  // pixel across the section, so both sides make a band. *count becomes the
  // number written (unchanged without output); 1 when more than one was.
  static int BuildOutline(const TSurface& surface, const TGraph& view, int side, TPoint* out,
                          int* count);
  // Both sides, half of the capacity *count each, closed: the band two
  // pixels wide round the surface's section. buffer holds *count + 1 points.
  // 0 when neither side has an outline; else *count becomes the points used
  // and buffer[*count] repeats the first.
  static int BuildBand(const TSurface& surface, const TGraph& view, int* count, TPoint* buffer);
  // The band as the surface's region (winding fill); null when there is no
  // band. buffer, when given, holds *count + 1 points.
  static std::unique_ptr<TRegion> BuildElementRegion(const TSurface& surface, const TGraph& view,
                                                     int* count, TPoint* buffer);
  // Draws the outline in the colour on the view's drawing targets: one line,
  // or the closed band for a mirror. The band drawn, closed; empty when
  // nothing was. (The view keeps the bands, not regions: a region costs more
  // to build than the drawing itself, and only an erase asks for it.)
  static std::vector<TPoint> DrawOutline(const TSurface& surface, TGraph& view, COLORREF color);
  // DrawOutline in two steps: the closed band it draws (empty when it draws
  // nothing), and the stroke of such a band in the colour; a mirror's band
  // is stroked on both sides.
  static std::vector<TPoint> DrawnBand(const TSurface& surface, const TGraph& view);
  static bool IsMirror(const TSurface& surface);
  static void StrokeBand(TGraph& view, const std::vector<TPoint>& band, bool mirror,
                         COLORREF color);
};

// A device coordinate brought into the range the drawing calls accept.
int ClampDevice(int v);
