#include "optics/system/system_preparation.h"

#include <cmath>
#include <string>

#include "optics/glass/program_glass_catalog.h"
#include "optics/surface/pipe_surface.h"
#include "optics/system/first_order.h"
#include "optics/system/glass_binding.h"
#include "platform/system/report_sink.h"

int PrepareSystem(TOpticalSystem& system, double wavelength, int full, int showMessage) {
  return PrepareSystem(system, ThreadGlassCatalog(), wavelength, full, showMessage);
}

int PrepareSystem(TOpticalSystem& system, const TGlassCatalog* catalogs, double wavelength, int full,
                  int showMessage) {
  const TGlassCatalogBinding binding(catalogs);
  const int n = system.Count();
  if (n < 1) return 0;
  TOpticalSystemInformation& info = system.Info;
  if (wavelength == 0.0)
    wavelength = info.LambdaW;
  else
    info.LambdaW = wavelength;
  if (info.Spectrum.Count() == 0 && !info.Spectrum.Allocate(1, 1)) return -1;

  const std::string missing = ComputeSurfaceIndices(system, catalogs, wavelength, 0.0, 0.0);
  if (!missing.empty()) {
    if (showMessage) ReportAbsentGlasses(missing);
    return -1;
  }
  ApplyThermalExpansion(system, catalogs);
  RoundNodesToPowerOfTwo(system);
  if (full == 0) return 1;

  for (int i = 0; i < n; ++i) {
    TSurface& s = *system.Surface(i);
    TGeneralParameters& g = s.General;
    g.Curv = g.R == 0.0 ? 0.0 : 1.0 / g.R;
    if (g.NAfter == 0.0) g.NAfter = info.N1;
    if (g.NBefore == 0.0) g.NBefore = info.N1;
    if (g.Tau == 0.0 || g.Tau == 1.0) g.Tau = g.NAfter / g.NBefore < 0.0 ? 1.0 : 0.0;
    delete s.Pipe;
    s.Pipe = nullptr;
    // Every gap denser than the surroundings gets its tube; the trace tests
    // tubes only when EnablePipe is set.
    if (i > 0 && std::fabs(g.NBefore) > info.N1) {
      s.Pipe = new TPipeSurface();
      BuildPipeSurface(s.Pipe, system.Surface(i - 1), &s, info.N1);
    }
  }
  system.BumpRevision();
  const double field = info.AlfaM.Count() > 0 ? info.AlfaM[0] : 0.0;
  const int result = UpdateCharacteristics(system, field, 0.0);
  if (info.ExitPupilDiameter != 0.0) ComputeDiffractionSampling(system);
  return result;
}

void ReportAbsentGlasses(const std::string& glasses) {
  ReportWarning("These glasses are absent or not transparent:\n" + glasses, "Warning");
}

void ComputeDiffractionSampling(TOpticalSystem& system) {
  TOpticalSystemInformation& info = system.Info;
  const double d = info.EntrancePupilDiameter;
  const double dExit = info.ExitPupilDiameter;
  const double d0 = info.Discrete;
  if (info.ImageFinite == 0) {
    info.Discrete = dExit == 0.0 ? 1.0 : info.LambdaW / dExit;
  } else {
    const double s = std::fabs(std::sin(std::atan2(dExit / 2.0, std::fabs(info.ExitPupilPosition.x))));
    // Half the wavelength, in millimetres, over the numerical aperture.
    info.Discrete = s == 0.0 ? 1.0 : 0.001 * info.LambdaW / s * 0.5;
  }
  // Surfaces that all lie in one place image no exit pupil at all: such a
  // system samples as one without an exit pupil, and its file reads back.
  if (!std::isfinite(info.Discrete)) info.Discrete = 1.0;
  double r = d0 > 0.0 ? info.Discrete / d0 : 0.0;
  if (r <= 0.0) r = 1.0;
  info.Discrete /= r;

  double aperture;
  if (info.ObjectFinite == 0) {
    aperture = std::fabs(d * r);
  } else {
    const double xp = info.EntrancePupilPosition.x;
    const double s = std::fabs(std::sin(std::atan2(d / 2.0, std::fabs(xp))));
    aperture = s * r >= 1.0 ? d * r : 2.0 * std::fabs(std::tan(std::asin(s * r)) * xp);
  }
  if (info.Difrac == 0) {
    aperture = d;
    if (d0 != 0.0) info.Discrete = d0;
  }
  info.PupilNodeStep = aperture / (info.Nd - 1);
}
