#pragma once
// Point spread function of one field point on an Nd x Nd grid: by diffraction
// (Fourier transform of the complex pupil function sampled by real rays) or
// geometrically (density of real rays on the image grid). Holographic
// surfaces sum several diffraction orders; polychromatic systems sum the PSFs
// of their wavelengths by weight. The result is the system's PsfReal grid, in
// intensity per unit area: Σ node × Discrete² is the mean transmittance per
// launched ray.

#include "optics/system/optical_system.h"

struct PsfSampleSummary {
  int rays = 0;  // rays launched, -1 when the run was cancelled
  double transmittance = 0.0;  // summed over the passed rays that were used
};

// Wavelength loop; sizes the grids itself. True when a wavelength gave a PSF.
bool ComputePolychromaticPSF(TOpticalSystem& system, double fieldY, double fieldX);
// One wavelength; the grids must already be Nd x Nd. 1: PSF in PsfReal;
// 0: no energy arrived or the run was cancelled. setCentre records the chief
// ray's image position as the PSF centre.
int ComputePSF(TOpticalSystem& system, double fieldY, double fieldX, int setCentre);
// Fills both grids with the complex pupil function.
PsfSampleSummary SamplePupilFunction(TOpticalSystem& system, double fieldY, double fieldX,
                                     int setCentre);
// Fills PsfReal with the summed transmittances of the rays landing on each node.
PsfSampleSummary SampleRayDensity(TOpticalSystem& system, double fieldY, double fieldX,
                                  int setCentre);
