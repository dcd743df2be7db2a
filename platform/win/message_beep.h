#pragma once
// The warning sound.

#include "platform/system/beep_sounds.h"
#include "platform/win/types.h"

// Any MB_ICON* type, kSimpleBeep or kDefaultBeep; the display rings its bell
// (headless: the beep is only counted).
BOOL MessageBeep(UINT type);
// How many beeps were made since the start of the process.
int MessageBeepCount();
