#pragma once
// The diffraction sampling step the PSF computation should use: the node
// spacing in the image and whether to compute by diffraction, judged from the
// spread of a meridional ray fan against the diffraction grid.

#include "optics/system/optics_system_fwd.h"

// Outputs start as the present Discrete and Difrac. 1 when they can stay; 0
// when discrete and difrac recommend other values. allowChange 0 keeps a
// present step that is fine enough for the aberrations. The system's
// wavelength, Discrete and Difrac are left as they were.
int ComputeRecommendedDiscrete(TOpticalSystem& system, double& discrete, int& difrac,
                               int allowChange);
