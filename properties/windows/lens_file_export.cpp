#include "properties/windows/lens_file_export.h"

#include <cstdio>
#include <string>

#include "foundation/path_utilities.h"
#include "optics/system/surface_placement.h"
#include "platform/system/beep_sounds.h"
#include "platform/win/message_beep.h"
#include "properties/report_file.h"
#include "properties/windows/system_properties_folder.h"
#include "ui/text/o_editor.h"

// The lens programs' file gives its own numeric formats.
#pragma GCC diagnostic ignored "-Wformat-nonliteral"

namespace {

// The description gives wavelengths in millimetres: micrometres x 0.001.
constexpr double kMicrometresToMillimetres = 0.001;

template <class... Args>
void Append(std::string& text, const char* format, Args... args) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, args...);
  text += buffer;
}

// The stored spectral line that stands for the working wavelength: the last
// one equal to it, or the first when none is.
int MainLine(const TOpticalSystem& system) {
  const int n = system.Info.Spectrum.Count();
  int main = 0;
  for (int i = 0; i < n; ++i)
    if (system.Info.Spectrum[i].wavelength == system.Info.LambdaW) main = i;
  return main;
}

void AppendCoefficients(std::string& text, const char* key, const TSurface& s, double sign) {
  const int n = s.AsCoef.Count();
  Append(text, "%s=1,1", key);
  for (int k = 0; k < n; ++k) Append(text, ",%g", sign * s.AsCoef[k]);
  text += ' ';
}

void AppendShape(std::string& text, const TSurface& s) {
  const TGeneralParameters& g = s.General;
  const TLensExport& form = s.Shape().LensExport();
  if (form.key != nullptr) {
    AppendCoefficients(text, form.key, s, form.sign);
    return;
  }
  if (g.R != 0.0) Append(text, "r=%g ", g.R);
  if (form.eccentricity) Append(text, "e=%g ", g.Ex);
}

}  // namespace

std::string LenFileText(const TOpticalSystem& system) {
  std::string text = "glass\n";
  Append(text, "titl '%s'\n", ("Converting from RUV file " + std::string(system.Name)).c_str());
  const int lines = system.Info.Spectrum.Count();
  const TSpectralInfo* spectrum = system.Info.Spectrum.Data();
  Append(text, "wl=%g", system.Info.LambdaW * kMicrometresToMillimetres);
  for (int i = 0; i < lines; ++i)
    if (spectrum[i].wavelength != system.Info.LambdaW)
      Append(text, ", %g", spectrum[i].wavelength * kMicrometresToMillimetres);
  text += '\n';
  const int main = MainLine(system);
  Append(text, "wtl=%g", lines > 0 ? spectrum[main].weight : 1.0);
  for (int i = 0; i < lines; ++i)
    if (i != main) Append(text, ", %g", spectrum[i].weight);
  text += '\n';
  if (system.Info.Coord == 1) text += "com\n";
  for (int i = 0; i < system.Count(); ++i) {
    const TSurface& s = *system.Surface(i);
    const TGeneralParameters& g = s.General;
    Append(text, "/%d/ ", i + 1);
    if (i == system.Info.StopIndex) text += "ap ";
    if (i > 0) Append(text, "d=%g ", GetSurfacePosition(system, i, i - 1, system.Info.Coord).x);
    Append(text, "h=%g ", g.DextY);
    if (g.Glass == "refl")
      text += "refl ";
    else if (!g.Glass.empty() && g.Glass[0] != '1' && g.Glass[0] != '-')
      Append(text, "gl=%s ", g.Glass.c_str());
    if (const THOEParameters* hoe = s.Hoe) {
      const int n = hoe->Vh.Count();
      Append(text, "hoe pd=%d wlh=%g vh=%g ", hoe->pD, hoe->Wlh * kMicrometresToMillimetres,
             n > 0 ? hoe->Vh[0] : 0.0);
      for (int k = 1; k < n; ++k) Append(text, ", %g", hoe->Vh[k]);
      // The item ends with a blank like every other, so that the last
      // coefficient does not run into the next item.
      if (n > 1) text += ' ';
    }
    AppendShape(text, s);
    text += "eos\n";
  }
  text += "end\n";
  return text;
}

std::string LenFileName(const TOpticalSystem& system) {
  const std::string name = system.Name;
  return JoinPath(GetFileDirectory(name), GetFileBaseName(name) + ".len");
}

void ExportLenFile(TSystemPropertiesFolder& folder) {
  const std::string file = LenFileName(*folder.system);
  const std::string text = LenFileText(*folder.system);
  if (!WriteTextFile(file, text)) {
    MessageBeep(kSimpleBeep);
    return;
  }
  auto* editor = new TOEditor(&folder, file.c_str(), nullptr, file.c_str());
  editor->Create();
}
