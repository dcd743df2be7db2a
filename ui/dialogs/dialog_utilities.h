#pragma once
// Small helpers that windows and computations everywhere call: a dialog
// control enabled by its id, the hourglass shown around a long operation,
// and the platform's version as one number.

#include "platform/win/types.h"

// Nothing happens when the dialog has no control of that id.
void EnableDlgItem(HWND dialog, int id, int enable);

// Shown at once, not at the next mouse move, so a computation that keeps the
// queue waiting still shows it.
void SetWaitCursor();
void SetArrowCursor();

// Major and minor version as the number "major.minor" reads as: 3 and 95
// give 3.95; minor 10 gives the same number as minor 1.
double GetWindowsVersion();
