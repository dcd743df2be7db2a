#pragma once
// The check of a system's PSF sampling before a PSF is computed: the user's
// Difrac (diffraction or ray density) and Discrete (the sampling step)
// against the step the optical core recommends and whether diffraction suits
// the system; a mismatch is explained with a proposal the user may take.

#include <string>

#include "synthesis/psf_sampling.h"

struct TSamplingAdvice {
  std::string text;      // empty: nothing to say
  double proposal = 0.0;  // the step proposed
};

// difrac: the user's choice; suitable: whether diffraction suits the
// system; D the user's step (0 unset), R the recommended one.
TSamplingAdvice SamplingAdvice(int difrac, int suitable, double D, double R);

// The user's sampling against the system (judged on a copy that samples
// that way; the system itself is only read): 0 after "Check, please pupils
// parameters..." for a zero exit pupil, or when the user refuses a proposal
// (sampling keeps the user's values); else 1, the proposal taken into
// sampling on Yes. A zero step is derived by the core at the end.
int CheckDiscreteSampling(const TOpticalSystem& system, TPsfSampling& sampling, int ask);
