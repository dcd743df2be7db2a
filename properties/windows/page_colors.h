#pragma once
// The text colours of the properties dialogs: what the user types in dark
// blue, results and the titled group of a page in dark red.

#include "platform/win/types.h"

constexpr COLORREF kFieldTextColor = RGB(0, 0, 127);
constexpr COLORREF kResultTextColor = RGB(128, 0, 0);
// The static control that titles a page's group.
constexpr int kGroupTitleId = 10000;

// The text colour of control id of kind ctlType (a CTLCOLOR_ code) after
// the base colours gave it text.
COLORREF PropertiesTextColor(WORD ctlType, int id, COLORREF text);
