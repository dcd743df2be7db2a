#pragma once
// Rotation of a point about a centre by three angles (radians): the matrix
// R = Rx(a) · Ry(-b) · Rz(c), the same one a surface builds for its tilt.

#include "foundation/points.h"

// Mode 1: centre + R · point; any other mode: centre + Rᵀ · point, which
// undoes mode 1.
DPOINT3 RotatePointByAngles(double x0, double y0, double z0, double x, double y, double z,
                            double a, double b, double c, int mode);
