// The mirror and single-surface elements: glass, indices, tilt and outline
// at every normal angle, grazing ones included.

#include "editor/single_surface_element.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "editor/angle_units.h"
#include "optics/image/system_image.h"
#include "tests/support/tolerances.h"

namespace {

TEST(SingleSurfaceElement, OutlineSpansTheBeamAtEveryAngle) {
  const struct {
    double degrees, stretch;  // DextY / h
  } cases[] = {{0, 1}, {60, 2}, {-60, 2}, {45, std::sqrt(2.0)}, {89.9, 100}, {90, 100}, {180, 1}};
  for (bool mirror : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << (mirror ? "mirror " : "surface ") << c.degrees);
      TSystemImage element;
      const TSurface templateSurface(12.0, 3.0, 0.0);
      BuildSingleSurfaceElement(element, templateSurface, 0.0, c.degrees * kDegree, 5.0, mirror);
      ASSERT_EQ(element.Count(), 1);
      const TGeneralParameters& g = element.Surface(0)->General;
      EXPECT_DOUBLE_EQ(g.DextX, 5.0);
      EXPECT_NEAR(g.DextY, 5.0 * c.stretch, 1e-9 * c.stretch);
      EXPECT_EQ(g.TypeAspher, ShapePlane);
      EXPECT_NEAR(g.AlfaZ, c.degrees * kDegree, kFewUlps);
      EXPECT_EQ(element.Surface(0)->GetOrigin().x, 0.0);
      EXPECT_EQ(element.Surface(0)->GetOrigin().y, 0.0);
      EXPECT_EQ(g.IsMirror(), mirror);
      EXPECT_EQ(g.NAfter, mirror ? -1.0 : 1.0);
    }
  }
}

TEST(SingleSurfaceElement, RadiusGivesTheShape) {
  TSystemImage element;
  const TSurface templateSurface(0.0, 0.0, 0.0);
  BuildSingleSurfaceElement(element, templateSurface, -40.0, 0.0, 5.0, true);
  EXPECT_EQ(element.Surface(0)->General.TypeAspher, ShapeSphere);
  EXPECT_EQ(element.Surface(0)->General.R, -40.0);
  EXPECT_TRUE(element.Surface(0)->General.IsMirror());
}

TEST(AngleUnits, MinutesAreSixtiethsOfDegrees) {
  EXPECT_STREQ(kAngleUnits[0].name, "grad");
  EXPECT_STREQ(kAngleUnits[1].name, "min");
  EXPECT_DOUBLE_EQ(1 * kAngleUnits[0].radiansPerUnit / kAngleUnits[1].radiansPerUnit, 60);
}

}  // namespace
