#pragma once
// The window in which the workbench shows the system it was started on, until
// the editor frame takes its place: one top-level frame captioned
// "<file name> - ruv" whose client is the editing view of the system.

#include "optics/image/system_image.h"

// Shows the system on the attached display and runs the message loop until
// the user closes the window; returns the loop's exit code (0 after a close).
// The system is drawn, never changed, and must outlive the call.
int RunSystemWindow(TSystemImage& system);
