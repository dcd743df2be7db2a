#pragma once
// The distortion grid of a real image: chief rays traced backwards (through
// the turned system) from 11 x 11 nodes spanning the image field, once per
// wavelength, give the object point each node images; any image point maps
// to the object by bilinear interpolation in these grids. Node (column c,
// row r) lies at first field coordinate (r - 5) * nodeStep and second
// (c - 5) * nodeStep. Object coordinates are angles in radians for an object
// at infinity, else lengths in the object plane.

#include "foundation/mem.h"
#include "optics/system/optics_system_fwd.h"

class TTestImage;

constexpr int kDistortionNodes = 11;

struct TDistortionGrid {
  Mem<Mem<float>> objectY;  // per wavelength, 11 x 11
  Mem<Mem<float>> objectX;
  double nodeStep = 0.0;

  int Wavelengths() const { return objectY.Count(); }
  // The object point imaged at (u, v) for wavelength k: first x, then y.
  void ImageToObject(int k, double u, double v, double& x, double& y) const;
};

// Traces the grid on a copy of the system (the system itself is never
// turned) and sets the run's object and image field sizes and node step;
// the object half field is in radians unless the field unit is a length.
// 0 when the image field is empty.
int TraceDistortionGrid(const TOpticalSystem& system, TTestImage& run, TDistortionGrid& grid);

// Bilinear look-up about the grid's centre cell (nx / 2, ny / 2); rows grow
// against v. Cell indices are truncated toward zero and corners outside the
// grid count as 0: within a step past the outermost nodes the value falls
// linearly to 0, and it is 0 beyond.
float LookupGrid(const Mem<float>& grid, double u, double v, double step);
