#pragma once
// TGeneralParameters: the block of a surface's parameters that dialogs, the
// system file and the copy operations move as a whole. Lengths are in the
// system's unit (mm), angles in radians.

#include "foundation/string_class.h"
#include "optics/surface/shape_code.h"

// Bound shapes (BoundTypeExt, BoundTypeInt); any other value means no bound.
constexpr int BoundRound = 0;
constexpr int BoundSquare = 1;
constexpr int BoundEllipse = 2;
constexpr int BoundRectangle = 3;

struct TGeneralParameters {
  int TypeAspher = ShapeSphere;
  double R = 0.0;     // vertex radius, 0 = flat
  double Curv = 0.0;  // 1/R, kept by SetRadius and refreshed by the system preparation
  double Ex = 0.0;    // squared eccentricity of a conic; conic constant = −Ex
  int BoundTypeExt = BoundRound;
  double DextX = 0.0;  // external half-size along local z
  double DextY = 0.0;  // external half-size along local y (radius of a round bound)
  double BoundPosXExt = 0.0;
  double BoundPosYExt = 0.0;
  int BoundTypeInt = BoundRound;
  double DintX = 0.0;  // internal half-sizes; a round hole of radius 0 stops nothing
  double DintY = 0.0;
  double BoundPosXInt = 0.0;
  double BoundPosYInt = 0.0;
  // Medium behind the surface: "glass_catalog", a bare index, or "refl".
  STRING Glass;
  double NAfter = 1.0;   // index behind the surface; negative after a mirror
  double NBefore = 1.0;  // index in front of it
  double Tau = 0.0;
  double Dx = 0.0, Dy = 0.0, Dz = 0.0;           // vertex, global frame
  double AlfaX = 0.0, AlfaY = 0.0, AlfaZ = 0.0;  // tilt angles

  // A mirror is the glass text "refl" in any case.
  bool IsMirror() const;
};
