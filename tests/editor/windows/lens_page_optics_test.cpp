// The lens page's optics against the thick-lens formula written out here,
// and the lens it builds traced through the optical core.

#include "editor/windows/lens_page_optics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "optics/system/first_order.h"
#include "optics/system/system_preparation.h"
#include "tests/optics/image/test_systems.h"
#include "tests/support/tolerances.h"

namespace {

// Power of a thick lens in air: (n-1)(1/R1 - 1/R2) + (n-1)^2 d / (n R1 R2),
// a radius of 0 being a plane.
double ThickLensFocus(double n, double R1, double R2, double d) {
  const double c1 = R1 == 0 ? 0 : 1 / R1, c2 = R2 == 0 ? 0 : 1 / R2;
  return 1 / ((n - 1) * (c1 - c2) + (n - 1) * (n - 1) * d * c1 * c2 / n);
}

// (c2 + c1)/(c2 - c1) written with the radii: 1 makes the front plane.
double ShapeFactor(double R1, double R2) { return (R1 + R2) / (R1 - R2); }

void ExpectFocus(const TLensOptics& lens, double f) {
  EXPECT_FALSE(lens.focusUnreachable);
  EXPECT_NEAR(ThickLensFocus(lens.n, lens.R1, lens.R2, lens.d), f, std::fabs(f) * 1e-12)
      << "R1 " << lens.R1 << " R2 " << lens.R2 << " d " << lens.d;
  EXPECT_DOUBLE_EQ(TLensOptics::ComputeFocus(lens.n, lens.R1, lens.R2, lens.d),
                   ThickLensFocus(lens.n, lens.R1, lens.R2, lens.d));
}

TLensOptics Biconvex(double f, double d) {
  TLensOptics lens;
  lens.SetIndex(1.5);
  lens.SetFocus(f);  // from no power: the symmetric lens
  lens.SetThickness(d);
  return lens;
}

TEST(LensOptics, TypedFocusGivesTheSymmetricThinLens) {
  const TLensOptics lens = Biconvex(100, 0);
  EXPECT_DOUBLE_EQ(lens.R1, 100);
  EXPECT_DOUBLE_EQ(lens.R2, -100);
  EXPECT_EQ(lens.B, 0);
  ExpectFocus(lens, 100);
}

TEST(LensOptics, EveryChangeKeepsTheFocalLength) {
  const struct {
    const char* what;
    double f, d;  // starting symmetric lens
    void (*change)(TLensOptics&);
    double expectedF;
  } cases[] = {
      {"R1 at d=0", 100, 0, [](TLensOptics& l) { l.SetR1(60); }, 100},
      {"R1 thick", 100, 8, [](TLensOptics& l) { l.SetR1(60); }, 100},
      {"R2 thick", 100, 8, [](TLensOptics& l) { l.SetR2(-300); }, 100},
      {"negative lens, R2", -80, 3, [](TLensOptics& l) { l.SetR2(200); }, -80},
      {"thickness", 100, 0, [](TLensOptics& l) { l.SetThickness(12); }, 100},
      {"thickness twice", 50, 5, [](TLensOptics& l) { l.SetThickness(9); }, 50},
      {"focus scaled, thin", 100, 0, [](TLensOptics& l) { l.SetFocus(250); }, 250},
      {"focus scaled, thick", 100, 10, [](TLensOptics& l) { l.SetFocus(250); }, 250},
      {"bending -0.5", 100, 0, [](TLensOptics& l) { l.SetBending(-0.5); }, 100},
      {"bending 3, thick", 100, 6, [](TLensOptics& l) { l.SetBending(3); }, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TLensOptics lens = Biconvex(c.f, c.d);
    ExpectFocus(lens, c.f);
    c.change(lens);
    ExpectFocus(lens, c.expectedF);
    EXPECT_NEAR(lens.B, ShapeFactor(lens.R1, lens.R2), kSameArithmetic);
  }
}

TEST(LensOptics, ThicknessKeepsTheRatioOfTheRadii) {
  TLensOptics lens = Biconvex(100, 0);
  lens.SetR1(40);
  const double ratio = lens.R2 / lens.R1;
  lens.SetThickness(7);
  EXPECT_NEAR(lens.R2 / lens.R1, ratio, kSameArithmetic);
  ExpectFocus(lens, 100);
}

TEST(LensOptics, BendingOfOneMakesAFacePlane) {
  const struct {
    double bending;
    bool frontPlane;
  } cases[] = {{1, true}, {-1, false}};
  for (const auto& c : cases) {
    for (double d : {0.0, 5.0}) {
      SCOPED_TRACE(testing::Message() << "B " << c.bending << " d " << d);
      TLensOptics lens = Biconvex(100, d);
      ASSERT_EQ(lens.SetBending(c.bending), 1);
      EXPECT_EQ(c.frontPlane ? lens.R1 : lens.R2, 0.0);
      // A plano lens has f = R/(n-1) whatever its thickness.
      const double curved = c.frontPlane ? -lens.R2 : lens.R1;
      EXPECT_NEAR(curved / 0.5, 100, kManySteps);
    }
  }
}

TEST(LensOptics, SliderEndsAndPositions) {
  EXPECT_EQ(TLensOptics::BendingAtSlider(0, 0, 200), -50);
  EXPECT_EQ(TLensOptics::BendingAtSlider(200, 0, 200), 50);
  EXPECT_EQ(TLensOptics::BendingAtSlider(101, 0, 200), 0.5);
  for (int pos = 0; pos <= 200; ++pos)
    EXPECT_EQ(TLensOptics::SliderPosition(TLensOptics::BendingAtSlider(pos, 0, 200), 0, 200), pos);
  EXPECT_EQ(TLensOptics::SliderPosition(-0.25, 0, 200), 99);  // half away from zero
}

TEST(LensOptics, UnreachableChangesLeaveTheRadiiSound) {
  // Equal radii at zero thickness have no power to keep.
  TLensOptics lens;
  lens.n = 1.5;
  lens.R1 = lens.R2 = 50;
  lens.d = 5;
  lens.f = TLensOptics::ComputeFocus(1.5, 50, 50, 5);
  const double r1 = lens.R1, r2 = lens.R2;
  EXPECT_EQ(lens.SetThickness(0), 0);
  EXPECT_TRUE(lens.focusUnreachable);
  EXPECT_EQ(lens.R1, r1);
  EXPECT_EQ(lens.R2, r2);
  EXPECT_TRUE(std::isfinite(lens.R1) && std::isfinite(lens.R2));

  // A lens too thick for its power: the quadratic has no root.
  TLensOptics thick = Biconvex(10, 0);
  EXPECT_EQ(thick.SetThickness(400), 0);
  EXPECT_TRUE(thick.focusUnreachable);
  EXPECT_DOUBLE_EQ(thick.R1, 10 * 0.5 * 2);

  // A plane plate cannot be bent.
  TLensOptics plate;
  plate.SetIndex(1.5);
  EXPECT_EQ(plate.SetBending(2), 0);
  EXPECT_EQ(plate.R1, 0);
}

// The page's own thickness leaves an edge of a tenth of the diameter where
// the faces end (here the rim of a beam of semi-height 5, edge 1), at the
// same focal length; a lens without power is a plate of that thickness.
TEST(LensOptics, OwnThicknessLeavesAnEdgeAtTheRim) {
  constexpr double h = 5.0, edge = 1.0;
  const auto sag = [](double R, double y) {
    return R == 0 ? 0 : R - (R > 0 ? 1 : -1) * std::sqrt(R * R - y * y);
  };
  const struct {
    double f, B;
    double tolerance;  // of the edge: a few passes settle it
  } cases[] = {{0, 0, 0}, {100, 0, 1e-9}, {25, 0, 1e-6}, {40, 0.6, 1e-6}, {-30, 0, 0}, {60, -3, 1e-9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "f " << c.f << " B " << c.B);
    TLensOptics lens;
    lens.SetIndex(1.5);
    if (c.f != 0) {
      lens.SetFocus(c.f);
      if (c.B != 0) lens.SetBending(c.B);
    }
    lens.FitThicknessToRim(h);
    const double gap = lens.d + sag(lens.R2, h) - sag(lens.R1, h);
    // Faces that part towards the rim keep the edge at the centre instead.
    EXPECT_NEAR(std::min(gap, lens.d), edge, c.tolerance);
    EXPECT_GE(gap, edge - c.tolerance);
    if (c.f != 0) ExpectFocus(lens, c.f);
  }
}

TEST(LensOptics, AirKeepsBothRadii) {
  TLensOptics lens = Biconvex(100, 0);
  lens.SetR1(70);
  const double r1 = lens.R1, r2 = lens.R2;
  lens.SetIndex(1.0);
  EXPECT_EQ(lens.R1, r1);
  EXPECT_EQ(lens.R2, r2);
  EXPECT_EQ(lens.f, 0);  // no power
}

// The lens built by the page, inserted after the object of a system and
// traced by the core's first-order step.
class InsertedLens : public ImageTest {};

TEST_F(InsertedLens, HasTheAskedFocalLength) {
  const struct {
    double f, d, bending;
    double tolerance;
  } cases[] = {
      {100, 0, 0, 1e-9}, {100, 0, -0.7, 1e-9}, {-60, 0, 0.4, 1e-9},
      {100, 6, 0, 1e-9}, {80, 10, 2, 1e-9},    {-150, 4, -1, 1e-9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "f " << c.f << " d " << c.d << " B " << c.bending);
    TLensOptics lens = Biconvex(c.f, c.d);
    if (c.bending != 0) {
      ASSERT_EQ(lens.SetBending(c.bending), 1);
    }

    TSystemImage system;
    BuildSystem(system, {{0.0, "1", 10.0}, {10.0, "1"}, {300.0, "1", 40.0}});
    system.Info.ObjectFinite = 0;
    system.Info.ImageFinite = 1;
    TSystemImage element;
    BuildLensElement(element, *system.Surface(1), lens, "1.5", 10.0);
    ASSERT_EQ(element.Count(), 2);
    EXPECT_EQ(element.Surface(1)->GetOrigin().x, c.d);
    // The placeholder surface goes; the lens comes in its place.
    system.DeleteSurface(1);
    system.InsertElement(&element, 0, 10.0, 0.0, 0);
    ASSERT_EQ(system.Count(), 4);
    system.Info.RealRayCharacteristics = 0;
    PrepareSystem(system, 0.0, 1, 0);
    system.BumpRevision();
    ASSERT_EQ(UpdateCharacteristics(system, 0.0, 0.0), 1);
    const double expected = ThickLensFocus(1.5, lens.R1, lens.R2, c.d);
    EXPECT_NEAR(system.Info.FocalLength, expected, std::fabs(expected) * c.tolerance);
    EXPECT_NEAR(system.Info.FocalLength, c.f, std::fabs(c.f) * c.tolerance);
  }
}

TEST(LensElement, AperturesStayInsideSmallSpheres) {
  TLensOptics lens;
  lens.n = 1.5;
  lens.R1 = 8;
  lens.R2 = -30;
  lens.d = 2;
  TSystemImage element;
  TSurface templateSurface(5.0, 1.0, 0.0);
  BuildLensElement(element, templateSurface, lens, "1.5", 10.0);
  ASSERT_EQ(element.Count(), 2);
  EXPECT_DOUBLE_EQ(element.Surface(0)->General.DextY, 0.9 * 8);
  EXPECT_DOUBLE_EQ(element.Surface(1)->General.DextY, 10.0);
  EXPECT_EQ(element.Surface(0)->GetOrigin().x, 0.0);
  EXPECT_EQ(element.Surface(0)->GetOrigin().y, 0.0);
  EXPECT_EQ(std::atof(element.Surface(0)->General.Glass.c_str()), 1.5);
  EXPECT_EQ(element.Surface(0)->General.NAfter, 1.5);
  EXPECT_EQ(std::atof(element.Surface(1)->General.Glass.c_str()), 1.0);
}

}  // namespace
