#pragma once
// The PSF of one field point with what the PSF and MTF windows show of it:
// the energy concentration round its peak and the modulation transfer
// function, |OTF| normalised at zero frequency, along both axes. The PSF is
// computed on a copy of the system that samples as the caller's settings say.

#include <vector>

#include "foundation/mem.h"
#include "foundation/points.h"
#include "synthesis/psf_sampling.h"

class TPsfProgressRun;

struct TPsfAnalysis {
  Mem<float> psf;      // Nd x Nd
  double discrete = 0.0;  // node spacing of the PSF
  DPOINT3 peak;
  Mem<DPOINT3> concentration;  // per half-size of the square
  std::vector<double> mtfY, mtfX;  // frequencies k / (Nd * discrete), k = 0 .. Nd/2
  double FrequencyStep() const;
};

// 1 when the PSF was computed. progress: the run the samplers report to
// (null: none).
int AnalysePSF(const TOpticalSystem& system, const TPsfSampling& sampling, double fieldY,
               double fieldX, TPsfAnalysis& out, TPsfProgressRun* progress = nullptr);
// The MTF sections of a PSF raster (N x N, N a power of two).
void MtfSections(const Mem<float>& psf, std::vector<double>& alongY, std::vector<double>& alongX);
