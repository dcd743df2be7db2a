#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analysis/aberration_curves.h"
#include "optics/system/system_preparation.h"
#include "tests/analysis/exact_trace.h"
#include "tests/analysis/paraxial_reference.h"
#include "tests/optics/system/system_builder.h"
#include "tests/support/tolerances.h"

namespace {

void Prepare(TOpticalSystem& s, std::initializer_list<double> fields) {
  s.Info.Spectrum.Allocate(1, 1);
  s.Info.Spectrum[0] = {0.5, 1.0};
  s.Info.LambdaW = 0.5;
  s.Info.AlfaM.Allocate(static_cast<int>(fields.size()), 1);
  int i = 0;
  for (double f : fields) s.Info.AlfaM[i++] = f;
  // The image plane at the paraxial focus of the independent trace.
  const int n = s.Count();
  const std::vector<YuRay> yu = TraceYu(s, 0, n - 2, 1.0, 0.0);
  s.Surface(n - 1)->SetOrigin(s.Surface(n - 2)->General.Dx - yu.back().y / yu.back().u, 0, 0);
  s.BumpRevision();
  PrepareSystem(s, 0.0, 1, 0);
}

TAberrationCurves Distortion(const TOpticalSystem& s, TAberrationRanges& ranges) {
  TAberrationRequest request;
  request.View = CM_VIEW_DISTORTION;
  request.Wavelength = -1;
  request.RayCount = 100;
  TAberrationCurves curves;
  ComputeAberrationCurves(s, request, ranges, curves);
  return curves;
}

TEST(DistortionCurves, TheSweepSpansEveryBeam) {
  struct Case {
    std::initializer_list<double> fields;
    double from, to;
  } cases[] = {{{0, 5, 10}, -10, 10},  {{5, 10}, 5, 10},     {{10, 5, 7}, 5, 10},
               {{-3, 10}, -10, 10},    {{-8, -2}, -8, -2},   {{2, 2}, 2, 2}};
  for (const Case& c : cases) {
    Mem<double> fields;
    fields.Allocate(static_cast<int>(c.fields.size()), 1);
    std::copy(c.fields.begin(), c.fields.end(), fields.Data());
    double from, to;
    DistortionSweep(fields, from, to);
    EXPECT_EQ(from, c.from) << *c.fields.begin();
    EXPECT_EQ(to, c.to) << *c.fields.begin();
  }
}

TEST(DistortionCurves, OneFieldValueIsRefusedWithTheWarning) {
  auto s = MakeSystem({{0, 0, "", 50}, {10, 100, "1.5", 10}, {10.1, -100, "", 10}, {100, 0, "", 50}});
  Prepare(*s, {3, 3});
  TAberrationRanges ranges;
  const TAberrationCurves c = Distortion(*s, ranges);
  EXPECT_EQ(c.Warning,
            "More than one beam should be set.\nMain menu Settings->Beams->Beams coordinates.");
  EXPECT_EQ(c.Samples, 0);
}

TEST(DistortionCurves, AThinLensAtItsStopIsFreeOfDistortion) {
  auto s = MakeSystem({{0, 0, "", 50}, {10, 100, "1.5", 2}, {10.01, -100, "", 2}, {100, 0, "", 50}});
  Prepare(*s, {0, 1, 2});
  TAberrationRanges ranges;
  const TAberrationCurves c = Distortion(*s, ranges);
  ASSERT_EQ(c.Samples, 100);
  EXPECT_EQ(c.Meridional.XMin, -2.0);
  EXPECT_EQ(c.Meridional.XMax, 2.0);
  for (int i = 0; i < c.Samples; ++i) {
    EXPECT_EQ(c.Meridional.Passed[i], 1);
    EXPECT_LT(std::fabs(c.Meridional.Values[i]), 2e-4) << i;  // per cent
  }
  // A range without values round 0 opens to -1 .. +1.
  EXPECT_LE(ranges.DistorMin, 0.0);
  EXPECT_GE(ranges.DistorMax, 0.0);
}

TEST(DistortionCurves, AStopInFrontOfALensGivesTheBarrelOfItsChiefRays) {
  // The stop 30 mm in front of a positive lens: the chief rays pass the
  // stop's centre at the field angle; the independent exact trace gives the
  // real heights, the paraxial trace with slope tan θ the ideal ones.
  auto s = MakeSystem({{0, 0, "", 50},
                       {10, 0, "", 2},
                       {40, 60, "1.5", 20},
                       {46, -60, "", 20},
                       {100, 0, "", 80}});
  Prepare(*s, {0, 10, 20});
  ASSERT_EQ(s->Info.StopIndex, 1);
  TAberrationRanges ranges;
  const TAberrationCurves c = Distortion(*s, ranges);
  ASSERT_EQ(c.Samples, 100);
  EXPECT_EQ(c.Meridional.XMin, -20.0);
  double worst = 0.0;
  for (int i = 0; i < c.Samples; ++i) {
    const double field = c.Meridional.Abscissa[i];
    const double a = field * std::numbers::pi / 180.0;
    ExactRay r;
    r.x = 10.0;
    r.l = std::cos(a), r.m = std::sin(a);
    r = TraceExact(*s, r, 2, 4);
    ASSERT_TRUE(r.ok);
    const double ideal = TraceYu(*s, 1, 4, 0.0, std::tan(a)).back().y;
    const double relative = (std::fabs(r.y) / std::fabs(ideal) - 1.0) * 100.0;
    EXPECT_NEAR(c.Meridional.Values[i], relative, 1e-9 + 1e-9 * std::fabs(relative)) << field;
    EXPECT_NEAR(c.Sagittal.Values[i], r.y - ideal, kManySteps) << field;
    worst = std::min(worst, relative);
  }
  // Barrel: the real image is smaller than the ideal one, by per cents here.
  EXPECT_LT(worst, -0.5);
  EXPECT_NEAR(ranges.DistorMin, worst, kManySteps);
  EXPECT_EQ(ranges.DistorMax, 0.0);
}

TEST(DistortionCurves, FieldsInMinutesAreShownInMinutes) {
  auto s = MakeSystem({{0, 0, "", 50}, {10, 100, "1.5", 2}, {10.01, -100, "", 2}, {100, 0, "", 50}});
  Prepare(*s, {0, 0.5});
  s->Info.Unit = 1;
  TAberrationRanges ranges;
  const TAberrationCurves c = Distortion(*s, ranges);
  EXPECT_DOUBLE_EQ(c.Meridional.XMin, -30.0);
  EXPECT_DOUBLE_EQ(c.Meridional.XMax, 30.0);
  EXPECT_DOUBLE_EQ(c.Meridional.Abscissa[(c.Samples - 1) * c.Slots], 30.0);
}

}  // namespace
