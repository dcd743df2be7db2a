#pragma once
// The numbers of a spot diagram: for every beam, where the rays of a regular
// pupil sample land in the image relative to the beam's chief ray, at every
// wavelength, and the common square window all boxes share.
//
// Pupil sample: the ray count is made a perfect square N = R²; R rings, ring
// k of radius (k + 0.5) h (the centre for k = 0, h = D / 2 / R) carries 2k + 1
// rays at the angles a/2 + j a, a = 2π / (2k + 1). Ray 0, the pupil centre,
// is the chief ray.
//
// The system is taken const; each wavelength is traced on a working copy.

#include <vector>

#include "analysis/spot_parameters.h"
#include "foundation/points.h"
#include "foundation/thread_pool.h"
#include "optics/surface/beams_par.h"
#include "optics/system/optics_system_fwd.h"

// Rounds a ray count up to a perfect square (1000 becomes 1024).
int SquareRayCount(int rayCount);
// The start rays of every beam of fields over the system's entrance pupil.
// rayCount is made a square in place.
void PrepareSpotBeams(const TOpticalSystem& system, const Mem<double>& fields, int& rayCount,
                      TBeamsPar& beams);

struct TSpotBeam {
  double Field = 0.0;
  // The chief ray did not reach the image: the beam has no spot.
  bool ChiefLost = false;
  double ChiefY = 0.0, ChiefZ = 0.0;  // the reference, in the offsets' units
  // x sagittal and y meridional offset from the chief ray (mm, or mrad for
  // an image at infinity), z the wavelength's colour value in (0, 1].
  std::vector<DPOINT3> Points;
};

struct TSpotDiagramData {
  std::vector<TSpotBeam> Beams;
  int RaysPerBeam = 0;   // N after rounding
  int Wavelengths = 0;
  bool Angular = false;  // image at infinity: offsets in mrad
  // The square window every box shows: sagittal [Zlo, Zhi], meridional
  // [Ylo, Yhi], both of side Side; the scale bar spans SpanM.
  double Zlo = 0.0, Zhi = 0.0, Ylo = 0.0, Yhi = 0.0;
  double Side = 1.0;
  double SpanM = 0.0;
};

// scaleMode is the window's checked item (Auto, Keep, Fixed); the record's
// display ranges are widened (or reset, in Auto) and made symmetric.
void ComputeSpotDiagram(const TOpticalSystem& system, TSpotParameters& record, int scaleMode,
                        TSpotDiagramData& out, TThreadPool* pool = nullptr);

// The colour value of wavelength j of W.
double SpotColorValue(int j, int wavelengths);
// RMS distance of a beam's points from their centroid; 0 without points.
double SpotRmsRadius(const TSpotBeam& beam);
