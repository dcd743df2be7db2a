#pragma once
// Reverses a system in place so that it is traced from the old image side:
// the surfaces in reverse order, each medium moved to the surface in front of
// it, the field values re-expressed at the old image side and the object and
// image conjugates exchanged. Origins and angles stay.

#include "optics/system/optics_system_fwd.h"

void MakeTurnedSystem(TOpticalSystem& system);
