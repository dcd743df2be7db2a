// The example systems that come with the program open, prepare and behave as
// their designs say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "optics/system/first_order.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/system_file.h"
#include "optics/system/system_preparation.h"
#include "optics/system/turned_system.h"
#include "tests/optics/system/example_systems.h"
#include "tests/support/tolerances.h"

namespace {

TEST_F(ExampleSystems, EveryExampleOpensAndTracesItsChiefRays) {
  struct Case {
    const char* name;
    double focalLength;  // 0: no focus
  };
  for (const Case c : {Case{"singlet", 97.58}, Case{"achromatic_doublet", 99.45},
                       Case{"cooke_triplet", 50.02}, Case{"double_gauss", 104.12},
                       Case{"newtonian_telescope", 1000}, Case{"prism", 0},
                       Case{"cylindrical_lens", 100}, Case{"lens_array", 9.673},
                       Case{"holographic_lens", 100}}) {
    SCOPED_TRACE(c.name);
    TOpticalSystem system;
    Open(system, c.name);
    EXPECT_NEAR(system.Info.FocalLength, c.focalLength, 0.01 + 1e-4 * c.focalLength);
    // Every field of every example reaches the image (the telescope's
    // obscured centre aside).
    for (int f = 0; f < system.Info.AlfaM.Nx(); ++f) {
      TCurrentRay ray = MakeStartRay(system, system.Info.AlfaM[f], 0.0,
                                     system.Info.EntrancePupilDiameter * 0.45, 0.0);
      EXPECT_EQ(TraceRay(system, ray, 1, nullptr, 0), 1) << "field " << f;
    }
  }
}

// A lens that could be made: at the smaller clear aperture of its two faces
// the glass between their rims is still at least a millimetre thick.
TEST_F(ExampleSystems, LensesOfTheCoaxialExamplesHaveRealEdges) {
  constexpr double kMinimumEdge = 1.0;  // mm
  for (const char* name : {"singlet", "achromatic_doublet", "cooke_triplet", "double_gauss",
                           "cylindrical_lens", "lens_array", "holographic_lens"}) {
    SCOPED_TRACE(name);
    TOpticalSystem system;
    Open(system, name);
    int lenses = 0;
    for (int i = 1; i + 1 < system.Count(); ++i) {
      const TSurface& front = *system.Surface(i);
      const TSurface& back = *system.Surface(i + 1);
      if (front.General.NAfter == 1.0) continue;
      ++lenses;
      const double h = std::fmin(front.General.DextY, back.General.DextY);
      DPOINT a[2], b[2];
      ASSERT_EQ(front.ComputeProfile(2, a, 1.0, h, 0.0, 0.0), 1);
      ASSERT_EQ(back.ComputeProfile(2, b, 1.0, h, 0.0, 0.0), 1);
      EXPECT_GE(b[0].x - a[0].x, kMinimumEdge) << "glass behind surface " << i << " at height " << h;
    }
    EXPECT_GT(lenses, 0);
  }
}

// The real-ray focal values, computed again here the long way: an axial ray
// and one parallel to it at 1 % of the smaller of the entrance pupil and the
// first surface's semi-aperture, both from an object at infinity; the focal
// length is h over the tangent of the angle between the emerging rays, the
// back focal length the distance from the last vertex to where their lines
// cross. At this height the result includes the lens's aberration, so it is
// not the paraxial value.
TEST_F(ExampleSystems, RealRayFirstOrderIsTheCrossingOfTheTwoProbeRays) {
  for (const char* name : {"singlet", "achromatic_doublet", "cooke_triplet", "double_gauss"}) {
    SCOPED_TRACE(name);
    TOpticalSystem system;
    Open(system, name);
    ASSERT_EQ(system.Info.ObjectFinite, 0);
    ASSERT_EQ(system.Info.RealRayCharacteristics, 1);
    const TSurface& object = *system.Surface(0);
    ASSERT_EQ(object.Tilted, 0);
    const int m = system.Count() - 2;
    const double h = 0.01 * std::min(system.Info.EntrancePupilDiameter,
                                     system.Surface(1)->General.DextY);
    const DPOINT3 pupil = system.Info.EntrancePupilPosition;
    TIntersectionPoint emerging[2];
    for (const int k : {0, 1}) {
      TCurrentRay ray;
      InitRayAt(ray, object.General.Dx, object.General.Dy + pupil.y + k * h,
                object.General.Dz + pupil.z);
      ray.Dir[0] = 1.0, ray.Dir[1] = 0.0, ray.Dir[2] = 0.0;
      ray.Status = 1;
      Mem<TIntersectionPoint> records;
      ASSERT_EQ(TraceRay(system, ray, 1, &records, 0), 1);
      ASSERT_GT(records.Nx(), m);
      emerging[k] = records[m];
    }
    const TIntersectionPoint& a = emerging[0];
    const TIntersectionPoint& b = emerging[1];
    const double c = a.l * b.l + a.m * b.m;
    const double sign = (a.x - b.x) * (b.l - a.l) + (a.y - b.y) * (b.m - a.m) >= 0.0 ? 1 : -1;
    const double focal = sign * c / std::sqrt(1.0 - c * c) * h;
    const double tA = a.m / a.l, tB = b.m / b.l;
    const double xc = (a.x * tA + (b.y - a.y) - b.x * tB) / (tA - tB);
    const double yc = (xc - a.x) * tA + a.y;
    const TGeneralParameters& last = system.Surface(m)->General;
    const double dx = xc - last.Dx, dy = yc - last.Dy;
    const double back = (dx * a.l + dy * a.m >= 0.0 ? 1 : -1) * std::hypot(dx, dy);

    system.BumpRevision();
    ASSERT_EQ(UpdateCharacteristics(system, 0.0, 0.0), 1);
    // 1 - c² loses about half the digits for rays this close together.
    EXPECT_NEAR(system.Info.FocalLength / focal, 1.0, 1e-8);
    EXPECT_NEAR(system.Info.BackFocalLength / back, 1.0, kManySteps);
  }
}

// Preparing derives every index from the glasses and the mirrors, so a second
// preparation finds what the first left, turned or not; the object space of a
// system whose first surface reflects keeps its positive index.
TEST_F(ExampleSystems, PreparingAgainChangesNoIndex) {
  for (const char* name : kExampleSystems)
    for (const bool turned : {false, true}) {
      SCOPED_TRACE(std::string(name) + (turned ? " turned" : ""));
      TOpticalSystem system;
      Open(system, name);
      if (turned) MakeTurnedSystem(system);
      ASSERT_EQ(PrepareSystem(system, 0.0, 1, 0), 1);
      std::vector<std::pair<double, double>> first;
      for (int i = 0; i < system.Count(); ++i)
        first.emplace_back(system.Surface(i)->General.NBefore, system.Surface(i)->General.NAfter);
      ASSERT_FALSE(first.empty());
      EXPECT_GT(first[0].first, 0.0);
      ASSERT_EQ(PrepareSystem(system, 0.0, 1, 0), 1);
      for (int i = 0; i < system.Count(); ++i) {
        EXPECT_EQ(system.Surface(i)->General.NBefore, first[i].first) << "surface " << i;
        EXPECT_EQ(system.Surface(i)->General.NAfter, first[i].second) << "surface " << i;
      }
    }
}

TEST_F(ExampleSystems, ParaboloidOfTheTelescopeFocusesOnItsImagePlane) {
  TOpticalSystem system;
  Open(system, "newtonian_telescope");
  for (const double h : {30.0, 60.0, -99.0}) {
    TCurrentRay ray = MakeStartRay(system, 0.0, 0.0, h, 0.0);
    ASSERT_EQ(TraceRay(system, ray, 1, nullptr, 0), 1);
    EXPECT_NEAR(ray.Pos[1], 0.0, kManySteps);
    EXPECT_NEAR(ray.Pos[2], 0.0, kManySteps);
  }
  TCurrentRay centre = MakeStartRay(system, 0.0, 0.0, 0.0, 0.0);
  EXPECT_EQ(TraceRay(system, centre, 1, nullptr, 0), 0);
  EXPECT_EQ(centre.Code, -2);  // the shadow of the folding flat
}

// Untilted spheres and planes take a short path through the surface trace; the
// same systems with an identity rotation on every untilted surface go the
// general way. Beams wider than the pupil, traced stopping and marking, must agree ray
// for ray: codes, lost surfaces, points, directions and steps.
TEST_F(ExampleSystems, ShortSurfacePathsTraceAsTheGeneralPath) {
  for (const char* name : {"singlet", "achromatic_doublet", "cooke_triplet", "double_gauss",
                           "newtonian_telescope"}) {
    SCOPED_TRACE(name);
    TOpticalSystem fast, general;
    Open(fast, name);
    Open(general, name);
    for (int i = 0; i < general.Count(); ++i) {
      TSurface& s = *general.Surface(i);
      if (s.Tilted) continue;
      s.Rotation = TRotation{};
      s.Tilted = 1;
    }
    constexpr int kSide = 15;
    int lost = 0;
    for (int f = 0; f < fast.Info.AlfaM.Nx(); ++f)
      for (int status = 0; status < 2; ++status)
        for (int i = 0; i < kSide; ++i)
          for (int j = 0; j < kSide; ++j) {
            const double d = 1.4 * fast.Info.EntrancePupilDiameter;
            const double y = d * ((i + 0.5) / kSide - 0.5), x = d * ((j + 0.5) / kSide - 0.5);
            TCurrentRay a = MakeStartRay(fast, fast.Info.AlfaM[f], 0.0, y, x);
            TCurrentRay b = MakeStartRay(general, general.Info.AlfaM[f], 0.0, y, x);
            a.Status = b.Status = status;
            ASSERT_EQ(TraceRay(fast, a, -1, nullptr, 0), TraceRay(general, b, -1, nullptr, 0));
            ASSERT_EQ(a.Code, b.Code);
            ASSERT_EQ(a.LostSurface, b.LostSurface);
            lost += a.LostSurface != 0;
            for (int c = 0; c < 3; ++c) {
              EXPECT_NEAR(a.Pos[c], b.Pos[c], 1e-12 * (1.0 + std::fabs(b.Pos[c])));
              EXPECT_NEAR(a.Dir[c], b.Dir[c], kSameArithmetic);
            }
            EXPECT_NEAR(a.Step, b.Step, 1e-12 * (1.0 + std::fabs(b.Step)));
          }
    EXPECT_GT(lost, 0);  // the beams reach beyond the bounds
  }
}

}  // namespace
