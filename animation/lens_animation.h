#pragma once
// The lens animation's motion of the system: the preparation of the records
// read from the animation file, and one step, which rebuilds every animated
// element's place and orientation from the state at the start, so that
// positions and rotations are absolute values measured from there.

#include "animation/animation_info.h"
#include "optics/image/optics_image_fwd.h"

constexpr double kDegreesToRadians = 0.01745329251994;

// Zero steps become a tenth of their range, the limits are set from the
// element's first surface and the ranges, the step count of one cycle is
// computed and the places and orientations of every surface are saved.
// The records must have been read.
void PrepareLensAnimation(const TSystemImage& system, TCommonAnimationInfo& info);
// One step: every surface back to its saved place and orientation, then
// each record's element moved and turned by its next values.
void LensAnimationStep(TSystemImage& system, TCommonAnimationInfo& info);
