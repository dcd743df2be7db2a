#pragma once
// Arrow-key navigation among the bound fields of a dialog: the target is the
// field nearest to the current one in the key's direction.

#include <vector>

#include "platform/win/types.h"

enum class FieldDirection { Up, Down, Left, Right };

// fields: the screen rectangles of the group in the order of addition;
// caretX: the caret's horizontal position inside the current field. The
// distance is gap² + offset² (gap along the direction, at least 1; offset
// across it); among equal distances the later field wins, and nothing
// farther than 32000 is chosen. Returns the index, or -1 (the caller beeps).
int NearestField(const std::vector<RECT>& fields, int current, int caretX, FieldDirection direction);
