#include "editor/windows/lens_page_optics.h"

#include <algorithm>
#include <cmath>

#include "editor/windows/edit_surface.h"
#include "optics/image/system_image.h"

namespace {

// Below this the radius equations have no solution worth showing.
constexpr double kTinyDenominator = 8.43e-37;
// An aperture never reaches the rim of a sphere smaller than the beam.
constexpr double kRimFraction = 0.9;
// The edge a lens of the page's own thickness keeps, in diameters.
constexpr double kEdgePerDiameter = 0.1;
// A thicker lens needs stronger faces at the same power, which want a little
// more thickness again; a few passes settle it well inside the edge.
constexpr int kThicknessPasses = 8;

// 1/x with 1/0 = 0: a radius of 0 is a plane, a focal length of 0 no power.
double Reciprocal(double x) { return x == 0.0 ? 0.0 : 1.0 / x; }

int Sign(double x) { return x >= 0.0 ? 1 : -1; }

// The aperture BuildLensElement gives a face of radius R in a beam of
// semi-height h.
double FaceAperture(double R, double h) {
  return R != 0.0 && std::fabs(R) < h ? kRimFraction * std::fabs(R) : h;
}

// Sag of a sphere of radius R at height y, along the light: R - sign(R)
// sqrt(R^2 - y^2), 0 for a plane.
double Sag(double R, double y) {
  return R == 0.0 ? 0.0 : R - (R > 0.0 ? 1.0 : -1.0) * std::sqrt(R * R - y * y);
}

}  // namespace

double TLensOptics::ComputeFocus(double n, double R1, double R2, double d) {
  if (n < 1.0) n = 1.0;
  const double c1 = Reciprocal(R1), c2 = Reciprocal(R2);
  const double phi = (c1 - c2) * (n - 1.0) + (n - 1.0) * (n - 1.0) / n * c1 * c2 * d;
  return Reciprocal(phi);
}

double TLensOptics::Bending(double R1, double R2) {
  const double c1 = Reciprocal(R1), c2 = Reciprocal(R2);
  return c1 == c2 ? 0.0 : (c2 + c1) / (c2 - c1);
}

int TLensOptics::Finish(int kept) {
  focusUnreachable = !kept;
  B = Bending(R1, R2);
  return kept;
}

int TLensOptics::SetR1(double r1) {
  if (r1 == R1) return !focusUnreachable;
  R1 = r1;
  const double nn = Index();
  const double c1 = Reciprocal(R1);
  // phi/(n - 1) = c1 + c2 ((n - 1)/n c1 d - 1), solved for c2.
  const double k = (nn - 1.0) / nn * c1 * d - 1.0;
  if (std::fabs(k) < kTinyDenominator) return Finish(0);
  if (nn > 1.0) R2 = Reciprocal((Reciprocal(f) / (nn - 1.0) - c1) / k);
  return Finish(1);
}

int TLensOptics::SetR2(double r2) {
  if (r2 == R2) return !focusUnreachable;
  R2 = r2;
  const double nn = Index();
  const double c2 = Reciprocal(R2);
  // phi/(n - 1) = c1 ((n - 1)/n c2 d + 1) - c2, solved for c1.
  const double k = (nn - 1.0) / nn * c2 * d + 1.0;
  if (std::fabs(k) < kTinyDenominator) return Finish(0);
  if (nn > 1.0) R1 = Reciprocal((Reciprocal(f) / (nn - 1.0) + c2) / k);
  return Finish(1);
}

int TLensOptics::SolveWithRatio(double q, double previousC1) {
  const double nn = Index();
  const double a = nn - 1.0;
  const double b = a * a / nn;
  const double phi = Reciprocal(f);
  // b q d c1^2 + (1 - q) a c1 - phi = 0.
  const double linear = (1.0 - q) * a;
  const double quadratic = b * q * d;
  double c1 = 0.0;
  if (quadratic == 0.0) {
    // Equal curvatures at zero thickness cancel: no power to scale.
    if (linear == 0.0) return 0;
    c1 = phi / linear;
  } else {
    const double D = linear * linear + 4.0 * quadratic * phi;
    if (D < 0.0) return 0;
    const double r1 = (-linear + std::sqrt(D)) / (2.0 * quadratic);
    const double r2 = (-linear - std::sqrt(D)) / (2.0 * quadratic);
    if (Sign(r1) == Sign(r2))
      c1 = std::min(r1, r2);
    else
      c1 = Sign(r1) == Sign(previousC1) ? r1 : r2;
  }
  R1 = Reciprocal(c1);
  R2 = Reciprocal(q * c1);
  return 1;
}

int TLensOptics::SetThickness(double thickness) {
  if (thickness == d) return !focusUnreachable;
  d = thickness;
  const double c1 = Reciprocal(R1), c2 = Reciprocal(R2);
  // A plane face makes the power independent of the thickness.
  if (c1 == 0.0 || c2 == 0.0 || Index() <= 1.0) return !focusUnreachable;
  return Finish(SolveWithRatio(c2 / c1, c1));
}

int TLensOptics::SetFocus(double focus) {
  if (focus == f) return !focusUnreachable;
  const double k = f == 0.0 ? 0.0 : focus / f;
  f = focus;
  const double nn = Index();
  if (nn <= 1.0) return Finish(1);
  const double oldR1 = R1, oldR2 = R2;
  if (k == 0.0) {
    R1 = Reciprocal(Reciprocal(f) / (2.0 * (nn - 1.0)));
    R2 = -R1;
  } else {
    R1 *= k;
    R2 *= k;
  }
  // Scaled radii give the asked power only for a thin lens; a thick one is
  // solved again at its thickness with the same shape.
  const double c1 = Reciprocal(R1), c2 = Reciprocal(R2);
  if (d == 0.0 || c1 == 0.0 || c2 == 0.0) return Finish(1);
  if (SolveWithRatio(c2 / c1, c1)) return Finish(1);
  R1 = oldR1;
  R2 = oldR2;
  return Finish(0);
}

void TLensOptics::FitThicknessToRim(double h) {
  if (h <= 0.0) return;
  const TLensOptics before = *this;
  const double edge = kEdgePerDiameter * 2.0 * h;
  for (int pass = 0; pass < kThicknessPasses; ++pass) {
    // The back face lies d + Sag(R2) behind the front's vertex, the front
    // Sag(R1): the gap at the common rim y is d + Sag(R2, y) - Sag(R1, y).
    const double y = std::min(FaceAperture(R1, h), FaceAperture(R2, h));
    const double wanted = std::max(edge, edge + Sag(R1, y) - Sag(R2, y));
    if (wanted == d) break;
    if (!SetThickness(wanted)) {
      *this = before;
      return;
    }
  }
}

int TLensOptics::SolveBending(double b, double* r1, double* r2) const {
  const double nn = Index();
  const double c1 = Reciprocal(R1), c2 = Reciprocal(R2);
  if (c1 == c2 || nn <= 1.0) return 0;
  const double a = nn - 1.0;
  const double bb = a * a / nn;
  const double phi = Reciprocal(f);
  // q = c2/c1 (b <= 0) or c1/c2 (b > 0), so that |q| <= 1.
  const double q = b <= 0.0 ? (b + 1.0) / (b - 1.0) : (b - 1.0) / (b + 1.0);
  const double s = b <= 0.0 ? 1.0 - q : q - 1.0;
  double c = phi / (a * s);
  if (d != 0.0 && q != 0.0) {
    const double D = (a * s) * (a * s) + 4.0 * bb * d * q * phi;
    if (D < 0.0) return 0;
    const double x1 = (-a * s + std::sqrt(D)) / (2.0 * bb * d * q);
    const double x2 = (-a * s - std::sqrt(D)) / (2.0 * bb * d * q);
    c = std::fabs(x1) < std::fabs(x2) ? x1 : x2;
  }
  *r1 = Reciprocal(b <= 0.0 ? c : q * c);
  *r2 = Reciprocal(b <= 0.0 ? q * c : c);
  return 1;
}

int TLensOptics::SetBending(double bending) {
  double r1 = 0.0, r2 = 0.0;
  if (!SolveBending(bending, &r1, &r2)) {
    focusUnreachable = true;
    return 0;
  }
  R1 = r1;
  R2 = r2;
  return Finish(1);
}

void TLensOptics::SetIndex(double index) {
  n = index;
  // A focal length typed while the glass had no power left both faces plane:
  // it waits for a glass of power (each typed character of the glass is one
  // index) and is then given, as though it had been typed after the glass.
  if (f != 0.0 && R1 == 0.0 && R2 == 0.0) {
    if (Index() <= 1.0) return;
    const double typed = f;
    f = 0.0;
    if (SetFocus(typed)) return;
  }
  f = ComputeFocus(n, R1, R2, d);
  Finish(1);
}

double TLensOptics::BendingAtSlider(int pos, int min, int max) {
  return (pos - (min + max) / 2) * 0.5;
}

int TLensOptics::SliderPosition(double bending, int min, int max) {
  return static_cast<int>(std::lround(2.0 * bending)) + (min + max) / 2;
}

void BuildLensElement(TSystemImage& element, const TSurface& templateSurface,
                      const TLensOptics& lens, const char* glass, double halfBeam) {
  element.Clear();
  TSurface* front = TSurface::Clone(templateSurface);
  front->SetOrigin(0.0, 0.0, 0.0);
  front->SetAngles(0.0, 0.0, 0.0);
  element.AddSurface(front);
  element.AddSurface(new TEditSurface(lens.d, 0.0, 0.0, "1.", 0.0));

  const auto faceParameters = [halfBeam](double R, double x) {
    TGeneralParameters g;
    g.R = R;
    g.TypeAspher = RoundShape(R);
    g.DextY = FaceAperture(R, halfBeam);
    g.Dx = x;
    return g;
  };
  TGeneralParameters g = faceParameters(lens.R1, 0.0);
  g.Glass = glass;
  g.NAfter = lens.n;
  element.Surface(0)->SetGeneralParameters(&g);
  g = faceParameters(lens.R2, lens.d);
  g.Glass = "1.";
  g.NAfter = 1.0;
  element.Surface(1)->SetGeneralParameters(&g);
  element.EnsureEditData();
  element.BuildElements(0);
}
