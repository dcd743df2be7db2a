#include "foundation/number_formatting.h"

#include <charconv>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cfloat>
#include <cstring>
#include <limits>
#include <string>

namespace {

constexpr int kBufferSize = 128;
// Room for the sign, the point and the exponent beyond the width.
constexpr int kMostWidth = kBufferSize - 8;
constexpr double kInfinityAbove = 1e14;
constexpr int kInfinityWidth = 8;
// Below 10^-3 (and above the width) the exponent form is used.
constexpr int kSmallestFixedExponent = -2;
// How far a computed value may lie from the value it stands for, in units in
// the last place of the quantities it was computed from: a difference, a few
// turns of the frame and a thermal expansion there and back.
constexpr double kDerivedRoundingUlps = 16.0;
constexpr int kMostSignificantDigits = 17;  // any double reads back exactly

// Cuts trailing zeros after a point, and the point when nothing follows it.
void TrimFraction(std::string& s) {
  if (s.find('.') == std::string::npos) return;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
}

int ExponentDigits(int m) {
  const int a = std::abs(m);
  return a >= 100 ? 3 : a >= 10 ? 2 : 1;
}

// Mantissa, then the exponent's sign and digits; the mantissa is correctly
// rounded to the decimals that fit.
std::string ExponentForm(double a, int width, int decimals, int p) {
  char text[kBufferSize];
  int m = static_cast<int>(std::floor(std::log10(a)));
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int k = ExponentDigits(m);
    const int md = std::clamp(width - k - p - 2, 0, std::max(decimals, 0));
    std::snprintf(text, sizeof text, "%.*e", md, a);
    const char* e = std::strchr(text, 'e');
    const int rounded = std::atoi(e + 1);
    // Rounding may carry into the next power and so need another digit.
    if (ExponentDigits(rounded) == k || attempt == 1) {
      std::string mantissa(text, static_cast<std::size_t>(e - text));
      TrimFraction(mantissa);
      return mantissa + (rounded < 0 ? "-" : "+") + std::to_string(std::abs(rounded));
    }
    m = rounded;
  }
  return {};
}

std::string Format(double x, int width, int decimals, double small) {
  width = std::clamp(width, 1, kMostWidth);
  decimals = std::clamp(decimals, 0, kMostWidth);
  const double a = std::fabs(x);
  if (std::isnan(x)) return "0";
  if (a > kInfinityAbove) return width >= kInfinityWidth ? "Infinity" : "Inf";
  if (a <= small || a == 0) return "0";
  const int p = x < 0 ? 1 : 0;
  const std::string sign = p ? "-" : "";
  const double lg = std::log10(a);
  const int e = static_cast<int>(lg);  // toward zero
  char text[kBufferSize];
  if (lg >= 0) {
    const int room = width - p;
    if (e > room) return sign + ExponentForm(a, width, decimals, p);
    const int dec = std::clamp(room - e - 1, 0, decimals);
    std::snprintf(text, sizeof text, "%.*f", dec, a);
    std::string s = text;
    const int integerDigits =
        static_cast<int>(s.find('.') == std::string::npos ? s.size() : s.find('.'));
    if (integerDigits - 1 > room) return sign + ExponentForm(a, width, decimals, p);
    // A carry into a new digit leaves one decimal too many for the width.
    if (static_cast<int>(s.size()) + p > width + 1)
      s.resize(static_cast<std::size_t>(width + 1 - p));
    TrimFraction(s);
    return sign + s;
  }
  if (e < kSmallestFixedExponent) return sign + ExponentForm(a, width, decimals, p);
  const int dec = std::min(width - p, std::max(decimals, 1) - e);
  std::snprintf(text, sizeof text, "%.*f", std::max(dec, 1), a);
  std::string s = text;
  if (s[0] == '1') return sign + "1";
  s.erase(0, 1);  // no leading zero
  TrimFraction(s);
  if (s.empty()) return "0";
  return sign + s;
}

void Store(const std::string& s, char* out, int* length) {
  std::memcpy(out, s.c_str(), s.size() + 1);
  if (length) *length = static_cast<int>(s.size());
}

}  // namespace

void FormatNumber(double x, char* out, int width, int decimals, int* length, double small) {
  Store(Format(x, width, decimals, small), out, length);
}

char* FormatNumberFit(double x, char* out, int width, int decimals, int* length, double small) {
  std::string s;
  for (int d = std::max(decimals, 0);; --d) {
    s = Format(x, width, d, small);
    if (static_cast<int>(s.size()) <= width || d == 0) break;
  }
  Store(s, out, length);
  return out;
}

TNumberText DoubleToText(double x, int width, int decimals, double small) {
  char text[kBufferSize];
  int length = 0;
  FormatNumberFit(x, text, std::min(width, kMostWidth), decimals, &length, small);
  return TNumberText(std::string(text, static_cast<std::size_t>(length)));
}

TNumberText FloatToText(float x, int width, int decimals, float small) {
  return DoubleToText(static_cast<double>(x), width, decimals, static_cast<double>(small));
}

double PowerOfTen(int n) {
  // Past these the result is infinite or zero anyway.
  n = std::clamp(n, -400, 400);
  double r = 1;
  for (int i = 0; i < n; ++i) r *= 10;
  for (int i = 0; i > n; --i) r *= 0.1;
  return r;
}

TNumberText IntToText(int v) {
  char text[kBufferSize];
  const int n = std::snprintf(text, sizeof text, "%d", v);
  return TNumberText(std::string(text, static_cast<std::size_t>(n)));
}

char* IntToTextBuffer(int v, char* out, int maximum, int* length) {
  char text[kBufferSize];
  const int n = std::snprintf(text, sizeof text, "%d", v);
  if (n > maximum) {
    if (length) *length = 0;
    return out;
  }
  std::memcpy(out, text, static_cast<std::size_t>(n) + 1);
  if (length) *length = n;
  return out;
}

double TextToDouble(const char* text) {
  if (!text) return 0;
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  const char* first = text;
  while (blank(*first)) ++first;
  const char* end = first + std::strlen(first);
  while (end > first && blank(end[-1])) --end;
  std::string s(first, end);
  // The compact form: a sign after the first character without an 'e' is the
  // exponent's.
  const std::size_t sign = s.find_last_of("+-");
  if (s.find_first_of("eE") == std::string::npos && sign != std::string::npos && sign > 0)
    s = s.substr(0, sign) + "e" + s.substr(sign);
  return std::strtod(s.c_str(), nullptr);
}

long TextToLong(const char* text) { return text ? std::strtol(text, nullptr, 10) : 0; }

int TextToInt(const char* text) {
  return static_cast<int>(std::clamp<long>(TextToLong(text), std::numeric_limits<int>::min(),
                                           std::numeric_limits<int>::max()));
}

std::string RoundTripText(double x) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, x);
  return std::string(text, result.ptr);
}

std::string DerivedNumberText(double value, double scale) {
  const double rounding = kDerivedRoundingUlps * DBL_EPSILON * std::fabs(scale);
  for (int digits = 1; digits <= kMostSignificantDigits; ++digits) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
    const double candidate = std::strtod(text, nullptr);
    if (std::fabs(candidate - value) <= rounding) return RoundTripText(candidate);
  }
  return RoundTripText(value);
}
