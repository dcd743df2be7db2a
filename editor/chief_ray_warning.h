#pragma once
// The status bar's warning of a beam whose chief ray does not reach the image:
// the refresh shows it when nothing else is waiting to be said.

#include <string>

#include "optics/system/optics_system_fwd.h"

// "Chief ray in beam %g does not pass!" for the first field value whose ray
// through the centre of the entrance pupil is lost, with that value; empty
// when every chief ray passes or the system has no beam to trace.
std::string ChiefRayWarning(const TOpticalSystem& system);
