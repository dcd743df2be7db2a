#include "analysis/windows/curve_colors.h"

#include "analysis/aberration_curves.h"
#include "ui/pictures/o_palette.h"

namespace {

// Scales 9 .. 13 of the shared palette: ten entries each, from black over
// blue, cyan and green to yellow and red.
constexpr int kRampFirst = 9, kRampLast = 13;
const TColorScale kRamp[] = {
    {10, RGB(0, 0, 0), RGB(0, 0, 192), nullptr},       {10, RGB(0, 0, 192), RGB(0, 213, 255), nullptr},
    {10, RGB(0, 213, 255), RGB(0, 213, 85), nullptr},  {10, RGB(0, 213, 85), RGB(255, 255, 0), nullptr},
    {10, RGB(255, 255, 0), RGB(255, 64, 0), nullptr}};

TOPalette& OwnRamp() {
  static TOPalette ramp(kRamp, 5, 0, 0);
  return ramp;
}

}  // namespace

COLORREF BeamColor6(int index) { return static_cast<COLORREF>(BeamCurveColor(index)); }

COLORREF RampColor(TOPalette* palette, double value) {
  if (palette && palette->ScaleCount() > kRampLast) {
    palette->SelectScaleRange(kRampFirst, kRampLast);
    return palette->ValueToColor(value);
  }
  TOPalette& ramp = OwnRamp();
  ramp.SelectAllScales();
  return ramp.ValueToColor(value);
}
