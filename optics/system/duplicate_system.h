#pragma once
// A copy of a whole system into another, prepared as a system read from a
// file is.

#include "optics/system/optics_system_fwd.h"

// Makes target a deep copy of source in memory and prepares it: the surfaces
// and every parameter, the source's name unless that is empty (then target
// keeps its own), marked as loaded. The result of the preparation: 1, or 0
// when it failed (target then holds the copy as the preparation left it).
int DuplicateSystem(TOpticalSystem& target, const TOpticalSystem& source);
