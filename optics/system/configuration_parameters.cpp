#include "optics/system/configuration_parameters.h"

TConfigurationParameters& TConfigurationParameters::Assign(const TConfigurationParameters& source) {
  if (this == &source) return *this;
  dXYZ = source.dXYZ;
  AlfaM = source.AlfaM;
  Unit = source.Unit;
  Naper = source.Naper;
  Dzr = source.Dzr;
  return *this;
}
