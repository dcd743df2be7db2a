#pragma once
// Small helpers that windows and computations everywhere call: a dialog
// control enabled by its id and the hourglass shown around a long
// operation.

#include "platform/win/types.h"

// Nothing happens when the dialog has no control of that id.
void EnableDlgItem(HWND dialog, int id, int enable);

// Shown at once, not at the next mouse move, so a computation that keeps the
// queue waiting still shows it.
void SetWaitCursor();
void SetArrowCursor();
