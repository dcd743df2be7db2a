#include "optics/surface/general_parameters.h"

#include <strings.h>

bool TGeneralParameters::IsMirror() const {
  return strcasecmp(Glass.c_str(), "refl") == 0;
}
