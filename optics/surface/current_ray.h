#pragma once
// TCurrentRay: the state of one geometric ray while it is carried through a
// system. A plain value record: copied whole to save a ray before a surface
// and to restore it, and kept in Mem<TCurrentRay> ray sets. Coordinates are
// those of the system's global frame; x is the optical axis.

#include "foundation/element_records.h"

// Result codes of a surface operation, kept in TCurrentRay::Code.
constexpr int RayPassed = 1;
constexpr int RayStopped = 0;             // no usable intersection, or absorbed by a tube wall
constexpr int RayOutsideBound = -1;       // outside the external bound
constexpr int RayInsideObscuration = -2;  // inside the internal bound
constexpr int RayTotalReflection = -3;    // reflected instead of refracted
constexpr int RayNoIntersection = -4;     // misses the surface
constexpr int RayInvalidStart = -5;       // invalid starting surface (set by the system trace)

struct TCurrentRay {
  // 0: a ray stopped by a bound leaves the surface at once; non-zero: a bound
  // only marks the ray and it is carried on (probe rays, "trace all rays").
  int Status = 0;
  int Lost = 0;          // 1 once some surface stopped or marked the ray
  int Code = RayPassed;  // result of the last surface operation
  // First surface that stopped the ray, negated for RayInsideObscuration;
  // 0 = none. Written by the system trace only.
  int LostSurface = 0;
  double Dir[3] = {0.0, 0.0, 1.0};  // unit direction, x first
  double Pos[3] = {0.0, 0.0, 0.0};  // current point (the last intersection)
  // Signed length of the last step, measured along the direction turned so
  // that its axial component is not negative; includes a hologram's phase term.
  double Step = 0.0;
};

// The ray's point and direction as the record of one intersection.
TIntersectionPoint IntersectionPointOf(const TCurrentRay& ray);

// Position (x, y, z), direction (0, 0, 1), Status 0, not lost, code 1,
// LostSurface 0, Step 0.
void InitRayAt(TCurrentRay& ray, double x, double y, double z);

// mode != 0: the ray starts at (a, b, c) and points at (p, q, r), which must
// differ from it. mode 0: a and b are angles in degrees, c a distance; the ray
// passes through (p, q, r) and starts on the plane x = p - c (the first angle
// must not be 90 degrees). Status, Lost, Code, LostSurface and Step are kept.
void SetRayDirection(TCurrentRay& ray, double a, double b, double c, double p, double q, double r,
                     int mode);
