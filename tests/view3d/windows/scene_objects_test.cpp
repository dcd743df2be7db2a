#include "view3d/windows/scene_objects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/controls/message_box.h"
#include "platform/win/message_beep.h"
#include "tests/support/tolerances.h"

namespace {

// The sag of a conic of vertex radius R and eccentricity e at radial
// distance rho, from rho² = 2 R z − (1 − e²) z².
double ConicSag(double R, double rho, double e) {
  const double k = 1 - e * e;
  if (std::fabs(k) < 1e-12) return rho * rho / (2 * R);
  return (R - std::copysign(1.0, R) * std::sqrt(R * R - k * rho * rho)) / k;
}

struct Answers {
  std::string texts;
  Answers() {
    SetMessageBoxAnswerer([this](const MessageBoxRequest& r) {
      texts += r.caption + ": " + r.text + "\n";
      return IDOK;
    });
  }
  ~Answers() { SetMessageBoxAnswerer({}); }
};

TEST(SceneObjects, EdgeSagIsTheConicsSagAtTheRim) {
  const struct {
    double R, D, K;
  } cases[] = {{-10, 10, 0}, {20, 10, 0.5}, {20, 10, 0.9}, {-15, 12, 0.3}, {30, 20, 1.0}, {50, 30, 0}};
  for (const auto& c : cases) {
    double sag = 0;
    ASSERT_TRUE(EdgeSag(c.R, c.D, c.K, sag));
    EXPECT_NEAR(sag, ConicSag(c.R, c.D / 2, c.K), kSameArithmetic)
        << c.R << " " << c.D << " " << c.K;
  }
  double sag;
  EXPECT_NEAR((EdgeSag(-10, 10, 0, sag), sag), -1.3397459621556, kSameArithmetic);
  EXPECT_FALSE(EdgeSag(-10, 30, 0, sag));  // the rim lies beyond the sphere
  EXPECT_FALSE(EdgeSag(0, 0, 0, sag));     // no radius and no diameter
}

TEST(SceneObjects, LensBoxAndRefusal) {
  Answers answers;
  TScene3D scene;
  scene.SetObjectPlacement(DPOINT3{0.1, 0.2, 0.3}, DPOINT3{4, 5, 6});
  const double p[3] = {0, 0, 0};
  const int beeps = MessageBeepCount();
  EXPECT_EQ(scene.AddLens(-10, 30, p, 0, 20, 30, p, 0, 5, 0, 0), -1);
  EXPECT_EQ(MessageBeepCount(), beeps + 1);
  EXPECT_EQ(answers.texts, "3D Viewer: Incorrect element parameters.\n");
  EXPECT_TRUE(scene.objects.empty());

  ASSERT_EQ(scene.AddLens(-10, 10, p, 0, -30, 12, p, 0, 4, 0, 0), 0);
  const SceneObject& o = scene.objects[0];
  EXPECT_EQ(ObjectKind(o), OBJ3D_LENS);
  EXPECT_FLOAT_EQ(o[kBoxMin + 2], static_cast<float>(ConicSag(-10, 5, 0)));
  EXPECT_FLOAT_EQ(o[kBoxMax + 2], 4.0f);  // R2 < 0: the box ends at the thickness
  EXPECT_FLOAT_EQ(o[kBoxMin], -6.0f);     // half the larger diameter
  EXPECT_FLOAT_EQ(o[kShift + 1], 5.0f);
  EXPECT_FLOAT_EQ(o[kAngles + 2], 0.3f);
  ASSERT_EQ(scene.AddLens(25, 10, p, 0, 15, 10, p, 0, 3, 0, 0), 1);
  EXPECT_FLOAT_EQ(scene.objects[1][kBoxMin + 2], 0.0f);
  EXPECT_FLOAT_EQ(scene.objects[1][kBoxMax + 2], static_cast<float>(3 + ConicSag(15, 5, 0)));
}

TEST(SceneObjects, PrismBoxOfARightIsoscelesSection) {
  TScene3D scene;
  const int flags[3] = {0, 0, 0};
  ASSERT_EQ(scene.AddPrism(1, 1, 2, 3.14159265358979323846 / 2, flags), 0);
  const SceneObject& o = scene.objects[0];
  const float h = static_cast<float>(std::sqrt(2.0) / 2);  // c = √2
  EXPECT_FLOAT_EQ(o[kBoxMin], -1.0f);
  EXPECT_FLOAT_EQ(o[kBoxMin + 1], -h);
  EXPECT_FLOAT_EQ(o[kBoxMax + 1], h);
  EXPECT_FLOAT_EQ(o[kBoxMax + 2], h);
  EXPECT_FLOAT_EQ(o[kParameters], 1.0f);
}

TEST(SceneObjects, PrismOfEqualSidesAndNoAngleStaysFinite) {
  TScene3D scene;
  const int flags[3] = {0, 0, 0};
  ASSERT_EQ(scene.AddPrism(1, 1, 2, 0, flags), 0);  // c = 0: no section at all
  for (float v : scene.objects[0]) EXPECT_TRUE(std::isfinite(v));
  EXPECT_EQ(scene.objects[0][kBoxMax + 2], 0.0f);
}

TEST(SceneObjects, InvalidRectangularElementIsRefusedOnce) {
  Answers answers;
  TScene3D scene;
  const double p[4] = {0, 0, 0, 0};
  EXPECT_EQ(scene.AddRectElement(3, 8, 6, p, 0, 3, 8, 6, p, 0, 1), -1);  // diagonal 10 > 2 R
  EXPECT_EQ(scene.AddRectElement(0, 0, 0, p, 0, 0, 0, 0, p, 0, 1), -1);  // flat with no diagonal
  EXPECT_EQ(answers.texts, "PaintBaseRectElement: BaseRectElement\nPaintBaseRectElement: BaseRectElement\n");
  ASSERT_EQ(scene.AddRectElement(40, 8, 6, p, 0, -40, 8, 6, p, 0, 2), 0);
  EXPECT_FLOAT_EQ(scene.objects[0][kBoxMax], 5.0f);  // half the diagonal
}

TEST(SceneObjects, NameTableGrowsWithTheScene) {
  TScene3D scene;
  const int flags[3] = {0, 0, 0};
  for (int i = 0; i < 25; ++i) scene.AddPrism(1, 1, 1, 1, flags);
  scene.CoverNames();
  ASSERT_EQ(scene.names.size(), 25u);
  scene.names[3].sectionEnd = 90;
  for (int i = 0; i < 5; ++i) scene.AddPrism(1, 1, 1, 1, flags);
  scene.CoverNames();
  ASSERT_EQ(scene.names.size(), 30u);
  EXPECT_STREQ(scene.names[3].name, "Object  3");
  EXPECT_STREQ(scene.names[29].name, "Object 29");
  EXPECT_EQ(scene.names[3].sectionEnd, 90);
}

TEST(SceneObjects, RayPolylineLayout) {
  TScene3D scene;
  scene.AddRay({{1, 2, 3}, {4, 5, 6}}, 12);
  const RayPolyline& r = scene.rays[0];
  ASSERT_EQ(r.size(), 8u);
  EXPECT_EQ(r[0], 2.0f);
  EXPECT_EQ(r[1], 12.0f);
  EXPECT_EQ(r[7], 6.0f);
}

}  // namespace
