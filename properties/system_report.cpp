#include "properties/system_report.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "optics/image/system_queries.h"
#include "optics/system/optical_system.h"
#include "optics/system/surface_placement.h"

namespace {

// The report's own factor from radians to degrees.
constexpr double kRadiansToDegrees = 57.2957795131;
constexpr int kCoefficientsPerLine = 5;

const char* const kRule = "+=============================================================================+\n";
const char* const kPlaceRule = " +===========================================================================+\n";

template <class... Args>
void Append(std::string& text, const char* format, Args... args) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, args...);
  text += buffer;
}

void AppendSurfaces(std::string& text, const TOpticalSystem& system) {
  text += "                          Surfaces common parameters\n";
  text += kRule;
  text += "| #  |   Radius   |      Glass       | Thickness |   Dext   |   Dint   | More |\n";
  text += kRule;
  const int n = system.Count();
  for (int i = 0; i < n; ++i) {
    const TSurface& s = *system.Surface(i);
    const TGeneralParameters& g = s.General;
    std::string glass;
    if (g.IsMirror()) {
      glass = "Refl";
    } else if (!g.Glass.empty()) {
      glass = g.Glass;
    } else {
      char index[32];
      std::snprintf(index, sizeof index, "%9.6f", g.NAfter);
      glass = index;
    }
    double thickness = 0.0;
    if (i + 1 < n) {
      const DPOINT3 p = GetSurfacePosition(system, i + 1, i, 0);
      thickness = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    }
    std::string more;
    if (ShapeOf(g.TypeAspher).Aspheric()) more += 'A';
    const int shift = GetSurfaceShiftFlags(system, i, system.Info.Coord);
    if (shift & SurfaceTilted) more += 'I';
    if (shift & SurfaceDecentred) more += 'D';
    Append(text, "|%3d | %10.3f | %16s | %9.3f | %8.3f | %8.3f |  %3s |\n", i + 1, g.R, glass.c_str(), thickness,
           2.0 * g.DextY, 2.0 * g.DintY, more.c_str());
  }
  text += kRule;
  text += '\n';
}

void AppendAspherics(std::string& text, const TOpticalSystem& system) {
  bool any = false;
  for (int i = 0; i < system.Count(); ++i) {
    any = any || system.Surface(i)->Shape().Aspheric();
  }
  if (!any) return;
  text += "                          Aspherical coefficients\n";
  text += kRule;
  text += "| # |    Type     |                     Coefficients                          |\n";
  text += kRule;
  for (int i = 0; i < system.Count(); ++i) {
    const TSurface& s = *system.Surface(i);
    const char* name = s.Shape().ReportName();
    if (name == nullptr) continue;
    const std::vector<double> c = s.Shape().ReportCoefficients(s);
    Append(text, "|%2d | %11s |", i + 1, name);
    for (std::size_t k = 0; k < c.size(); ++k) {
      if (k > 0 && k % kCoefficientsPerLine == 0) text += "\n|   |             |";
      Append(text, "%10.5g |", c[k]);
    }
    for (std::size_t k = c.size(); k % kCoefficientsPerLine != 0 || k == 0; ++k) text += "           |";
    text += '\n';
  }
  text += kRule;
  text += '\n';
}

void AppendPlaces(std::string& text, const TOpticalSystem& system) {
  text += "                          Positions & Inclinations\n";
  text += kPlaceRule;
  text += " |   |           Position (mm)                 |       Inclination (deg)     |\n";
  text += " | # +=======================================================================+\n";
  text += " |   |     x       |     y       |     z       |      Ay      |      Az      |\n";
  text += kPlaceRule;
  for (int i = 0; i < system.Count(); ++i) {
    const TSurface& s = *system.Surface(i);
    const DPOINT3 o = s.GetOrigin(), a = s.GetAngles();
    Append(text, " |%2d |%12.3g |%12.3g |%12.3g |%13.3g |%13.3g |\n", i + 1, o.x, o.y, o.z, a.y * kRadiansToDegrees,
           a.z * kRadiansToDegrees);
  }
  text += kPlaceRule;
}

}  // namespace

std::string SystemReportText(const TOpticalSystem& system) {
  std::string text;
  AppendSurfaces(text, system);
  AppendAspherics(text, system);
  AppendPlaces(text, system);
  return text;
}
