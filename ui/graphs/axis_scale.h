#pragma once
// The arithmetic of plot axes: nice tick steps, where an axis starts, the
// common power of ten shown once at the end of an axis, and the format of
// its labels. The drawing of axes builds on these.

#include <string>

// A step whose magnitude is at most this counts as not given.
constexpr double kStepNotGiven = 8.43e-37;
// Without a given step an axis gets about five labelled steps.
constexpr double kDefaultStepFactor = 0.2;

// The value of 1, 2, 2.5, 5 or 10 times a power of ten nearest to step, with
// its sign (a tie goes to the smaller); 0 for a zero or non-finite step.
double NiceStep(double step);

// The step an axis over [lo, hi] uses: NiceStep(step), or a fifth of the
// range when no step is given. 0 when the range is empty.
double AxisStep(double step, double lo, double hi);

// The first multiple of step at or above the range's lower bound, or 0 when
// the range contains 0 (the other axis crosses there).
double AxisStart(double step, double bound1, double bound2);

// Chooses the power of ten e by which labels of values in [a, b] are divided:
// e = 0 when |e| <= 2; otherwise *factor = 10^e and text (when not null)
// becomes "*E+05", "*E-12", "*E+123". Returns e.
int ScaleExponent(double a, double b, double* factor, std::string* text);

// How labels print: two decimals more than the order of the minor step,
// wide enough for the larger bound.
struct LabelFormat {
  int width = 0;
  int decimals = 0;
};
LabelFormat AxisLabelFormat(double minorStep, double lo, double hi, double factor);

// Removes trailing '0' and ' ' characters, never the first one: "2.000"
// becomes "2.", "0.500" becomes "0.5".
void TrimTrailingZeros(std::string& text);

// The label of a value: value / factor in the format, trimmed at both ends;
// a value that rounds to zero never shows a minus sign.
std::string AxisLabel(const LabelFormat& format, double value, double factor);
