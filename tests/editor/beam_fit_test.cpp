// The fit of a new element to its beam: apertures and positions from rays
// traced by the core, checked against straight-line geometry written here.

#include "editor/beam_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "optics/image/system_image.h"
#include "optics/system/surface_placement.h"
#include "tests/optics/image/test_systems.h"
#include "tests/support/tolerances.h"

namespace {

// A ray from (x, y) aimed at the point (tx, ty).
TBeamRay Aimed(double x, double y, double tx, double ty) {
  const double l = std::hypot(tx - x, ty - y);
  return {{x, y, 0}, {(tx - x) / l, (ty - y) / l, 0}};
}

TInsertedElementInfo Beam(TBeamRay chief, TBeamRay a, TBeamRay b, int symmetry, int align) {
  TInsertedElementInfo info;
  info.Rays[0] = chief;
  info.Rays[1] = a;
  info.Rays[2] = b;
  info.Symmetry = symmetry;
  info.AlignElement = align;
  return info;
}

class BeamFit : public ImageTest {
 protected:
  // Plane surfaces in air at the given axial positions, half-size 50.
  void Planes(std::initializer_list<double> xs) {
    std::vector<SurfaceRow> rows;
    for (double x : xs) rows.push_back({x, "1", 50.0});
    BuildSystem(element_, rows);
  }
  TSystemImage element_;
};

TEST_F(BeamFit, ParallelBeamSetsTheAperturesFromItsWidth) {
  const struct {
    int symmetry;
    int fitMode;
    double width;    // beam width on every surface
    double middleY;  // where the surfaces end up unless only apertures are fitted
  } cases[] = {
      {0, kFitAperturesOnly, 3.0, 0.0},
      {1, kFitAperturesOnly, 4.0, 0.0},  // the ray at -1 mirrors the ray at +2
      {0, 1, 3.0, 0.5},
      {1, 3, 4.0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "symmetry " << c.symmetry << " mode " << c.fitMode);
    Planes({0.0, 5.0});
    const TInsertedElementInfo info = Beam({{-10, 0, 0}, {1, 0, 0}}, {{-10, 2, 0}, {1, 0, 0}},
                                           {{-10, -1, 0}, {1, 0, 0}}, c.symmetry, 0);
    double dBeam = 0;
    ASSERT_EQ(FitToBeam(element_, info, c.fitMode, &dBeam), 1);
    EXPECT_NEAR(dBeam, c.width, kSameArithmetic);
    const double x[] = {0.0, 5.0};
    for (int i = 0; i < 2; ++i) {
      EXPECT_NEAR(element_.Surface(i)->General.DextY, c.width * 1.001 / 2, kSameArithmetic);
      EXPECT_NEAR(element_.Surface(i)->GetOrigin().x, x[i], kSameArithmetic);
      EXPECT_NEAR(element_.Surface(i)->GetOrigin().y, c.middleY, kSameArithmetic);
    }
  }
}

TEST_F(BeamFit, ConvergingBeamNarrowsSurfaceBySurface) {
  Planes({0.0, 4.0});
  // Marginal rays from heights ±3 at x = -10 to a focus at x = 10.
  const TInsertedElementInfo info =
      Beam(Aimed(-10, 0, 10, 0), Aimed(-10, 3, 10, 0), Aimed(-10, -3, 10, 0), 0, 0);
  double dBeam = 0;
  ASSERT_EQ(FitToBeam(element_, info, kFitAperturesOnly, &dBeam), 1);
  // Height at x: 3 (10 - x) / 20.
  EXPECT_NEAR(dBeam, 2 * 1.5, kSameArithmetic);
  EXPECT_NEAR(element_.Surface(0)->General.DextY, 1.5 * 1.001, kSameArithmetic);
  EXPECT_NEAR(element_.Surface(1)->General.DextY, 0.9 * 1.001, kSameArithmetic);
}

TEST_F(BeamFit, AlignedElementTakesTheRaysFromTheChiefRaysPoint) {
  const TInsertedElementInfo info = Beam({{-10, 3, 0}, {1, 0, 0}}, {{-10, 5, 0}, {1, 0, 0}},
                                         {{-10, 1.5, 0}, {1, 0, 0}}, 0, 1);
  const TCurrentRay ray = GetBeamRay(info, 1);
  EXPECT_EQ(ray.Pos[0], 0.0);
  EXPECT_EQ(ray.Pos[1], 2.0);
  EXPECT_EQ(GetBeamRay(info, 0).Pos[1], 0.0);
  Planes({5.0});
  double dBeam = 0;
  ASSERT_EQ(FitToBeam(element_, info, 0, &dBeam), 1);
  EXPECT_NEAR(dBeam, 3.5, kSameArithmetic);
  EXPECT_NEAR(element_.Surface(0)->GetOrigin().y, 0.25, kSameArithmetic);  // (2 - 1.5) / 2
}

TEST_F(BeamFit, RayThatMissesChangesNothing) {
  const struct {
    const char* what;
    double radius0;       // of the first surface
    double tilt1;         // of the second, radians about z
  } cases[] = {
      // A sphere of radius 1: a marginal ray at height 5 never meets it.
      {"small sphere", 1.0, 0.0},
      // A plane along the beam is met, if at all, at an astronomical height.
      {"plane along the beam", 0.0, std::numbers::pi / 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    element_.Clear();
    BuildSystem(element_, {{0.0, "1", 0.9, c.radius0}, {3.0, "1", 7.0}});
    if (c.tilt1 != 0.0)
      SetSurfaceOrientation(element_, 1, 0, element_.Surface(1)->GetOrigin(),
                            DPOINT3{0.0, 0.0, c.tilt1}, 1);
    TInsertedElementInfo info = Beam({{-10, 0, 0}, {1, 0, 0}}, {{-10, 0.5, 0}, {1, 0, 0}},
                                     {{-10, -0.5, 0}, {1, 0, 0}}, 0, 0);
    if (c.radius0 != 0.0) info.Rays[1].point.y = 5, info.Rays[2].point.y = -5;
    info.BeamDiameter = 1.0;
    const DPOINT3 origin1 = element_.Surface(1)->GetOrigin();
    double dBeam = 42;
    EXPECT_EQ(FitToBeam(element_, info, 0, &dBeam), 0);
    EXPECT_EQ(dBeam, 42);
    EXPECT_EQ(element_.Surface(0)->General.DextY, 0.9);
    EXPECT_EQ(element_.Surface(1)->General.DextY, 7.0);
    EXPECT_EQ(element_.Surface(1)->GetOrigin().x, origin1.x);
    EXPECT_EQ(element_.Surface(1)->GetOrigin().y, origin1.y);
  }
}

}  // namespace
