#include "editor/windows/prism_element.h"

#include <cmath>

#include "editor/beam_fit.h"
#include "editor/prism_page_optics.h"
#include "editor/windows/edit_surface.h"
#include "optics/image/system_image.h"
#include "optics/system/surface_placement.h"

namespace {

// FitToBeam: both faces move onto the middle of the beam.
constexpr int kFitOntoBeam = 3;

}  // namespace

int BuildPrismElement(TSystemImage& element, const TSurface& templateSurface,
                      const TPrismOptics& prism, const char* glass,
                      const TInsertedElementInfo& info, double* dBeam) {
  element.Clear();
  TSurface* front = TSurface::Clone(templateSurface);
  front->SetOrigin(0.0, 0.0, 0.0);
  element.AddSurface(front);
  element.AddSurface(new TEditSurface(0.0, 0.0, 0.0, "1.", 0.0));

  const double i1 = prism.incidence * prism.factor;
  const double A = prism.top * prism.factor;
  const DPOINT3 origin{0.0, 0.0, 0.0};
  SetSurfaceOrientation(element, 0, 0, origin, DPOINT3{0.0, 0.0, i1}, 1);
  SetSurfaceOrientation(element, 1, 0, origin, DPOINT3{0.0, 0.0, i1 + A}, 1);
  element.EnsureEditData();
  element.BuildElements();

  double width = *dBeam;
  const int fitted = FitToBeam(element, info, kFitOntoBeam, &width);
  *dBeam = width;
  const double h = 0.5 * info.BeamDiameter;
  const double h2 = 0.5 * width;

  // The chief ray's path in the glass, from the first face to the second.
  const double t = std::fabs(std::sin(A) * h2 / std::cos(A + prism.r1));
  const DPOINT3 p0 = element.Surface(0)->GetOrigin();
  const DPOINT3 p1{p0.x + t * std::cos(i1 - prism.r1), p0.y + t * std::sin(i1 - prism.r1), p0.z};

  TGeneralParameters g = element.Surface(0)->GetGeneralParameters();
  g.R = 0.0;
  g.TypeAspher = ShapePlane;
  g.Glass = glass;
  g.NAfter = prism.n;
  g.DextY = h2;
  g.DextX = h;
  element.Surface(0)->SetGeneralParameters(&g);
  g = element.Surface(1)->GetGeneralParameters();
  g.Glass = "1.";
  g.NAfter = 1.0;
  element.Surface(1)->SetGeneralParameters(&g);
  SetSurfacePosition(element, 1, 0, p1.x, p1.y, p1.z, 1);
  SetSurfaceOrientation(element, 1, 0, p1, DPOINT3{0.0, 0.0, i1 + A}, 1);
  SetSurfacePosition(element, 1, 0, p1.x, p1.y, p1.z, 1);
  element.EnsureEditData();
  element.BuildElements();
  return fitted;
}
