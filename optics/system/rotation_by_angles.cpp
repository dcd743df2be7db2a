#include "optics/system/rotation_by_angles.h"

#include "foundation/geometry.h"

DPOINT3 RotatePointByAngles(double x0, double y0, double z0, double x, double y, double z,
                            double a, double b, double c, int mode) {
  const TRotation r = TRotation::FromAngles(a, b, c);
  const DPOINT3 v{x, y, z};
  const DPOINT3 turned = mode == 1 ? r.Apply(v) : r.ApplyTransposed(v);
  return DPOINT3{x0 + turned.x, y0 + turned.y, z0 + turned.z};
}
