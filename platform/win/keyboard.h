#pragma once
// State of the keys and mouse buttons.

#include "platform/win/types.h"

// The state as of the message being processed: the high bit (a negative
// result) while down, the low bit toggled by each press (Caps Lock).
SHORT GetKeyState(int virtualKey);
// The state now, whatever the queue holds.
SHORT GetAsyncKeyState(int virtualKey);
// The character a key gives on a US keyboard with or without Shift; 0 for
// keys without one.
char CharacterOfKey(int virtualKey, bool shift);
