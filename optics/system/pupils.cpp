#include "optics/system/pupils.h"

#include <cmath>
#include <utility>
#include <vector>

#include "optics/surface/surface.h"
#include "optics/system/glass_binding.h"
#include "optics/system/paraxial_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/surface_placement.h"

namespace {

constexpr double kTiny = 8.43e-37;

struct PupilImage {
  bool found = false;
  bool traced = true;  // false when a partial trace failed
  double rho = 0.0;    // pupil semi-diameter
  double xp = 0.0;     // pupil position along the end surface's axis
  double dirY = 0.0;   // y-direction of ray A at the end
};

// The two rays that image the rim of surface i (semi-aperture r) towards the
// object (towards = -1, end surface 0) or the image (towards = +1, end
// surface n-1): A through the rim of the neighbour, B a thousandth of its
// aperture beside it, both started in the plane of the rim.
struct RimRays {
  TCurrentRay a, b;
  double slopeAtStop = 0.0;  // of A against B, in the frame of surface i
};

RimRays StartRimRays(const TOpticalSystem& system, int i, int towards, double r) {
  const TGeneralParameters& gi = system.Surface(i)->General;
  const TGeneralParameters& gn = system.Surface(i + towards)->General;
  const double delta = 0.001 * gn.DextY;
  RimRays rays;
  TCurrentRay& a = rays.a;
  TCurrentRay& b = rays.b;
  a = MakeStartRayToSurface(system, towards * i, gi.BoundPosYExt, 0.0, gn.BoundPosYExt, 0.0, 0);
  b = MakeStartRayToSurface(system, towards * i, gi.BoundPosYExt, 0.0, gn.BoundPosYExt + delta,
                            0.0, 0);

  const TSurface& si = *system.Surface(i);
  int found = 0;
  const double xUp = TraceOneSurface(si, r, &found).x;
  const double xDown = TraceOneSurface(si, -r, &found).x;
  const double sag = (xUp + xDown) / 2.0 - si.GetOrigin().x;
  const double moveX = towards * sag * a.Dir[0], moveY = towards * sag * a.Dir[1];
  a.Pos[0] += moveX, a.Pos[1] += moveY;
  b.Pos[0] += moveX, b.Pos[1] += moveY;

  const DPOINT3 da = si.GlobalToLocal(a.Dir[0], a.Dir[1], a.Dir[2], 0);
  const DPOINT3 db = si.GlobalToLocal(b.Dir[0], b.Dir[1], b.Dir[2], 0);
  rays.slopeAtStop = da.y / da.x - db.y / db.x;
  return rays;
}

// The pupil from the two rays traced from the neighbour of surface i to the
// end surface (tracedA, tracedB: their traces' results).
PupilImage ImageOfRim(const TOpticalSystem& system, int i, int towards, const RimRays& rays,
                      int tracedA, int tracedB) {
  const int n = system.Count();
  const TGeneralParameters& gi = system.Surface(i)->General;
  const TCurrentRay& a = rays.a;
  const TCurrentRay& b = rays.b;
  PupilImage image;
  image.traced = tracedA != 0 && tracedB != 0;
  if (a.Dir[0] == 0.0 || b.Dir[0] == 0.0) return image;
  const double slope = a.Dir[1] / a.Dir[0] - b.Dir[1] / b.Dir[0];
  if (towards < 0 ? std::fabs(slope) < kTiny : slope == 0.0) return image;
  const double stopSide = towards < 0 ? gi.NBefore : gi.NAfter;
  const double endIndex =
      towards < 0 ? system.Surface(0)->General.NAfter : system.Surface(n - 1)->General.NBefore;
  const double mu = rays.slopeAtStop / slope * stopSide / endIndex;
  image.found = true;
  image.rho = gi.DextY * mu;
  image.xp = (b.Pos[1] - a.Pos[1]) / slope;
  image.dirY = a.Dir[1];
  return image;
}

// Images the rims of the surfaces towards the end surface, rim k of
// semi-aperture radii[k]. The rays of all rims go side by side; each rim's
// image is what tracing its own two rays alone gives.
std::vector<PupilImage> ImageRims(const TOpticalSystem& system, const std::vector<int>& surfaces,
                                  const std::vector<double>& radii, int towards) {
  const int count = static_cast<int>(surfaces.size());
  const int end = towards < 0 ? 0 : system.Count() - 1;
  std::vector<RimRays> starts(count);
  std::vector<TCurrentRay> rays(2 * count);
  std::vector<int> first(2 * count), traced(2 * count);
  for (int k = 0; k < count; ++k) {
    const int i = surfaces[k];
    starts[k] = StartRimRays(system, i, towards, radii[k]);
    rays[2 * k] = starts[k].a;
    rays[2 * k + 1] = starts[k].b;
    first[2 * k] = first[2 * k + 1] = i + towards;
  }
  TracePartialSideBySide(system, rays.data(), first.data(), 2 * count, end, traced.data());
  std::vector<PupilImage> images(count);
  for (int k = 0; k < count; ++k) {
    starts[k].a = rays[2 * k];
    starts[k].b = rays[2 * k + 1];
    images[k] = ImageOfRim(system, surfaces[k], towards, starts[k], traced[2 * k], traced[2 * k + 1]);
  }
  return images;
}

}  // namespace

TPupils TPupils::Of(const TOpticalSystemInformation& info) {
  TPupils p;
  p.StopIndex = info.StopIndex;
  p.Naper = info.Naper;
  p.Dentr = info.Dentr;
  p.EntrancePupilDiameter = info.EntrancePupilDiameter;
  p.EntrancePupilPosition = info.EntrancePupilPosition;
  p.ExitPupilDiameter = info.ExitPupilDiameter;
  p.ExitPupilPosition = info.ExitPupilPosition;
  return p;
}

void TPupils::StoreIn(TOpticalSystemInformation& info) const {
  info.StopIndex = StopIndex;
  info.Naper = Naper;
  info.Dentr = Dentr;
  info.EntrancePupilDiameter = EntrancePupilDiameter;
  info.EntrancePupilPosition = EntrancePupilPosition;
  info.ExitPupilDiameter = ExitPupilDiameter;
  info.ExitPupilPosition = ExitPupilPosition;
}

int ComputePupils(TOpticalSystem& system, double fieldY, double fieldX) {
  TPupils pupils;
  const int result = ComputePupils(std::as_const(system), fieldY, fieldX, pupils);
  pupils.StoreIn(system.Info);
  return result;
}

int ComputePupils(const TOpticalSystem& system, double /*fieldY*/, double /*fieldX*/,
                  TPupils& info) {
  info = TPupils::Of(system.Info);
  const int n = system.Count();
  if (n < 2) return -1;
  if (!FindGlassesOutOfRange(system).empty()) return -1;
  const TOpticalSystemInformation& settings = system.Info;

  bool useNaper = info.Naper > 0;
  bool useDentr = info.Dentr > 0.0;
  if (settings.AutoSetPupilParameters) useNaper = useDentr = false;

  double best = 1e18;
  info.StopIndex = settings.ObjectFinite ? 1 : 0;
  if (useNaper && info.Naper <= n)
    info.StopIndex = info.Naper - 1;
  else
    useNaper = false;

  info.EntrancePupilPosition = DPOINT3{};
  info.EntrancePupilDiameter = 2.0 * system.Surface(1)->General.DextY;
  int last = settings.ImageFinite == 0 ? n - 1 : n - 2;
  int first = 1;

  if (last == 0) {
    if (settings.ObjectFinite == 0) {
      info.ExitPupilPosition = DPOINT3{};
      info.EntrancePupilDiameter = 2.0 * system.Surface(0)->General.DextY;
    } else {
      info.EntrancePupilPosition = GetSurfacePosition(system, 1, 0, 0);
      info.ExitPupilPosition = DPOINT3{};
      info.EntrancePupilDiameter = 2.0 * system.Surface(1)->General.DextY;
    }
  }
  if (useNaper) {
    first = last = info.StopIndex;
    if (first == 0) first = 1;
  }

  // Every candidate's rim imaged into object space; the rims are compared
  // from the last candidate down, the first of equal size kept.
  std::vector<int> candidates;
  std::vector<double> radii;
  for (int i = last; i >= first; --i) {
    candidates.push_back(i);
    radii.push_back(useNaper && useDentr ? info.Dentr / 2.0 : system.Surface(i)->General.DextY);
  }
  const std::vector<PupilImage> images = ImageRims(system, candidates, radii, -1);
  for (std::size_t c = 0; c < candidates.size(); ++c) {
    const int i = candidates[c];
    const PupilImage& image = images[c];
    if (!image.found) continue;
    double size = std::fabs(image.rho);
    if (settings.ObjectFinite) size = image.xp == 0.0 ? 1e18 : size / std::fabs(image.xp);
    if (size <= best) {
      best = size;
      info.StopIndex = i;
      info.EntrancePupilPosition.x = image.xp;
      info.EntrancePupilPosition.y = -image.xp * image.dirY;
      info.EntrancePupilDiameter = 2.0 * std::fabs(image.rho);
    }
  }
  if (settings.ObjectFinite == 0 && system.Surface(0)->General.DextY < best && !useNaper) {
    info.StopIndex = 0;
    info.EntrancePupilPosition.x = 0.0;
    if (!useDentr) info.EntrancePupilDiameter = 2.0 * system.Surface(0)->General.DextY;
  }

  const int k = info.StopIndex;
  const double r = system.Surface(k)->General.DextY;
  info.ExitPupilPosition.x = info.ExitPupilPosition.y = 0.0;
  info.ExitPupilDiameter = 2.0 * r;
  if (k <= n - 2) {
    const PupilImage image = ImageRims(system, {k}, {r}, +1)[0];
    if (!image.traced) return -1;
    if (image.found) {
      info.ExitPupilPosition.x = image.xp;
      info.ExitPupilPosition.y = image.xp * image.dirY;
      info.ExitPupilDiameter = 2.0 * std::fabs(image.rho);
    }
  }
  if (useDentr) {
    const double ratio =
        info.EntrancePupilDiameter > 0.0 ? info.Dentr / info.EntrancePupilDiameter : 1.0;
    info.EntrancePupilDiameter = info.Dentr;
    info.ExitPupilDiameter *= ratio;
  }
  info.Dentr = info.EntrancePupilDiameter;
  info.Naper = info.StopIndex + 1;
  return 1;
}
