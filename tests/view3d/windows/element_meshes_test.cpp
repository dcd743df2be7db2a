#include "view3d/windows/element_meshes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/controls/message_box.h"
#include "platform/win/message_beep.h"
#include "tests/support/tolerances.h"
#include "tests/view3d/windows/pictures.h"
#include "ui/pictures/o_palette.h"
#include "view3d/windows/palette_3d.h"
#include "view3d/windows/software_rasteriser.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr COLORREF kBackground = RGB(0, 0, 90);

struct Picture {
  TDrv3D d{96, 96};
  Picture() {
    CreatePalette3D();
    d.SetPalette(Palette3D);
    d.Clear(kBackground);
    d.Lock();
  }
  int Painted() const {
    int n = 0;
    for (int y = 0; y < d.Height(); ++y)
      for (int x = 0; x < d.Width(); ++x) {
        const RGBTRIPLE p = d.GetPixelColor(x, y);
        n += RGB(p.rgbtRed, p.rgbtGreen, p.rgbtBlue) != kBackground;
      }
    return n;
  }
  // Pixels whose colour is grey (the mirror scheme) and yellowish.
  void Hues(int& grey, int& yellow) const {
    grey = yellow = 0;
    for (int y = 0; y < d.Height(); ++y)
      for (int x = 0; x < d.Width(); ++x) {
        const RGBTRIPLE p = d.GetPixelColor(x, y);
        if (p.rgbtRed == p.rgbtGreen && p.rgbtGreen == p.rgbtBlue && p.rgbtRed > 100) ++grey;
        if (p.rgbtRed == p.rgbtGreen && p.rgbtBlue + 60 < p.rgbtRed) ++yellow;
      }
  }
};

struct Answers {
  std::string texts;
  Answers() {
    SetMessageBoxAnswerer([this](const MessageBoxRequest& r) {
      texts += r.text;
      return IDOK;
    });
  }
  ~Answers() { SetMessageBoxAnswerer({}); }
};

TLensFace Face(double R, double D, int type = 0) {
  TLensFace f;
  f.R = R;
  f.D = D;
  f.Type = type;
  return f;
}

TEST(ElementMeshes, FaceRimOfASphereAndItsLimits) {
  double t, sag;
  ASSERT_TRUE(FaceRim(20, 0, 20, t, sag));
  EXPECT_NEAR(t, std::asin(0.5), kFewUlps);
  EXPECT_NEAR(sag, 20 - std::sqrt(300.0), kSameArithmetic);
  EXPECT_FALSE(FaceRim(10, 0, 21, t, sag));
  EXPECT_FALSE(FaceRim(0, 0, 0, t, sag));
  // A conic face's points lie on rho² = 2 R z − (1 − K²) z².
  for (double tt : {0.1, 0.4, 0.7}) {
    double rho, z;
    FacePoint(30, 0.6, tt, rho, z);
    EXPECT_NEAR(rho * rho, 2 * 30 * z - (1 - 0.36) * z * z, kManySteps) << tt;
  }
}

TEST(ElementMeshes, InvalidLensIsReportedAndNotDrawn) {
  Answers answers;
  Picture p;
  const int beeps = MessageBeepCount();
  EXPECT_EQ(PaintLens(&p.d, Face(10, 30), Face(-10, 10), 3, 4), 0);
  EXPECT_EQ(PaintLens(&p.d, Face(0, 0), Face(-10, 10), 3, 4), 0);  // no radius, no diameter
  EXPECT_EQ(MessageBeepCount(), beeps + 2);
  EXPECT_EQ(answers.texts, "Incorrect element parameters.Incorrect element parameters.");
  EXPECT_EQ(p.Painted(), 0);
}

TEST(ElementMeshes, SectionsOpenTheSolid) {
  Picture closed, open;
  ASSERT_EQ(PaintLens(&closed.d, Face(80, 50), Face(-80, 50), 10, 4), 1);
  ASSERT_EQ(PaintLens(&open.d, Face(80, 50), Face(-80, 50), 10, 4, TMeshSection{0, kPi / 2}), 1);
  EXPECT_GT(closed.Painted(), 300);
  EXPECT_NE(DifferentPixels(ToRaster(closed.d), ToRaster(open.d)), 0);
  Picture flat;  // R1 = 0: a sphere a thousand diameters in radius
  EXPECT_EQ(PaintLens(&flat.d, Face(0, 50), Face(-80, 50), 10, 4), 1);
  EXPECT_GT(flat.Painted(), 300);
}

// The section travels with each painting: a lens painted after another one
// of another section is what it is alone.
TEST(ElementMeshes, EachPaintingHasItsOwnSection) {
  Picture first, other, again;
  const TMeshSection quarter{0, kPi / 2}, half{-kPi / 2, kPi / 2};
  ASSERT_EQ(PaintLens(&first.d, Face(80, 50), Face(-80, 50), 10, 4, quarter), 1);
  ASSERT_EQ(PaintLens(&other.d, Face(80, 50), Face(-80, 50), 10, 4, half), 1);
  ASSERT_EQ(PaintLens(&again.d, Face(80, 50), Face(-80, 50), 10, 4, quarter), 1);
  EXPECT_NE(DifferentPixels(ToRaster(first.d), ToRaster(other.d)), 0);
  EXPECT_EQ(DifferentPixels(ToRaster(first.d), ToRaster(again.d)), 0);
}

TEST(ElementMeshes, FaceTypesChooseTheirSchemes) {
  int grey, yellow;
  Picture mirrors;
  PaintLens(&mirrors.d, Face(60, 50, 1), Face(60, 50, 1), 4, 4);
  mirrors.Hues(grey, yellow);
  EXPECT_GT(grey, 200);  // two reflecting faces stay grey
  Picture opposite;
  TLensFace back = Face(60, 50, 1);
  PaintLens(&opposite.d, Face(60, 50, 0), back, 4, 4);
  int greyOpposite, yellowOpposite;
  opposite.Hues(greyOpposite, yellowOpposite);
  EXPECT_LT(greyOpposite, grey / 4);  // the mirror face opposite a refracting one turns yellow
  EXPECT_GT(yellowOpposite, yellow);
}

TEST(ElementMeshes, RectangularElementAndPrismDraw) {
  Answers answers;
  Picture plate, prism;
  TRectFace f;
  f.R = 0;
  f.W = 50;
  f.H = 30;
  EXPECT_EQ(PaintBaseRectElement(&plate.d, f, f, 6, 3), 1);
  EXPECT_GT(plate.Painted(), 500);
  TRectFace bad = f;
  bad.R = 10;  // the rectangle does not fit on the sphere
  EXPECT_EQ(PaintBaseRectElement(&plate.d, bad, f, 6, 3), 0);
  EXPECT_EQ(answers.texts, "BaseRectElement");
  const int flags[3] = {0, 0, 0};
  PaintPrism(&prism.d, 30, 30, 40, kPi / 2, flags);
  EXPECT_GT(prism.Painted(), 500);
}

double sphereRadius = 25;
void Sphere(double u, double v, double* x, double* y, double* z) {
  const double theta = u * kPi, phi = v * 2 * kPi;
  *x = sphereRadius * std::sin(theta) * std::cos(phi);
  *y = sphereRadius * std::sin(theta) * std::sin(phi);
  *z = sphereRadius * std::cos(theta);
}

TEST(ElementMeshes, SphereMeshMatchesItsGoldenPicture) {
  CreatePalette3D();
  TDrv3D d(64, 64);
  d.SetPalette(Palette3D);
  d.Clear(kBackground);
  d.Lock();
  d.DrawSurface(Sphere, 16, 32, SelectPalette3DScheme(1));
  d.Unlock();
  ASSERT_TRUE(SavePng(d, "sphere_64.png"));
  const Raster golden = ReadPng(std::string(RUV_FIXTURES) + "/view3d/sphere_64.png");
  ASSERT_EQ(golden.width, 64);
  EXPECT_EQ(DifferentPixels(ToRaster(d), golden), 0);
}

}  // namespace
