#include "ui/graphs/axis_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kNiceValues[] = {1.0, 2.0, 2.5, 5.0, 10.0};

// Exponents this far out need three digits; the sign then gets its own place.
constexpr int kWideExponent = 100;

double LogOrFloor(double v) {
  return std::fabs(v) > kStepNotGiven ? std::log10(std::fabs(v)) : -1e20;
}

}  // namespace

double NiceStep(double step) {
  double a = std::fabs(step);
  if (!(a > 0.0) || !std::isfinite(a)) return 0.0;
  double scale = 1.0;
  if (a >= 1.0) {
    while (a >= 1.0) {
      a /= 10.0;
      scale *= 10.0;
    }
    a *= 10.0;
    scale /= 10.0;
  } else {
    while (a < 1.0) {
      a *= 10.0;
      scale /= 10.0;
    }
  }
  double best = kNiceValues[0];
  for (double v : kNiceValues)
    if (std::fabs(a - v) < std::fabs(a - best)) best = v;
  return (step < 0.0 ? -best : best) * scale;
}

double AxisStep(double step, double lo, double hi) {
  if (std::fabs(step) > kStepNotGiven) return NiceStep(step);
  return NiceStep(kDefaultStepFactor * (hi - lo));
}

double AxisStart(double step, double bound1, double bound2) {
  const double lo = std::min(bound1, bound2);
  const double hi = std::max(bound1, bound2);
  const bool sameSign = (lo >= 0.0) == (hi >= 0.0);
  const double base = sameSign ? lo : 0.0;
  if (step == 0.0) return base;
  double start = std::floor(base / step) * step;
  if (start < base) start += step;
  return start;
}

int ScaleExponent(double a, double b, double* factor, std::string* text) {
  int e = static_cast<int>(std::trunc(std::max(LogOrFloor(a), LogOrFloor(b))));
  if (std::abs(e) <= 2) e = 0;
  *factor = std::pow(10.0, e);
  if (e != 0 && text) {
    char buffer[16];
    if (std::abs(e) >= kWideExponent)
      std::snprintf(buffer, sizeof buffer, "*E%+d", e);
    else
      std::snprintf(buffer, sizeof buffer, "*E%c%02d", e > 0 ? '+' : '-', std::abs(e));
    *text = buffer;
  }
  return e;
}

LabelFormat AxisLabelFormat(double minorStep, double lo, double hi, double factor) {
  const int decimals =
      static_cast<int>(std::trunc(std::fabs(std::log10(std::fabs(minorStep / factor))))) + 2;
  const double larger = std::max(std::fabs(lo / factor), std::fabs(hi / factor));
  // A zero range has no order of magnitude of its own: width for one digit.
  const int digits = larger > 0.0 ? static_cast<int>(std::trunc(std::fabs(std::log10(larger)))) : 0;
  return LabelFormat{decimals + digits + 4, decimals};
}

void TrimTrailingZeros(std::string& text) {
  std::size_t end = text.size();
  while (end > 1 && (text[end - 1] == '0' || text[end - 1] == ' ')) --end;
  text.resize(end);
}

std::string AxisLabel(const LabelFormat& format, double value, double factor) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%*.*f", format.width, format.decimals, value / factor);
  std::string text = buffer;
  // Ticks reached by adding steps land a rounding error off zero.
  if (text.find_first_of("123456789") == std::string::npos) {
    const std::size_t minus = text.find('-');
    if (minus != std::string::npos) text.erase(minus, 1);
  }
  // The format pads to a common width; centred labels must not carry it.
  text.erase(0, std::min(text.find_first_not_of(' '), text.size() - 1));
  TrimTrailingZeros(text);
  return text;
}
