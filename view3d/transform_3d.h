#pragma once
// The geometry of every 3-D picture: a point goes through one or two rigid
// transforms (a placement, built from three angles and a shift) and then
// through a parallel projection (TProector) to an image position in pixels
// and a depth. There is no perspective; a larger depth is nearer to the
// viewer.

#include "foundation/geometry.h"

// p' = R·p + shift with R = Rx(angles.x)·Ry(angles.y)·Rz(angles.z), radians:
// a point turns about Z first, then Y, then X. The rotation is always
// applied, even when it is the identity.
TRigidTransform ViewPlacement(DPOINT3 angles, DPOINT3 shift);

struct TProjectedRect {
  double xmin, ymin, xmax, ymax;
};

class TProector {
 public:
  double theta, phi;  // azimuth from X toward Y, polar angle from +Z
  DPOINT3 d;          // from the scene toward the viewer
  DPOINT3 down;       // model direction of increasing image y
  DPOINT3 right;      // model direction of increasing image x
  double cx = 0.0, cy = 0.0;

  TProector();  // theta 35°, phi 70°
  TProector(double theta, double phi);
  // A polar angle that is a multiple of 180° has no down direction of its
  // own (the view runs along Z): down is then (cos φ cos θ, cos φ sin θ, 0),
  // its limit as φ comes toward that angle from inside (0°, 180°).
  void SetAngles(double theta, double phi);

  double X(DPOINT3 p) const { return Dot(right, p) + cx; }
  double Y(DPOINT3 p) const { return Dot(down, p) + cy; }
  TProjectedRect ProjectBox(DPOINT3 lo, DPOINT3 hi, const TRigidTransform& T) const;
  TProjectedRect ProjectUnitCube(const TRigidTransform& T) const { return ProjectBox({0, 0, 0}, {1, 1, 1}, T); }
};

// The viewing direction of (theta, phi): (cos θ sin φ, sin θ sin φ, cos φ).
DPOINT3 ViewDirection(double theta, double phi);
