#include "optics/system/field_units.h"

#include <cmath>

namespace {

constexpr double kMinutesPerDegree = 60.0;
// Doubles on either side of degrees · 60 that are tried as the minutes.
constexpr int kMinuteCandidates = 4;

}  // namespace

double FieldDegreesFromFile(double value, int unit) {
  return unit == 1 ? value * kDegreesPerMinute : value;
}

double FieldValueForFile(double degrees, int unit) {
  if (unit != 1) return degrees;
  const double minutes = degrees * kMinutesPerDegree;
  double up = minutes, down = minutes;
  for (int k = 0; k < kMinuteCandidates; ++k) {
    if (up * kDegreesPerMinute == degrees) return up;
    if (down * kDegreesPerMinute == degrees) return down;
    up = std::nextafter(up, HUGE_VAL);
    down = std::nextafter(down, -HUGE_VAL);
  }
  return minutes;
}
