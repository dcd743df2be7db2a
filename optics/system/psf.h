#pragma once
// Point spread function of one field point on an Nd x Nd grid: by diffraction
// (Fourier transform of the complex pupil function sampled by real rays) or
// geometrically (density of real rays on the image grid). Holographic
// surfaces sum several diffraction orders; polychromatic systems sum the PSFs
// of their wavelengths by weight. The PSF is in intensity per unit area:
// Σ node × Discrete² is the mean transmittance per launched ray.
//
// The context forms read the system only: its prepared surfaces and the
// pupils of the field (ComputePupils before the call); grids, PSF centre,
// settings and progress are the context's, so any number of PSFs may be
// computed on one system at once. The system forms keep the system's own
// grids (PsfReal, PsfImag), PSF centre and settings, report to the progress
// run they are given (null: none, never cancelled), and compute the pupils
// first.

#include "foundation/mem.h"
#include "foundation/thread_pool.h"
#include "optics/system/optical_system.h"
#include "optics/system/psf_progress.h"

struct PsfSampleSummary {
  int rays = 0;  // rays launched, -1 when the run was cancelled
  double transmittance = 0.0;  // summed over the passed rays that were used
};

// What a PSF is sampled with.
struct TPsfSettings {
  int Nd = 64;                 // grid side
  int Difrac = 1;              // 1: by diffraction, 0: by ray density
  int IdealPupil = 0;          // non-zero: every passed ray gets amplitude 1, phase 0
  double Discrete = 0.0;       // node spacing in the image
  double PupilNodeStep = 0.0;  // spacing of the pupil sampling grid

  static TPsfSettings Of(const TOpticalSystemInformation& info);
};

struct TPsfContext {
  TPsfSettings Settings;
  Mem<float> Real;  // Nd x Nd: the PSF afterwards
  Mem<float> Imag;  // Nd x Nd work grid
  // The PSF centre (chief ray's image position, units of Discrete): written
  // when setCentre is given, read by the geometric sampler.
  double CentreU = 0.0;
  double CentreV = 0.0;
  TEikonalInfo Reference;              // the chief ray's, after a sampler ran
  TPsfProgressRun* Progress = nullptr;  // null: no progress, never cancelled
  TThreadPool* Pool = nullptr;          // null: all on the calling thread

  TPsfContext() = default;
  explicit TPsfContext(const TOpticalSystem& system);  // the system's settings and centre
  // Both grids Nd x Nd; false when the memory isn't there.
  bool SizeGrids();
};

// --- context forms ---------------------------------------------------------
// One wavelength and the surfaces' own diffraction order. 1: PSF in Real;
// 0: no energy arrived or the run was cancelled.
int ComputePSF(const TOpticalSystem& system, TPsfContext& context, double fieldY, double fieldX,
               int setCentre);
PsfSampleSummary SamplePupilFunction(const TOpticalSystem& system, TPsfContext& context,
                                     double fieldY, double fieldX, int setCentre);
PsfSampleSummary SampleRayDensity(const TOpticalSystem& system, TPsfContext& context,
                                  double fieldY, double fieldX, int setCentre);

// --- system forms ----------------------------------------------------------
// Wavelength loop; sizes the grids itself. True when a wavelength gave a PSF.
bool ComputePolychromaticPSF(TOpticalSystem& system, double fieldY, double fieldX,
                             TPsfProgressRun* progress = nullptr);
// One wavelength, with the holographic order loop; the grids must already be
// Nd x Nd. 1: PSF in PsfReal; 0: no energy arrived or the run was cancelled.
// setCentre records the chief ray's image position as the PSF centre.
int ComputePSF(TOpticalSystem& system, double fieldY, double fieldX, int setCentre,
               TPsfProgressRun* progress = nullptr);
// Fills both grids with the complex pupil function.
PsfSampleSummary SamplePupilFunction(TOpticalSystem& system, double fieldY, double fieldX,
                                     int setCentre, TPsfProgressRun* progress = nullptr);
// Fills PsfReal with the summed transmittances of the rays landing on each node.
PsfSampleSummary SampleRayDensity(TOpticalSystem& system, double fieldY, double fieldX,
                                  int setCentre, TPsfProgressRun* progress = nullptr);
