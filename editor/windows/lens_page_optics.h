#pragma once
// The optics of the "Lens" page: a single thick lens in air described by its
// focal length f, the radii R1 and R2, the thickness d and the bending B,
// kept consistent through the thick-lens power
//
//   phi = (c1 - c2)(n - 1) + ((n - 1)^2 / n) c1 c2 d,   c = 1/R, f = 1/phi,
//
// where every reciprocal of 0 is 0 (a radius of 0 is a plane, a focal length
// of 0 no power) and an index below 1 counts as 1. Each change of one value
// recomputes the others; a change that cannot keep the focal length leaves
// the radii as they were and marks the focal length unreachable (the page
// shows "---").

#include "optics/image/optics_image_fwd.h"
#include "optics/surface/optics_surface_fwd.h"

class TLensOptics {
 public:
  // f from the radii, the thickness and the index.
  static double ComputeFocus(double n, double R1, double R2, double d);
  // The bending (c2 + c1)/(c2 - c1) of two radii; 0 when the curvatures agree.
  static double Bending(double R1, double R2);

  // Each returns 1 when the focal length is kept, 0 when it cannot be (the
  // radii then stay as they were). All update the bending.
  int SetR1(double r1);
  int SetR2(double r2);
  // Keeps the ratio of the curvatures and the focal length.
  int SetThickness(double thickness);
  // Scales both radii (a symmetric lens when there was no power before) and
  // then keeps the thickness.
  int SetFocus(double focus);
  // New radii of that bending at the same focal length and thickness.
  int SetBending(double bending);
  // The index of the glass; f follows from the radii (the radii stay),
  // except that a focal length set while both faces are plane is kept, and
  // gives the radii of a symmetric lens as soon as the glass has power.
  void SetIndex(double index);

  // The thickness of a lens whose user gave none: the least that leaves the
  // faces an edge of a tenth of the diameter where they end (the rim at
  // semi-height h, or the aperture of a smaller sphere), so that they never
  // cross; a lens of no power is a plate of that thickness. f and the shape
  // are kept; when no such thickness keeps f, the lens stays as it was.
  void FitThicknessToRim(double h);

  // The radii of bending b at the current f, d and n; 0 when there is none.
  int SolveBending(double b, double* r1, double* r2) const;

  // The slider: B = (pos - mid) / 2, mid = (min + max) / 2.
  static double BendingAtSlider(int pos, int min, int max);
  static int SliderPosition(double bending, int min, int max);

  double n = 1.0;
  double R1 = 0.0, R2 = 0.0;
  double d = 0.0;
  double f = 0.0;
  double B = 0.0;
  // The last change could not give the focal length f.
  bool focusUnreachable = false;

 private:
  double Index() const { return n < 1.0 ? 1.0 : n; }
  // Radii of curvature ratio q = c2/c1 with power phi at thickness d;
  // previousC1 picks the root of the quadratic. 0 when there is none.
  int SolveWithRatio(double q, double previousC1);
  int Finish(int kept);
};

// The lens as the page builds it into element: surface 0 a copy of
// templateSurface (its frame reset), the lens's front with the glass, and a
// plane-capable back surface d behind it in air; apertures halfBeam, or 0.9
// of a radius smaller than that. element is emptied first.
void BuildLensElement(TSystemImage& element, const TSurface& templateSurface,
                      const TLensOptics& lens, const char* glass, double halfBeam);
