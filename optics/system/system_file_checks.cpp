#include "optics/system/system_file_checks.h"

#include <cmath>
#include <cstdio>

namespace {

// Beyond any length, angle or coefficient of an optical system, and small
// enough that the product of three such values is still a finite double.
constexpr double kLargestMagnitude = 1e100;

bool Usable(double value) { return std::isfinite(value) && std::fabs(value) <= kLargestMagnitude; }

}  // namespace

void TFileValueCheck::Refuse(const char* key, double value, const std::string& where) {
  if (!problem.empty()) return;
  char text[64];
  std::snprintf(text, sizeof text, "%g", value);
  problem = std::string(key) + "=" + text + " " + where;
}

void TFileValueCheck::Value(const char* key, double value, const std::string& where) {
  if (!Usable(value)) Refuse(key, value, where);
}

void TFileValueCheck::Values(const char* key, const double* values, int count,
                             const std::string& where) {
  for (int i = 0; i < count; ++i) Value(key, values[i], where);
}

void TFileValueCheck::Radius(const char* key, double radius, const std::string& where) {
  // A radius of 0 stands for a plane.
  if (!Usable(radius) || (radius != 0.0 && !Usable(1.0 / radius))) Refuse(key, radius, where);
}

void TFileValueCheck::Divisor(const char* key, double value, const std::string& where) {
  if (!Usable(value) || value == 0.0) Refuse(key, value, where);
}
