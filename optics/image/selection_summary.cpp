#include "optics/image/selection_summary.h"

#include <cstdio>

#include "optics/image/system_image.h"
#include "optics/system/system_preparation.h"

namespace {

// The selection is framed by planes in air this far before and after it.
constexpr double kFrameDistance = 1.0;

TSurface* AirPlane(double x, double y, double z, double halfSize) {
  auto* s = new TSurface(x, y, z);
  s->General.TypeAspher = ShapePlane;
  s->General.R = 0.0;
  s->General.Glass = "1.";
  s->General.DextY = halfSize;
  return s;
}

}  // namespace

STRING SelectionSummaryText(TSystemImage& system) {
  TSystemImage s;
  system.CopySelection(s);
  if (s.Count() == 0) return {};
  const TSurface& first = *s.Surface(0);
  const TSurface& last = *s.Surface(s.Count() - 1);
  const DPOINT3 a = first.GetOrigin(), b = last.GetOrigin();
  TSurface* front = AirPlane(a.x - kFrameDistance, a.y, a.z, first.General.DextY);
  TSurface* back = AirPlane(b.x + kFrameDistance, b.y, b.z, last.General.DextY);
  s.InsertSurface(front, 0);
  s.AddSurface(back);
  PrepareSystem(s, s.Info.LambdaW, 1, 1);

  const TOpticalSystemInformation& info = s.Info;
  char focal[32] = "Infinite", backFocal[32] = "Infinite";
  if (info.FocalLength != 0.0) {
    std::snprintf(focal, sizeof focal, "%9.2f", info.FocalLength);
    std::snprintf(backFocal, sizeof backFocal, "%9.2f", info.BackFocalLength);
  }
  char text[256];
  std::snprintf(text, sizeof text,
                "Focal length: %s\nBack focal length: %s\nEntrance aperture diameter: "
                "%6.1f\nExit aperture diameter: %6.1f",
                focal, backFocal, info.EntrancePupilDiameter, info.ExitPupilDiameter);
  return text;
}
