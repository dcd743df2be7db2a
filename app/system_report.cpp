#include "app/system_report.h"

#include <cmath>
#include <cstdio>

#include "optics/system/first_order.h"
#include "optics/system/pupils.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"

namespace {

constexpr int kFanRays = 21;  // meridional rays across the pupil per field

void PrintFirstOrder(const TOpticalSystem& system) {
  const TOpticalSystemInformation& info = system.Info;
  std::printf("System: %s\n", system.Name.c_str());
  std::printf("Surfaces: %d, wavelength %g um\n", system.Count(), info.LambdaW);
  std::printf("Focal length:          %.6g\n", info.FocalLength);
  if (info.BackFocalLength == 0.0)
    std::printf("Back focal length:     Infinite\n");
  else
    std::printf("Back focal length:     %.6g\n", info.BackFocalLength);
  std::printf("System magnification:  %.6g\n", info.Magnification);
  std::printf("Aperture stop:         surface %d\n", info.Naper);
  std::printf("Entrance pupil:        diameter %.6g at %.6g\n", info.EntrancePupilDiameter,
              info.EntrancePupilPosition.x);
  std::printf("Exit pupil:            diameter %.6g at %.6g\n", info.ExitPupilDiameter,
              info.ExitPupilPosition.x);
}

// Per field: where the chief ray lands and how many rays of a meridional fan
// reach the image, with their spread about the chief ray.
void PrintTraceSummary(TOpticalSystem& system) {
  const TOpticalSystemInformation& info = system.Info;
  const char* unit = info.ObjectFinite ? "" : " deg";
  std::printf("Ray trace, %d meridional rays per field (image plane y):\n", kFanRays);
  for (int f = 0; f < info.AlfaM.Count(); ++f) {
    const double field = info.AlfaM[f];
    system.BumpRevision();
    ComputePupils(system, field, 0.0);
    TCurrentRay chief = MakeStartRay(system, field, 0.0, 0.0, 0.0);
    const bool chiefPassed = TraceRay(system, chief, 1, nullptr, 0) == 1;
    int passed = 0;
    double sum = 0.0;
    const double d = info.EntrancePupilDiameter;
    for (int k = 0; k < kFanRays; ++k) {
      TCurrentRay ray = MakeStartRay(system, field, 0.0, d / 2.0 - k * d / (kFanRays - 1), 0.0);
      if (TraceRay(system, ray, 1, nullptr, 0) != 1) continue;
      ++passed;
      const double dy = ray.Pos[1] - (chiefPassed ? chief.Pos[1] : 0.0);
      sum += dy * dy;
    }
    std::printf("  field %-8g%s: chief ray %s%-12.6g  passed %2d/%d  rms spread %.3g\n", field,
                unit, chiefPassed ? "at " : "lost ", chiefPassed ? chief.Pos[1] : 0.0, passed,
                kFanRays, passed ? std::sqrt(sum / passed) : 0.0);
  }
}

}  // namespace

void PrintSystemReport(TOpticalSystem& system) {
  PrintFirstOrder(system);
  PrintTraceSummary(system);
}
