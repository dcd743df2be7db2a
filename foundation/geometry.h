#pragma once
// Vector and rotation arithmetic of the optical frames and the 3-D view.
// DPOINT3 is the 3-vector; TRotation a 3 × 3 rotation M; TRigidTransform a
// frame placed at an origin and turned by M: local = Mᵀ·(global − origin),
// global = M·local + origin. Every operation is written out in one fixed
// order, so results are the same to the bit wherever they are used.

#include <cmath>

#include "foundation/points.h"

inline DPOINT3 operator+(DPOINT3 a, DPOINT3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline DPOINT3 operator-(DPOINT3 a, DPOINT3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline DPOINT3 operator*(double s, DPOINT3 v) { return {s * v.x, s * v.y, s * v.z}; }
inline double Dot(DPOINT3 a, DPOINT3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline DPOINT3 Cross(DPOINT3 a, DPOINT3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(DPOINT3 v) { return std::sqrt(Dot(v, v)); }

struct TRotation {
  // Element (r, c) at 3·r + c; the identity until set.
  double data[9] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};

  // R = Rx(ax) · Ry(−ay) · Rz(az), angles in radians.
  static TRotation FromAngles(double ax, double ay, double az) {
    const double sx = std::sin(ax), cx = std::cos(ax);
    const double sy = std::sin(ay), cy = std::cos(ay);
    const double sz = std::sin(az), cz = std::cos(az);
    return {{cy * cz, -cy * sz, -sy,                                //
             cx * sz - sx * sy * cz, cx * cz + sx * sy * sz, -sx * cy,  //
             sx * sz + cx * sy * cz, sx * cz - cx * sy * sz, cx * cy}};
  }

  // M·v: from the rotated frame to the axes it is given in.
  DPOINT3 Apply(DPOINT3 v) const {
    const double* m = data;
    return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
            m[6] * v.x + m[7] * v.y + m[8] * v.z};
  }
  // Mᵀ·v: into the rotated frame.
  DPOINT3 ApplyTransposed(DPOINT3 v) const {
    const double* m = data;
    return {m[0] * v.x + m[3] * v.y + m[6] * v.z, m[1] * v.x + m[4] * v.y + m[7] * v.z,
            m[2] * v.x + m[5] * v.y + m[8] * v.z};
  }
  // This · b: b turns first.
  TRotation operator*(const TRotation& b) const {
    const double* m = data;
    TRotation r;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        r.data[3 * i + j] = m[3 * i] * b.data[j] + m[3 * i + 1] * b.data[3 + j] + m[3 * i + 2] * b.data[6 + j];
    return r;
  }
  // The same on three doubles in place.
  void Apply(double v[3]) const { Store(Apply(DPOINT3{v[0], v[1], v[2]}), v); }
  void ApplyTransposed(double v[3]) const {
    Store(ApplyTransposed(DPOINT3{v[0], v[1], v[2]}), v);
  }

 private:
  static void Store(DPOINT3 p, double v[3]) {
    v[0] = p.x;
    v[1] = p.y;
    v[2] = p.z;
  }
};

struct TRigidTransform {
  DPOINT3 Origin;
  TRotation Rotation;
  bool Rotated = false;  // false: the axes are the global ones and Rotation is not read

  DPOINT3 PointToLocal(DPOINT3 p) const { return DirectionToLocal(p - Origin); }
  DPOINT3 DirectionToLocal(DPOINT3 d) const { return Rotated ? Rotation.ApplyTransposed(d) : d; }
  DPOINT3 PointToGlobal(DPOINT3 p) const { return DirectionToGlobal(p) + Origin; }
  DPOINT3 DirectionToGlobal(DPOINT3 d) const { return Rotated ? Rotation.Apply(d) : d; }
  // The frame of this one placed by outer: PointToGlobal of the result is
  // outer.PointToGlobal(PointToGlobal(p)).
  TRigidTransform Within(const TRigidTransform& outer) const {
    if (!outer.Rotated) return {outer.PointToGlobal(Origin), Rotation, Rotated};
    return {outer.PointToGlobal(Origin), Rotated ? outer.Rotation * Rotation : outer.Rotation, true};
  }
};
