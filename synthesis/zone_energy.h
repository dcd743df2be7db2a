#pragma once
// The energy page's measures of a synthesized image: the total image formed
// from the layers, and the share of its energy inside a zone (rectangle or
// ellipse) with the zone's non-uniformity (Emax - Emin) / (Emax + Emin).

#include "foundation/mem.h"
#include "synthesis/file_data.h"

// The layers weighted over wavelength by the trapezoid rule (sorted by
// wavelength in a copy; the caller's list keeps its order). One layer, or
// layers that all share one wavelength, give the weighted mean. 0 when a
// layer cannot be read; total is N x N.
int TotalImage(const Mem<TFileData>& layers, int n, Mem<float>& total);
// The same over layers of any size: width x height of the first layer.
int SpectralSum(const Mem<TFileData>& layers, Mem<float>& total);

struct TEnergyZone {
  int shape = 0;  // 0 rectangle, 1 ellipse
  double W = 0.0, H = 0.0, X = 0.0, Y = 0.0;  // image-plane length units
  int smoothing = 0;
};

struct TZoneEnergy {
  double energyInZone = 0.0;    // percent
  double nonUniformity = 0.0;   // percent
  bool smoothingDropped = false;  // the zone was too small to smooth
};

// pixelSize p of the run. Smoothing (box sums of side min(nx, ny) / 16)
// applies only to the diffraction point's image and a zone at least 20 times
// the larger of its diameter and p: pointDiameter < 0 for any other object.
TZoneEnergy MeasureZone(const Mem<float>& image, double pixelSize, const TEnergyZone& zone,
                        double pointDiameter);
