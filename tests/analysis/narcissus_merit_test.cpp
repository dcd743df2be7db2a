#include "analysis/narcissus_merit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/analysis/paraxial_reference.h"
#include "tests/optics/system/system_builder.h"

namespace {

// The merit worked out from its definition with the independent trace.
double ExpectedMerit(const TOpticalSystem& s, int k) {
  const int n = s.Count();
  const double h = s.Info.EntrancePupilDiameter * 0.5;
  auto ratio = [&](const std::vector<YuRay>& rays, int first, double limit) {
    for (size_t i = 0; i < rays.size(); ++i)
      if (std::fabs(rays[i].y) > 1e-7)
        limit = std::min(limit, std::fabs(s.Surface(first + int(i))->General.DextY / rays[i].y));
    return limit;
  };
  std::vector<YuRay> forward = TraceYu(s, 0, n - 1, h, 0.0);
  std::vector<YuRay> focused = forward;
  if (std::fabs(forward.back().y) > 0.001) {
    // The slope that brings the rim ray to the axis at the last surface,
    // by linearity of the paraxial trace in the starting slope.
    const double perSlope = TraceYu(s, 0, n - 1, 0.0, 1.0).back().y;
    focused = TraceYu(s, 0, n - 1, h, -forward.back().y / perSlope);
  }
  const double f = ratio(focused, 0, 1e18);
  double sum = 0.0;
  for (int j = 0; j < k; ++j) {
    const TGeneralParameters& g = s.Surface(j)->General;
    if (g.NBefore == g.NAfter || g.IsMirror()) continue;
    const std::vector<YuRay> to(forward.begin(), forward.begin() + j + 1);
    double r = ratio(to, 0, 1e18);
    const YuRay at = to.back();
    const double t = at.u + (std::fabs(g.R) > 1e-4 ? 2.0 * at.y / g.R : 0.0);
    std::vector<YuRay> back = TraceYu(s, j, n - 1, at.y, -t);
    back.erase(back.begin());
    r = ratio(back, j + 1, r);
    sum += r * r / (f * f);
  }
  return sum * 0.6;
}

TEST(NarcissusMerit, NothingComesBackWithoutRefractingSurfacesBeforeTheScanner) {
  // Dummy surfaces (the same index on both sides) and mirrors reflect none
  // of the detector's beam back in this model.
  auto dummies = MakeSystem({{0, 0, "", 20}, {10, 0, "", 10}, {20, 0, "", 10}, {30, 0, "", 10}});
  auto lens = MakeSystem({{0, 0, "", 20}, {10, 60, "1.5", 10}, {14, -60, "", 10}, {70, 0, "", 10}});
  auto mirror = MakeSystem({{0, 0, "", 20}, {10, 0, "", 10}, {20, -80, "refl", 15}, {-20, 0, "", 10}});
  struct Case {
    const char* name;
    const TOpticalSystem* system;
    int k;
  } cases[] = {{"dummies", dummies.get(), 3}, {"scanner at the object", lens.get(), 0},
               {"only the object plane before", lens.get(), 1},
               {"mirror and dummy", mirror.get(), 3}};
  for (const Case& c : cases) EXPECT_EQ(NarcissusMerit(*c.system, c.k), 0.0) << c.name;
}

TEST(NarcissusMerit, FollowsTheReflectedRimRayOfEveryRefractingSurface) {
  // Two singlets; the image plane at the paraxial focus or far from it (the
  // rim ray is then re-aimed at the axial image point).
  struct Case {
    const char* name;
    double image;  // vertex of the last surface, mm
    int k;
  } cases[] = {{"image near focus", 86.9, 5}, {"defocused image", 120.0, 5},
               {"scanner between the lenses", 86.9, 3}};
  for (const Case& c : cases) {
    auto s = MakeSystem({{0, 0, "", 20},
                         {10, 60, "1.5", 9},
                         {14, -60, "", 9},
                         {30, 40, "1.6", 7},
                         {33, 0, "", 7},
                         {c.image, 0, "", 5}});
    s->Info.EntrancePupilDiameter = 12.0;
    const double expected = ExpectedMerit(*s, c.k);
    EXPECT_GT(expected, 0.0) << c.name;
    EXPECT_NEAR(NarcissusMerit(*s, c.k), expected, 1e-9 * expected) << c.name;
  }
}

}  // namespace
