#pragma once
// The 16 standard colours that every colour number of the program means:
// 0 black, 1-6 the dark primaries and mixtures, 7 light grey, 8 dark grey,
// 9-14 the bright ones, 15 white. Numbers below 0 are black, above 15 white.

#include "platform/win/types.h"

constexpr int kStandardColorCount = 16;

COLORREF StandardColor(int n);
