#pragma once
// Messages registered by name, so that windows that know only the name
// (the owner of a find dialog and the dialog itself) agree on a number.

#include "platform/win/types.h"

// The same number for the same name, compared without regard to case, in
// the range 0xC000 to 0xFFFF; 0 for an empty name or when the range is used up.
UINT RegisterWindowMessage(LPCSTR name);
