#include "optics/surface/surface.h"

void TSurface::SetOrigin(double x, double y, double z) {
  General.Dx = x;
  General.Dy = y;
  General.Dz = z;
}

void TSurface::SetAngles(double ax, double ay, double az) {
  General.AlfaX = ax;
  General.AlfaY = ay;
  General.AlfaZ = az;
  if (ax == 0.0 && ay == 0.0 && az == 0.0) {
    Rotation = TRotation{};
    Tilted = 0;
    return;
  }
  Rotation = TRotation::FromAngles(ax, ay, az);
  Tilted = 1;
}

DPOINT3 TSurface::GlobalToLocal(double x, double y, double z, int flag) const {
  if (!Tilted) return {x, y, z};
  return flag == 0 ? Rotation.ApplyTransposed(DPOINT3{x, y, z}) : Rotation.Apply(DPOINT3{x, y, z});
}
