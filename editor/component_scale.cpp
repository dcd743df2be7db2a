#include "editor/component_scale.h"

#include "optics/image/system_image.h"
#include "optics/system/surface_placement.h"

double TComponentScale::DiameterOf(const TSystemImage& component) {
  return component.Count() > 0 ? 2.0 * component.Surface(0)->General.DextY : 0.0;
}

void TComponentScale::SetCustomDext(double value) {
  customDext = value;
  scale = componentDiameter != 0.0 ? customDext / componentDiameter : 1.0;
}

void TComponentScale::SetScale(double value) {
  scale = value;
  if (componentDiameter != 0.0) customDext = scale * componentDiameter;
}

void TComponentScale::SetComponentDiameter(double diameter) {
  componentDiameter = diameter;
  SetCustomDext(customDext);
}

void ScaleComponent(TSystemImage& source, double k, TSystemImage& element) {
  element.Assign(source, 1);
  for (int i = 0; i < source.Count() && i < element.Count(); ++i) {
    TGeneralParameters g = source.Surface(i)->GetGeneralParameters();
    g.R *= k;
    g.DextX *= k;
    g.DextY *= k;
    TSurface& surface = *element.Surface(i);
    surface.SetGeneralParameters(&g);
    // The curvature follows the scaled radius before anything traces it.
    surface.SetRadius(g.R);
    const DPOINT3 p = source.Surface(i)->GetOrigin();
    SetSurfacePosition(element, i, 0, p.x * k, p.y * k, p.z * k, 1);
  }
  element.EnsureEditData();
  element.BuildElements();
}
