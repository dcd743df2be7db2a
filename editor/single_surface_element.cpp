#include "editor/single_surface_element.h"

#include <algorithm>
#include <cmath>

#include "optics/image/system_image.h"
#include "optics/system/surface_placement.h"

void BuildSingleSurfaceElement(TSystemImage& element, const TSurface& templateSurface,
                               double radius, double angleRadians, double halfBeam, bool mirror) {
  element.Clear();
  TSurface* surface = TSurface::Clone(templateSurface);
  surface->SetOrigin(0.0, 0.0, 0.0);
  element.AddSurface(surface);
  element.EnsureEditData();

  TGeneralParameters g = surface->GetGeneralParameters();
  g.R = radius;
  g.TypeAspher = RoundShape(radius);
  const double a = std::max(std::fabs(std::cos(angleRadians)), 1.0 / kMaxOutlineStretch);
  g.DextX = halfBeam;
  g.DextY = halfBeam / a;
  g.Glass = mirror ? "refl" : "";
  g.NAfter = mirror ? -1.0 : 1.0;
  g.NBefore = 1.0;
  surface->SetGeneralParameters(&g);
  SetSurfaceOrientation(element, 0, 0, surface->GetOrigin(), DPOINT3{0.0, 0.0, angleRadians}, 1);
  element.EnsureEditData();
  element.BuildElements(0);
}
