#pragma once
// The aperture stop and the entrance and exit pupils of the axial beam, found
// by imaging each candidate surface's rim with two first-order rays.

#include "foundation/points.h"
#include "optics/system/optics_system_fwd.h"

// The results of a pupil computation, as the system's parameters hold them.
struct TPupils {
  int StopIndex = -1;
  int Naper = 0;
  double Dentr = 0.0;
  double EntrancePupilDiameter = 0.0;
  DPOINT3 EntrancePupilPosition;
  double ExitPupilDiameter = 0.0;
  DPOINT3 ExitPupilPosition;

  // The values the system holds now.
  static TPupils Of(const TOpticalSystemInformation& info);
  void StoreIn(TOpticalSystemInformation& info) const;
};

// Reads the system only: pupils starts from the system's values and receives
// what the computation finds, also the part it found before a failure.
// The result as below.
int ComputePupils(const TOpticalSystem& system, double fieldY, double fieldX, TPupils& pupils);

// Writes the stop index, Naper, Dentr and the pupil diameters and positions.
// Returns 1, or -1 with fewer than two surfaces, when a glass does not cover
// the spectrum, or when an exit-pupil ray is lost. The field values do not
// enter: the pupils are those of the axial beam.
int ComputePupils(TOpticalSystem& system, double fieldY, double fieldX);
