#pragma once
// The colour of a stroke the optical core lays out for a view (beams,
// cardinal marks): red in the low byte, then green and blue, as the
// platform's COLORREF holds them, so a view draws it as it stands.

#include <cstdint>

using TPathColor = std::uint32_t;
