#pragma once
// First-order (Gaussian) characteristics: focal length, back focal length and
// system magnification from two rays traced close to the axis, recomputed
// only while the system's first-order results are older than its revision.
//
// The computations read the system only and hand their results back; the
// wrappers that take a system to change store them in its parameters.

#include "optics/system/optics_system_fwd.h"
#include "optics/system/pupils.h"
#include "optics/system/trace_context.h"

// The first-order results as the system's parameters hold them. The afocal
// magnification rewrites the exit pupil diameter, so it belongs here too.
struct TFirstOrder {
  double FocalLength = 0.0;
  double BackFocalLength = 0.0;  // 0 stands for infinite
  double Magnification = 0.0;
  double ExitPupilDiameter = 0.0;

  static TFirstOrder Of(const TOpticalSystemInformation& info);
  void StoreIn(TOpticalSystemInformation& info) const;
};

// Stop, pupils and first-order values together.
struct TCharacteristics {
  TPupils Pupils;
  TFirstOrder FirstOrder;
};

// Recomputes the stop, the pupils and the first-order values when the
// system's results are stale, stores them and marks them current. Returns 1
// when nothing had to be done or the pupils were found; -1 with fewer than
// two surfaces or when ComputePupils fails.
int UpdateCharacteristics(TOpticalSystem& system, double fieldY, double fieldX);
// The computation behind it, always done: results starts from the system's
// values and receives the new ones; the result code as above. The image
// surface neither refracts nor reflects while the rays run.
int ComputeCharacteristics(const TOpticalSystem& system, double fieldY, double fieldX,
                           TCharacteristics& results);

// From rays carried by the paraxial step. 1, or -1 when the marginal ray is lost.
int ComputeGaussianConstants(TOpticalSystem& system);
// From real rays near the axis. 1, or -1 when either ray is lost.
int ComputeGaussianConstantsVec(TOpticalSystem& system);
// The same on a const system; results starts from the system's values and is
// left so when a ray is lost.
int ComputeGaussianConstants(const TOpticalSystem& system, TTraceContext& context,
                             TFirstOrder& results);
int ComputeGaussianConstantsVec(const TOpticalSystem& system, TTraceContext& context,
                                TFirstOrder& results);
