#pragma once
// Ray geometry of lens-array zones: micro elements laid out in cells on a
// plane (type 0), sphere (type 1) or cylinder (type 6) base. All points and
// directions are in the surface's local frame. A cell has a frame of its own:
// an origin O on the base and axes turned with the base.

#include "foundation/geometry.h"
#include "optics/surface/optics_surface_fwd.h"

// Meets the micro-element relief from p0 along the unit direction d.
// 1: hit at p0 + t·d, normal is the unit normal there; 0: failure, no normal;
// -4: the ray misses every element, t still gives a point to draw it at.
int TraceMicroArray(const TSurface& surface, const double p0[3], const double d[3],
                    double normal[3], double* t);

// Sag of a conic lenslet of vertex radius r and squared eccentricity e2 at height h.
double MicroConicSag(double r, double e2, double h);
// Σ c_i·x^(i+1) for i < n, and its derivative in x.
double EvalSagPolynomial(const double* c, int n, double x, double* derivative);

// The base shape along p + t·d: 1 with t, 0 when missed.
int IntersectBaseSurface(const TSurface& surface, const double p[3], const double d[3], double* t);
// The base shape moved back by the elements' rim sag, for rays between
// elements; p is taken to that shape's frame.
int IntersectArrayEnvelope(const TSurface& surface, double p[3], const double d[3], int zone,
                           double* t);
// Cell coordinates (u, v) of a point on the base; 0 where they do not exist.
int GetCellCoordinates(const TSurface& surface, int zone, const double p[3], double* u, double* v);
// The cells (u, v) that may hold the element the point meets, nearest first.
void FindCandidateCells(const TSurface& surface, int zone, double u, double v, double cells[4][2],
                        int* count);
// The frame of cell (u, v): its origin O on the base and its axes.
TRigidTransform GetCellFrame(const TSurface& surface, int zone, double u, double v);
// The element of cell (u, v) in its own frame from start l along e; on a hit
// t (from 0) and the unit normal are set.
bool IntersectMicroElement(const TSurface& surface, int zone, const double l[3], const double e[3],
                           double normal[3], double* t, double u, double v);

// A preview of a surface's relief: clip 1 leaves out the points beyond the
// bounds, invert 1 turns the heights over.
struct TLensArrayPreview {
  const TSurface* Surface = nullptr;
  int Clip = 0;
  int Invert = 0;
};
// The drawing point (x, y) and relief height of the preview at (u, v) in
// 0..1; all 0 without a surface.
void LensArrayPreviewPoint(const TLensArrayPreview& preview, double u, double v, double* x,
                           double* y, double* height);

