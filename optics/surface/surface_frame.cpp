#include <cmath>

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
    Rotation.Allocate(0, 0);
    Tilted = 0;
    return;
  }
  if (!Rotation.Allocate(3, 3)) {
    Tilted = 0;
    return;
  }
  const double sx = std::sin(ax), cx = std::cos(ax);
  const double sy = std::sin(ay), cy = std::cos(ay);
  const double sz = std::sin(az), cz = std::cos(az);
  double* m = Rotation.data;
  m[0] = cy * cz;
  m[1] = -cy * sz;
  m[2] = -sy;
  m[3] = cx * sz - sx * sy * cz;
  m[4] = cx * cz + sx * sy * sz;
  m[5] = -sx * cy;
  m[6] = sx * sz + cx * sy * cz;
  m[7] = sx * cz - cx * sy * sz;
  m[8] = cx * cy;
  Tilted = 1;
}

DPOINT3 TSurface::GlobalToLocal(double x, double y, double z, int flag) const {
  if (!Tilted || Rotation.data == nullptr) return {x, y, z};
  const double* m = Rotation.data;
  if (flag == 0)
    return {m[0] * x + m[3] * y + m[6] * z, m[1] * x + m[4] * y + m[7] * z,
            m[2] * x + m[5] * y + m[8] * z};
  return {m[0] * x + m[1] * y + m[2] * z, m[3] * x + m[4] * y + m[5] * z,
          m[6] * x + m[7] * y + m[8] * z};
}
