#include "optics/system/glass_binding.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "optics/glass/glass_catalog.h"
#include "optics/glass/glass_name.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/system/optical_system.h"
#include "optics/system/surface_placement.h"

namespace {

constexpr std::string_view kGlassListSeparator = ", ";

// Whole names are compared: "F2" is another glass than "SF2". No name is air,
// not an absent glass.
void AppendOnce(std::string& list, const std::string& glass) {
  if (glass.empty()) return;
  for (const std::string& listed : GlassListNames(list))
    if (listed == glass) return;
  if (!list.empty()) list += kGlassListSeparator;
  list += glass;
}

// Bare indices are written as "%-9.6f" gives them: sign, integer part
// without leading zeros, six decimals, spaces up to nine characters.
constexpr int kIndexDecimals = 6;
constexpr std::size_t kIndexTextWidth = 9;
// Up to this many integer digits the text has at most 15 significant
// digits, so the double nearest to it prints back as the same text.
constexpr std::size_t kRoundTripIntegerDigits = 9;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True when text is exactly what "%-9.6f" makes of index: the text a
// preparation wrote before, kept without formatting it anew.
bool IsIndexText(const std::string& text, double index) {
  std::size_t i = text[0] == '-' ? 1 : 0;
  const std::size_t integerStart = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  const std::size_t integerDigits = i - integerStart;
  if (integerDigits == 0 || integerDigits > kRoundTripIntegerDigits) return false;
  if (integerDigits > 1 && text[integerStart] == '0') return false;
  if (i >= text.size() || text[i] != '.') return false;
  ++i;
  for (int d = 0; d < kIndexDecimals; ++d, ++i)
    if (i >= text.size() || !IsDigit(text[i])) return false;
  const std::size_t numberLength = i;
  for (; i < text.size(); ++i)
    if (text[i] != ' ') return false;
  if (text.size() != std::max(numberLength, kIndexTextWidth)) return false;
  const double value = std::strtod(text.c_str(), nullptr);
  return value == index && std::signbit(value) == std::signbit(index);
}

}  // namespace

std::string ComputeSurfaceIndices(TOpticalSystem& system, double wavelength,
                                  double temperature, double pressure) {
  return ComputeSurfaceIndices(system, ThreadGlassCatalog(), wavelength, temperature, pressure);
}

std::string ComputeSurfaceIndices(TOpticalSystem& system, const TGlassCatalog* catalogs,
                                  double wavelength, double temperature, double pressure) {
  // A surface finds its glass in the catalogs of its thread.
  const TGlassCatalogBinding binding(catalogs);
  TOpticalSystemInformation& info = system.Info;
  if (temperature == 0.0)
    temperature = info.Temperature;
  else
    info.Temperature = temperature;
  if (pressure == 0.0)
    pressure = info.Pressure;
  else
    info.Pressure = pressure;

  std::string missing;
  double sign = 1.0;
  const int n = system.Count();
  for (int i = 0; i < n; ++i) {
    TSurface& s = *system.Surface(i);
    TGeneralParameters& g = s.General;
    const bool mirror = g.IsMirror();
    if (!mirror && !s.SetGlass(wavelength, temperature, pressure)) {
      AppendOnce(missing, g.Glass.c_str());
      g.NAfter = 1.0;
    }
    // Rays start forward in the object space, even where the first surface
    // reflects and so carries a negative index after it.
    g.NBefore = i == 0 ? std::fabs(g.NAfter) : system.Surface(i - 1)->General.NAfter;
    if (mirror) {
      g.NAfter = sign * -std::fabs(g.NBefore);
      sign = -sign;
      g.Glass = "refl";
    } else {
      g.NAfter = sign * std::fabs(g.NAfter);
      // No name at all is air, and stays so in the file.
      if (!g.Glass.empty() && CatalogNameOf(g.Glass.c_str()).empty() &&
          !IsIndexText(g.Glass, g.NAfter)) {
        char text[32];
        std::snprintf(text, sizeof text, "%-9.6f", g.NAfter);
        g.Glass = text;
      }
    }
  }
  if (n > 0) {
    TGeneralParameters& g = system.Surface(n - 1)->General;
    if (std::fabs(g.NAfter) < 1.0) g.NAfter = g.NBefore < 0.0 ? -info.N1 : info.N1;
  }
  return missing;
}

std::string FindGlassesOutOfRange(const TOpticalSystem& system) {
  return FindGlassesOutOfRange(system, ThreadGlassCatalog());
}

std::string FindGlassesOutOfRange(const TOpticalSystem& system, const TGlassCatalog* catalogs) {
  const Mem<TSpectralInfo>& spectrum = system.Info.Spectrum;
  double lo = 1e20, hi = -1e20;
  for (int i = 0; i < spectrum.Count(); ++i) {
    lo = std::fmin(lo, spectrum[i].wavelength);
    hi = std::fmax(hi, spectrum[i].wavelength);
  }
  std::string list;
  for (int i = 0; i < system.Count(); ++i) {
    const std::string glass = system.Surface(i)->General.Glass.c_str();
    const std::unique_ptr<TGlassInfo> info = FindCatalogGlass(catalogs, glass.c_str());
    if (info && (info->GetLambdaMin() > lo || info->GetLambdaMax() < hi)) AppendOnce(list, glass);
  }
  return list;
}

std::vector<std::string> GlassListNames(const std::string& list) {
  std::vector<std::string> names;
  if (list.empty()) return names;
  for (std::size_t from = 0;;) {
    const std::size_t to = list.find(kGlassListSeparator, from);
    names.push_back(list.substr(from, to == std::string::npos ? std::string::npos : to - from));
    if (to == std::string::npos) return names;
    from = to + kGlassListSeparator.size();
  }
}

void ApplyThermalExpansion(TOpticalSystem& system) { ApplyThermalExpansion(system, ThreadGlassCatalog()); }

void ApplyThermalExpansion(TOpticalSystem& system, const TGlassCatalog* catalogs) {
  TOpticalSystemInformation& info = system.Info;
  const double t = info.Temperature, t0 = info.AppliedTemperature;
  if (t == t0) return;
  const double dt = t - t0;
  const double tLow = std::fmin(t, t0), tHigh = std::fmax(t, t0);
  info.AppliedTemperature = t;

  const int n = system.Count();
  std::vector<double> a(n, 0.0);
  for (int i = 0; i < n; ++i) {
    const std::unique_ptr<TGlassInfo> glass = FindCatalogGlass(catalogs, system.Surface(i)->General.Glass.c_str());
    if (glass) a[i] = glass->GetMeanExpansionCoef(tLow, tHigh) * 1e-7;
  }
  for (int i = 0; i < n; ++i) {
    const double before = i > 0 ? a[i - 1] : 0.0;
    const double alpha = before == 0.0 ? a[i] : a[i] == 0.0 ? before : (before + a[i]) / 2.0;
    if (alpha == 0.0) continue;
    // Cooling is the inverse of the warming over the same interval, so that
    // going back to an earlier temperature restores the geometry exactly.
    const double k = dt >= 0.0 ? 1.0 + alpha * dt : 1.0 / (1.0 - alpha * dt);
    TSurface& s = *system.Surface(i);
    s.General.R *= k;
    if (before != 0.0) {
      // The glass gap before surface i grows by the factor k: surfaces i .. n-1
      // move together by the growth, so every later gap keeps its length.
      const DPOINT3 d = GetSurfacePosition(system, i, i - 1, 0);
      const TSurface& previous = *system.Surface(i - 1);
      const DPOINT3 shift =
          previous.GlobalToLocal((k - 1.0) * d.x, (k - 1.0) * d.y, (k - 1.0) * d.z, 1);
      for (int j = i; j < n; ++j) {
        const DPOINT3 o = system.Surface(j)->GetOrigin();
        system.Surface(j)->SetOrigin(o.x + shift.x, o.y + shift.y, o.z + shift.z);
      }
      system.BumpRevision();
    }
    s.Shape().ScaleCoefficients(s.AsCoef, k);
    if (s.Hoe) {
      Mem<double>& vh = s.Hoe->Vh;
      for (int m = 0; m < vh.Count(); ++m) vh[m] *= std::pow(k, -(2.0 * m + 2.0));
    }
  }
}

void RoundNodesToPowerOfTwo(TOpticalSystem& system) {
  int p = 8, exponent = 3;
  while (p < system.Info.Nd) {
    p *= 2;
    ++exponent;
  }
  system.Info.Nd = p;
  system.Info.NdPower = exponent;
}
