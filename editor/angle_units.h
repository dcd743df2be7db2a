#pragma once
// The angle units of the element pages' "Corners in unit:" combo boxes: each
// row's text and its factor in radians per displayed unit. Values on a page
// stay in the displayed unit.

#include <numbers>

struct TAngleUnit {
  const char* name;
  double radiansPerUnit;
};

inline constexpr TAngleUnit kAngleUnits[] = {
    {"grad", std::numbers::pi / 180.0},
    {"min", std::numbers::pi / 10800.0},
};
