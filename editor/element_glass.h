#pragma once
// The refractive index of an element page's glass field: either a catalog
// glass written "name_catalog" or a plain index written as a number.

#include <string>

// The number a plain index must lie within.
constexpr double kLowestGlassIndex = 1.0;
constexpr double kHighestGlassIndex = 10.0;

// The index at the wavelength (micrometres). A catalog glass gives its
// catalog index (0 when the catalog has no index at that wavelength) or 1
// when the catalog does not hold it; a number gives itself. A number outside
// 1 to 10 (negative ones included) gives 1, and *refusal, when given, gets
// the message that says why; otherwise *refusal is emptied.
double GlassIndex(const std::string& glass, double wavelength, std::string* refusal = nullptr);
