#pragma once
// Where the windows of a synthesis run open: beside the folder they belong
// to, each one a caption lower and further right than the last, starting
// over after six, and never beyond the screen. So they never open over the
// editor's menu bar, whose next click would land in them.

#include "platform/framework/geometry.h"

class TWindow;
class TTestImage;

// The screen place of the next window of outer size `size`; moves the run's
// picture counter on.
TPoint NextPicturePosition(const TWindow& folder, TTestImage& run, TSize size);
