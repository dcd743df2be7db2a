#pragma once
// Small records kept in Mem arrays that belong to no class of their own.

// One spectral line of a system or a light source.
struct TSpectralInfo {
  double wavelength = 0.54;  // µm
  double weight = 1.0;
};

// Where a traced ray met one surface and where it went on: position x, y, z,
// then direction cosines l, m, n. The trace marks surfaces it never reached
// with the largest double in x.
struct TIntersectionPoint {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  double l = 1.0;
  double m = 0.0;
  double n = 0.0;
};

// One RGB pixel of a composed colour image; not initialised.
struct COLORVECTOR {
  float r;
  float g;
  float b;
};
