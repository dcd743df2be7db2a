#pragma once
// Scaling of a ready-made component (from a library or the editor's
// clipboard) so that its outer diameter becomes the page's "Custom Dext":
// radii, outer half-sizes and global origins are multiplied by
//
//   k = Custom Dext / (2 DextY of the component's first surface),
//
// and on both pages "Scale" is that factor k. A first surface without an
// outer size gives no finite factor: the component is then left unscaled
// (k = 1) and Custom Dext stays as typed.

#include "optics/image/optics_image_fwd.h"

class TComponentScale {
 public:
  // The component's own diameter: twice its first surface's DextY (0 when
  // it has none).
  static double DiameterOf(const TSystemImage& component);

  // Both fields follow from the one the user typed.
  void SetCustomDext(double customDext);
  void SetScale(double scale);
  // A new component: Custom Dext keeps its value, Scale follows.
  void SetComponentDiameter(double diameter);

  double customDext = 0.0;
  double scale = 1.0;
  double componentDiameter = 0.0;
};

// element := source with R, DextX, DextY and global origins multiplied by k
// (inner bounds, conics and coefficients stay). source is not changed; the
// copy goes through TSystemImage::Assign, which takes it non-const.
void ScaleComponent(TSystemImage& source, double k, TSystemImage& element);
