#pragma once
// Systems made from an edited system.

#include "optics/image/optics_image_fwd.h"

// The auxiliary system of the Narcissus analysis: light reflected back by
// surface i toward the object. The source is copied in its current
// configuration and reversed (unless it is stored reversed already); the
// surfaces after i are dropped, surface i becomes a mirror, and the surfaces
// before it follow again in reverse order, each behind the medium the light
// enters on its way back. Owned by the caller.
TSystemImage* MakeNarcissusSystem(const TSystemImage& source, int i);
