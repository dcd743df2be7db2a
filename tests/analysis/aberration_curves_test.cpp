#include "analysis/aberration_curves.h"

#include <gtest/gtest.h>

#include <cmath>

#include "optics/system/system_preparation.h"
#include "tests/analysis/exact_trace.h"
#include "tests/analysis/paraxial_reference.h"
#include "tests/optics/system/system_builder.h"
#include "tests/support/tolerances.h"

namespace {

// One wavelength, and an index that doesn't depend on it.
void SetWavelength(TOpticalSystem& s, double micrometres) {
  s.Info.Spectrum.Allocate(1, 1);
  s.Info.Spectrum[0] = {micrometres, 1.0};
  s.Info.LambdaW = micrometres;
  s.Info.MonochromeSystem = 1;
  PrepareSystem(s, 0.0, 1, 0);
}

void SetFields(TOpticalSystem& s, std::initializer_list<double> fields) {
  s.Info.AlfaM.Allocate(static_cast<int>(fields.size()), 1);
  int i = 0;
  for (double f : fields) s.Info.AlfaM[i++] = f;
}

TAberrationCurves Curves(const TOpticalSystem& s, int view, int beam = 0, int rays = 100) {
  TAberrationRequest request;
  request.Beam = beam;
  request.Wavelength = 0;
  request.View = view;
  request.RayCount = rays;
  TAberrationRanges ranges;
  TAberrationCurves curves;
  ComputeAberrationCurves(s, request, ranges, curves);
  return curves;
}

double At(const TCurveFan& fan, const TAberrationCurves& c, int i, int slot = 0) {
  return fan.Values[i * c.Slots + slot];
}
double PupilAt(const TCurveFan& fan, const TAberrationCurves& c, int i, int slot = 0) {
  return fan.Abscissa[i * c.Slots + slot];
}

// A paraboloid of focal length 100 mm with its image plane at the focus.
std::unique_ptr<TOpticalSystem> Paraboloid(double imageShift = 0.0) {
  auto s = MakeSystem({{0, 0, "", 40}, {100, -200, "refl", 30, 1.0}, {-imageShift, 0, "", 50}});
  SetWavelength(*s, 0.5);
  SetFields(*s, {0.0});
  return s;
}

TEST(AberrationCurves, SampleCountsFollowTheRayCount) {
  struct Case {
    int rays, fan, distortion;
  } cases[] = {{10, 51, 51}, {100, 101, 100}, {101, 101, 100}, {0, 51, 51}, {-7, 51, 51}};
  for (const Case& c : cases) {
    EXPECT_EQ(FanSampleCount(c.rays), c.fan) << c.rays;
    EXPECT_EQ(DistortionSampleCount(c.rays), c.distortion) << c.rays;
  }
}

TEST(AberrationCurves, AParaboloidOnAxisIsFreeOfAberration) {
  auto s = Paraboloid();
  for (int view : {CM_VIEW_TRANSVERSE, CM_VIEW_WAVE}) {
    const TAberrationCurves c = Curves(*s, view);
    ASSERT_EQ(c.Samples, 101);
    for (const TCurveFan* fan : {&c.Meridional, &c.Sagittal}) {
      ASSERT_EQ(fan->Counts[0], 101);
      for (int i = 0; i < 101; ++i)
        EXPECT_NEAR(At(*fan, c, i), 0.0, kManySteps) << view << " " << i;
    }
    // An empty range opens by 1e-5 round 0 before the margin of a fifteenth.
    EXPECT_NEAR(c.Meridional.Hi, 1e-5 + 2e-5 / 15, 1e-15);
  }
}

TEST(AberrationCurves, AQuarterWaveOfDefocusGivesItsParabola) {
  // Focus f = 100 mm; a ray of height p meets the image side at sin θ =
  // p / (f + s), cos θ = (f - s) / (f + s), s = p² / 4f (the paraboloid's
  // sag). With the image plane δ beyond the focus the optical path
  // difference against the chief ray is -δ (1 - cos θ).
  const double f = 100.0, lambda = 0.5e-3;
  const double rim = 0.99 * 30.0;
  const double sRim = rim * rim / (4 * f);
  const double delta = 0.25 * lambda / (1.0 - (f - sRim) / (f + sRim));
  auto s = Paraboloid(delta);
  const TAberrationCurves c = Curves(*s, CM_VIEW_WAVE);
  ASSERT_EQ(c.Meridional.Counts[0], 101);
  for (const TCurveFan* fan : {&c.Meridional, &c.Sagittal}) {
    for (int i = 0; i < 101; ++i) {
      const double p = PupilAt(*fan, c, i);
      const double sag = p * p / (4 * f);
      const double expected = -delta * (1.0 - (f - sag) / (f + sag)) / lambda;
      EXPECT_NEAR(At(*fan, c, i), expected, 1e-6) << i;
      // Close to the parabola -0.25 (p / rim)² waves.
      EXPECT_NEAR(At(*fan, c, i), -0.25 * (p / rim) * (p / rim), 2e-3) << i;
    }
  }
  EXPECT_NEAR(At(c.Meridional, c, 0), -0.25, kManySteps);
}

// Third-order spherical aberration of a thick lens from the Seidel sum over
// its surfaces: S_I = -Σ A² y Δ(u/n) with A = n (y c + u); the transverse
// aberration at the paraxial focus of a ray of height p in the pupil is
// -S_I / (2 n' |u'|), negative (below the axis) for an undercorrected lens.
double SeidelTransverse(const TOpticalSystem& s, double p) {
  const int n = s.Count();
  const std::vector<YuRay> yu = TraceYu(s, 0, n - 2, p, 0.0);
  double sum = 0.0;
  for (int i = 1; i <= n - 2; ++i) {
    const TGeneralParameters& g = s.Surface(i)->General;
    const double c = g.R == 0.0 ? 0.0 : 1.0 / g.R;
    const double u = yu[static_cast<size_t>(i - 1)].u, u2 = yu[static_cast<size_t>(i)].u;
    const double y = yu[static_cast<size_t>(i)].y;
    const double a = g.NBefore * (y * c + u);
    sum += -a * a * y * (u2 / g.NAfter - u / g.NBefore);
  }
  const double uk = yu.back().u;
  return -sum / (2.0 * std::fabs(uk));
}

std::unique_ptr<TOpticalSystem> PlanoConvex() {
  // Convex side to the object, stop at the front face, image plane at the
  // paraxial focus found by the independent trace.
  auto s = MakeSystem({{0, 0, "", 50}, {10, 50, "1.5", 10}, {15, 0, "", 50}, {110, 0, "", 50}});
  SetWavelength(*s, 0.5);
  SetFields(*s, {0.0});
  const std::vector<YuRay> yu = TraceYu(*s, 0, 2, 1.0, 0.0);
  s->Surface(3)->SetOrigin(15.0 - yu.back().y / yu.back().u, 0.0, 0.0);
  s->BumpRevision();
  PrepareSystem(*s, 0.0, 1, 0);
  return s;
}

TEST(AberrationCurves, APlanoConvexLensHasItsThirdOrderSphericalAberration) {
  auto s = PlanoConvex();
  ASSERT_NEAR(s->Info.EntrancePupilDiameter, 20.0, 1e-6);
  const TAberrationCurves c = Curves(*s, CM_VIEW_TRANSVERSE, 0, 1000);
  const int n = c.Samples;
  ASSERT_EQ(c.Meridional.Counts[0], n);
  // Near the pupil's centre the fifth order is a few parts in 10^4.
  for (int i = n / 2 - 60; i < n / 2 + 60; i += 7) {
    const double p = PupilAt(c.Meridional, c, i);
    if (p == 0.0) continue;
    const double third = (p > 0 ? 1 : -1) * SeidelTransverse(*s, std::fabs(p));
    EXPECT_NEAR(At(c.Meridional, c, i), third, 5e-3 * std::fabs(third) + 1e-12) << p;
  }
  // At the rim: below the axis for the top of the pupil, and within the
  // size the third order gives.
  const double rim = PupilAt(c.Meridional, c, 0);
  const double top = At(c.Meridional, c, 0), third = SeidelTransverse(*s, rim);
  EXPECT_LT(top, 0.0);
  EXPECT_NEAR(top / third, 1.0, 0.3);
  // The exact rim ray of the independent trace lands where the fan says.
  ExactRay r;
  r.y = rim;
  r = TraceExact(*s, r, 1, 3);
  ASSERT_TRUE(r.ok);
  EXPECT_NEAR(top, r.y, kManySteps);
  // The sagittal fan of an axial beam is the meridional one.
  for (int i = 0; i < n; ++i) EXPECT_NEAR(At(c.Sagittal, c, i), At(c.Meridional, c, i), kManySteps);
}

TEST(AberrationCurves, AnImageAtInfinityIsMeasuredInMilliradians) {
  // The paraboloid's focus as the object: every reflected ray leaves
  // parallel; 0.5 mm nearer, a ray of height p leaves at the angle the
  // exact reflection gives.
  for (double shift : {0.0, 0.5}) {
    auto s = MakeSystem({{shift, 0, "", 40}, {100, -200, "refl", 30, 1.0}, {0, 0, "", 50}}, 1, 0);
    SetWavelength(*s, 0.5);
    SetFields(*s, {0.0});
    const TAberrationCurves c = Curves(*s, CM_VIEW_TRANSVERSE);
    ASSERT_TRUE(c.Angular);
    ASSERT_GT(c.Meridional.Counts[0], 0);
    for (int i = 0; i < c.Meridional.Counts[0]; i += 10) {
      const double p = PupilAt(c.Meridional, c, i);
      // The ray from the object point through the entrance pupil at p, as
      // the pupil's place gives it, reflected exactly.
      const double xp = s->Surface(0)->General.Dx + s->Info.EntrancePupilPosition.x;
      ExactRay r;
      r.x = shift;
      const double dx = xp - shift, len = std::hypot(dx, p);
      r.l = dx / len, r.m = p / len;
      r = TraceExact(*s, r, 1, 2);
      ASSERT_TRUE(r.ok);
      const double mrad = std::atan(r.m / r.l) * 1000.0;
      EXPECT_NEAR(At(c.Meridional, c, i), mrad, 1e-7) << shift << " " << p;
      if (shift == 0.0) {
        EXPECT_NEAR(mrad, 0.0, kManySteps);
      }
    }
  }
}

}  // namespace

namespace {

TEST(AberrationCurves, PlottedRangesFollowTheScaleRules) {
  auto s = PlanoConvex();
  // Fixed ranges as the user gave them: transverse scales always show the
  // zero line, wave scales only get their margin of a fifteenth.
  struct Case {
    int view;
    double min, max, lo, hi;
  } cases[] = {
      {CM_VIEW_TRANSVERSE, 0.2, 0.5, -0.052, 0.52},
      {CM_VIEW_TRANSVERSE, -0.5, -0.2, -0.52, 0.0},
      {CM_VIEW_TRANSVERSE, -1.0, 1.0, -1.0 - 2.0 / 15, 1.0 + 2.0 / 15},
      {CM_VIEW_WAVE, 0.2, 0.5, 0.18, 0.52},
  };
  for (const Case& c : cases) {
    TAberrationRanges ranges;
    ranges.TransMmin = ranges.WaveMmin = c.min;
    ranges.TransMmax = ranges.WaveMmax = c.max;
    TAberrationRequest request{0, 0, c.view, CM_SCALE_FIXED, 100};
    TAberrationCurves curves;
    ComputeAberrationCurves(*s, request, ranges, curves);
    EXPECT_NEAR(curves.Meridional.Lo, c.lo, kSameArithmetic) << c.view << " " << c.min;
    EXPECT_NEAR(curves.Meridional.Hi, c.hi, kSameArithmetic) << c.view << " " << c.min;
    EXPECT_EQ(ranges.TransMmin, c.min);  // Fixed: untouched by the data
  }
  // Keep only widens; Auto starts again.
  TAberrationRanges ranges;
  ranges.TransMmin = -5.0;
  ranges.TransMmax = 5.0;
  TAberrationCurves curves;
  ComputeAberrationCurves(*s, {0, 0, CM_VIEW_TRANSVERSE, CM_SCALE_KEEP, 100}, ranges, curves);
  EXPECT_EQ(ranges.TransMmin, -5.0);
  EXPECT_EQ(ranges.TransMmax, 5.0);
  ComputeAberrationCurves(*s, {0, 0, CM_VIEW_TRANSVERSE, CM_SCALE_AUTO, 100}, ranges, curves);
  EXPECT_GT(ranges.TransMmin, -1.0);
  EXPECT_LT(ranges.TransMmax, 1.0);
}

TEST(AberrationCurves, WithoutAPupilTheObjectSurfaceSpansTheFanAndTheCountStaysBounded) {
  auto s = PlanoConvex();
  s->Info.EntrancePupilDiameter = 0.0;  // no pupil known, none saved
  const TAberrationCurves c = Curves(*s, CM_VIEW_TRANSVERSE);
  EXPECT_EQ(c.Samples, 101);
  EXPECT_EQ(c.PupilExtent, 2.0 * s->Surface(0)->General.DextY);
}

TEST(AberrationCurves, OneBeamOverTheWavelengthsAndSelectionsPastTheLists) {
  auto s = PlanoConvex();
  s->Info.Spectrum.Allocate(3, 1);
  for (int i = 0; i < 3; ++i) s->Info.Spectrum[i] = {0.5 + 0.1 * i, 1.0};
  TAberrationRanges ranges;
  TAberrationCurves c;
  ComputeAberrationCurves(*s, {0, -1, CM_VIEW_TRANSVERSE, CM_SCALE_AUTO, 10}, ranges, c);
  EXPECT_EQ(c.Slots, 3);
  EXPECT_FALSE(c.BeamCurves);
  EXPECT_EQ(c.Samples, 51);
  EXPECT_DOUBLE_EQ(WavelengthRampPosition(0, 3), 0.5);
  EXPECT_DOUBLE_EQ(WavelengthRampPosition(2, 3), 1.0);
  // A beam past the list (the system lost beams) counts as all of them.
  ComputeAberrationCurves(*s, {5, 0, CM_VIEW_TRANSVERSE, CM_SCALE_AUTO, 10}, ranges, c);
  EXPECT_EQ(c.Slots, 1);
  EXPECT_TRUE(c.BeamCurves);
}

}  // namespace
