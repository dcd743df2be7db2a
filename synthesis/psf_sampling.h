#pragma once
// TPsfSampling: how a window samples the PSFs it computes (grid side, node
// spacing, method) and whether the sampling check may propose a finer step.
// The window keeps it as its own setting, starting from what the system's
// file says, and every computation takes it with the system; the system
// keeps its stored values until the user edits them.

#include "optics/system/optics_system_fwd.h"

struct TPsfSampling {
  int Nd = 64;                 // grid side
  double Discrete = 0.0;       // node spacing in the image, 0: not chosen
  int Difrac = 1;              // 1: by diffraction, 0: by ray density
  int ShowRecommendation = 1;  // the check may replace a step that is fine enough

  // The values the system's file holds.
  static TPsfSampling Of(const TOpticalSystem& system);
  // Sets them on a copy of the system that a computation runs on.
  void SetInto(TOpticalSystem& copy) const;
};
