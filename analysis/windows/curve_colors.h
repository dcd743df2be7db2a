#pragma once
// The colours of the analysis curves: beams from six fixed colours by index,
// wavelengths from a position in 0..1 on the blue-to-red ramp of the shared
// palette's scales 9 to 13. Without the shared palette the ramp is made
// here with the same entries, so the colours agree either way.

#include "platform/win/types.h"

class TOPalette;

COLORREF BeamColor6(int index);
// The colour at value (0..1) of the ramp; palette may be null.
COLORREF RampColor(TOPalette* palette, double value);
