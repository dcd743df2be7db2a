#pragma once
// The version of the system the program runs on, as programs written for
// the classic platform ask for it: major in the low byte, minor in the next
// byte, build number in the high word.

#include "platform/win/types.h"

// We report 4.0: the program sizes windows for the look with the 3-D
// frames and scroll bars that came with version 3.95.
DWORD GetVersion();
