#include "optics/image/element_drawing.h"

#include <cmath>
#include <utility>

#include "optics/surface/general_parameters.h"

namespace {

// Profile samples: finer for lens arrays and the shapes whose profile is not
// a smooth arc.
constexpr int kProfilePoints = 63;
constexpr int kDetailedProfilePoints = 203;
// A zero internal bound still gives the opening a position.
constexpr double kNoHole = 1e-10;
// Inner points this far out come from a surface that the probe missed.
constexpr double kBeyondReach = 1e10;

int ProfileBudget(const TSurface& s) {
  return s.FineProfile() ? kDetailedProfilePoints : kProfilePoints;
}

// Top, middle and bottom of a bound (half = 0: the external one).
void BoundEnds(const TSurface& s, double half, double centre, DPOINT ends[3]) {
  s.ComputeProfile(3, ends, 1.0, half, 0.0, centre);
}

}  // namespace

TElementDrawing DescribeElement(const TOpticalElement& element) {
  TElementDrawing d;
  const int n = element.Count();
  for (int i = 0; i < n; ++i) {
    const TSurface& s = *element.Surface(i);
    TSurfaceProfile profile;
    if (s.General.DextY != 0.0) {
      profile.Points.resize(static_cast<std::size_t>(ProfileBudget(s)));
      s.ComputeProfile(static_cast<int>(profile.Points.size()), profile.Points.data(), 1.0, 0.0,
                       0.0, 0.0);
    }
    profile.Mirror = (s.General.NAfter < 0.0) != (s.General.NBefore < 0.0);
    profile.Holographic = s.Hoe != nullptr;
    d.Profiles.push_back(std::move(profile));
  }
  if (n < 2) return d;

  DPOINT previous[3];
  for (int i = 0; i < n; ++i) {
    const TSurface& s = *element.Surface(i);
    const double hole = s.General.DintY == 0.0 ? kNoHole : s.General.DintY;
    DPOINT inner[3];
    BoundEnds(s, hole, s.General.BoundPosYInt, inner);
    // Without an internal bound both ends are the one point on the axis: two
    // points a hair apart could still fall on two pixel rows and show an
    // opening that is not there.
    if (s.General.DintY == 0.0) inner[0] = inner[2] = inner[1];
    if (i > 0) {
      for (const DPOINT& p : {previous[0], previous[2], inner[0], inner[2]})
        if (std::fabs(p.x) > kBeyondReach) {
          d.Complete = false;
          return d;
        }
      d.Openings.push_back(TOpening{previous[0], previous[2], inner[0], inner[2]});
    }
    previous[0] = inner[0];
    previous[2] = inner[2];
    DPOINT outer[3];
    BoundEnds(s, 0.0, 0.0, outer);
    d.UpperRim.push_back(outer[0]);
    d.LowerRim.push_back(outer[2]);
  }
  return d;
}
