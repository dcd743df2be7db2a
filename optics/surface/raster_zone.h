#pragma once
// TRasterZone: one lens-array zone of a surface: how its micro elements are
// packed, their shape, and the region of the surface the zone covers. The
// zone owns its six arrays; copying copies them deeply.

#include <string>

#include "foundation/mem.h"

class TRead1NF;

struct TRasterZone {
  // Cell layout: 0 strips along v, 1 strips along u, 2 grid, 3 hexagonal,
  // 4 rings, 5 sectors, 6 rings and sectors.
  int Packing = 2;
  // Pitch 1, pitch 2 (degrees for 5 and 6, row aspect for 3), element width
  // and height.
  Mem<double> PackCoef;
  int MicroType = 3;      // element shape
  Mem<double> MicroCoef;  // element coefficients; missing values count as 0
  // Origin in 0 Cartesian (x, y, z) or 1 cylindrical (x, radius, degrees).
  int SCType = 0;
  Mem<double> Origin;  // reference point of the limits
  Mem<double> Angle;   // orientation angles, kept with the zone
  // 1: limits on (x, r, phi in degrees), else on the Cartesian offsets.
  int LimitType = 1;
  Mem<double> LimitUpper;
  Mem<double> LimitLower;

  TRasterZone();
  TRasterZone(const TRasterZone& source) = default;
  TRasterZone& operator=(const TRasterZone& source) = default;

  // The defaults of a new zone; "Not enough memory" when an array fails.
  void SetDefaults();
  void Assign(const TRasterZone& source) { *this = source; }
  // Drops the trailing zero values of MicroCoef.
  void TrimCoefficients();
  // 1 when the point (surface frame, x axial) lies strictly inside every
  // limit; a sector's angle may also equal its upper limit.
  int Contains(double x, double y, double z) const;

  // The zone's section "[Surf_%d_Zone_%d]" of a system file. Read returns 0
  // and leaves the zone as it was when the file has no such section; values
  // beyond the arrays' capacities (PackCoef 4, Origin, Angle and the limits
  // 3, MicroCoef 100) are ignored. Write replaces the section's body in a
  // reader opened for update and returns 1.
  int Read(TRead1NF& reader, const std::string& section);
  int Write(TRead1NF& writer, const std::string& section) const;
};
