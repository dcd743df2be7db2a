#pragma once
// One configuration of the edited system: where each optical element stands
// and the few system-wide values that change with it. Configuration 0 holds
// each element's global position; every other configuration the shift from
// configuration 0.

#include "foundation/mem.h"
#include "foundation/points.h"

struct TConfigurationParameters {
  Mem<DPOINT3> dXYZ;  // one triple per element, in element order
  Mem<double> AlfaM;  // field values while this configuration is current
  int Unit = 0;
  int Naper = 0;
  double Dzr = 0.0;  // the system's Dentr while this configuration is current

  TConfigurationParameters() = default;
  TConfigurationParameters(const TConfigurationParameters& source) { Assign(source); }
  TConfigurationParameters& operator=(const TConfigurationParameters& source) {
    return Assign(source);
  }
  // Deep copy: the two records never share arrays.
  TConfigurationParameters& Assign(const TConfigurationParameters& source);
};
