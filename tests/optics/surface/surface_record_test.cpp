// The surface record: shape setters, copies, holographic data and the glass
// text.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/surface/pipe_surface.h"
#include "optics/surface/surface.h"
#include "tests/support/tolerances.h"

TEST(SurfaceRecord, DefaultsAreAnUntiltedSphereBetweenIndicesOne) {
  TSurface s(1, 2, 3);
  EXPECT_EQ(s.GetType(), ShapeSphere);
  EXPECT_EQ(s.General.NAfter, 1.0);
  EXPECT_EQ(s.General.NBefore, 1.0);
  EXPECT_EQ(s.Tilted, 0);
  EXPECT_EQ(s.NumericShape, 0);
  EXPECT_NE(s.EditData, nullptr);
  EXPECT_EQ(s.EditData->EditorFlag, 1);
  const DPOINT3 o = s.GetOrigin();
  EXPECT_EQ(o.x, 1);
  EXPECT_EQ(o.z, 3);
  EXPECT_FALSE(s.General.IsMirror());
  s.General.Glass = "ReFl";
  EXPECT_TRUE(s.General.IsMirror());
}

TEST(SurfaceRecord, SetAsphericByType) {
  struct Case {
    int type;
    double c[3];
    int n;
    int result;
    double r;
    int numeric, count;
  };
  const Case cases[] = {
      {ShapeAsphereType1, {4.0}, 1, 1, -2.0, 1, 1},
      {ShapeAsphereType2, {0.0}, 1, 1, 0.0, 1, 1},
      {ShapeAsphereType2, {0.05}, 1, 1, 10.0, 1, 1},
      {ShapeAsphereStandard, {0.02, -1}, 2, 1, 50.0, 1, 2},
      {ShapeConic, {30, 0.5}, 2, 1, 30.0, 0, 0},
      {ShapeTorus, {30, 70, 9}, 3, 1, 30.0, 1, 3},
      {ShapePlane, {}, 0, 1, 0.0, 0, 0},
      {9, {1, 2}, 2, 1, 0.0, 0, 0},
  };
  for (const Case& c : cases) {
    TSurface s;
    EXPECT_EQ(s.SetAspheric(c.type, c.c, c.n), c.result) << c.type;
    EXPECT_EQ(s.GetType(), c.type);
    EXPECT_DOUBLE_EQ(s.General.R, c.r) << c.type;
    EXPECT_EQ(s.NumericShape, c.numeric) << c.type;
    EXPECT_EQ(s.GetAsphericCoefficients(nullptr), c.count) << c.type;
  }
}

TEST(SurfaceRecord, SetAsphericRefusesMissingCoefficients) {
  TSurface s;
  s.SetRadius(12);
  const double c[1] = {5};
  EXPECT_EQ(s.SetAspheric(ShapeSphere, c, 0), 0);
  EXPECT_EQ(s.SetAspheric(ShapeSphere, nullptr, 1), 0);
  EXPECT_EQ(s.General.R, 12);
  EXPECT_EQ(s.GetType(), ShapeSphere);
}

TEST(SurfaceRecord, SetRadiusKeepsTheRadiusCoefficient) {
  TSurface s;
  const double c[2] = {0.1, 1e-4};
  s.SetAspheric(ShapeAsphereType2, c, 2);
  s.SetRadius(0);
  EXPECT_EQ(s.AsCoef[0], 0);
  EXPECT_EQ(s.GetCurvature(), 0);
  s.SetRadius(20);
  EXPECT_DOUBLE_EQ(s.AsCoef[0], 1.0 / 40);
  EXPECT_DOUBLE_EQ(s.GetCurvature(), 0.05);
  EXPECT_EQ(s.AsCoef[1], 1e-4);
}

TEST(SurfaceRecord, GeneralParametersMoveAsABlockButCurvStays) {
  TSurface s;
  s.SetRadius(10);
  TGeneralParameters p = s.GetGeneralParameters();
  EXPECT_DOUBLE_EQ(p.Curv, 0.1);
  p.R = 40;
  p.Curv = 7;
  p.AlfaZ = 0.3;
  p.Glass = "BK7_SCHOTT";
  s.SetGeneralParameters(&p);
  EXPECT_EQ(s.General.R, 40);
  EXPECT_DOUBLE_EQ(s.General.Curv, 0.1);
  EXPECT_EQ(s.Tilted, 1);
  EXPECT_EQ(s.General.Glass, "BK7_SCHOTT");
  s.SetGeneralParameters(nullptr);
  EXPECT_EQ(s.General.R, 40);
  p.AlfaZ = 0;
  s.SetGeneralParameters(&p);
  EXPECT_EQ(s.Tilted, 0);
}

TEST(SurfaceRecord, HologramParametersCountLeadingNonZeroCoefficients) {
  TSurface s;
  EXPECT_EQ(s.GetHOEParameters(nullptr), 0);
  THOEParameters hoe;
  hoe.Mhxy = 5;
  hoe.pD = 2;
  ASSERT_EQ(hoe.Vh.Allocate(3, 1), 1);
  hoe.Vh[0] = 1;
  hoe.Vh[1] = 2;
  hoe.Vh[2] = 0;
  s.SetHOEParameters(&hoe, 0);
  THOEParameters out;
  EXPECT_EQ(s.GetHOEParameters(&out), 2);
  EXPECT_EQ(out.Mhxy, 5);
  EXPECT_EQ(out.pD, 2);
  EXPECT_EQ(out.Vh.Nx(), 3);
  s.SetHOEParameters(&hoe, 1);
  EXPECT_EQ(s.Hoe->Vh.Nx(), 1);
  hoe.Vh[0] = 0;
  s.SetHOEParameters(&hoe, 0);
  EXPECT_EQ(s.GetHOEParameters(nullptr), 0);  // although it has a hologram
  EXPECT_NE(s.Hoe, nullptr);
  // Φ = ρ²·(0 + 2·ρ² + 0·ρ⁴), and ρ = 1 at h = Mhxy.
  EXPECT_DOUBLE_EQ(s.Hoe->PhaseAt(5), 2);
}

TEST(SurfaceRecord, AssignmentCopiesTheOpticsButNotTheEditorsRecordOrTube) {
  TSurface src, dst;
  src.SetRadius(25);
  src.SetAngles(0.1, 0, 0);
  src.General.Glass = "F2_SCHOTT";
  THOEParameters hoe;
  dst.SetHOEParameters(&hoe, 0);
  dst.SetAngles(0, 0.2, 0);
  dst.SetRadius(5);
  dst.Pipe = new TPipeSurface;
  TEditSurfaceData* record = dst.EditData;
  dst = src;
  EXPECT_EQ(dst.General.R, 25);
  EXPECT_DOUBLE_EQ(dst.General.Curv, 0.2);  // the target's own
  EXPECT_EQ(dst.Hoe, nullptr);
  EXPECT_EQ(dst.Tilted, 1);
  EXPECT_EQ(dst.Rotation.data[4], src.Rotation.data[4]);
  EXPECT_EQ(dst.EditData, record);
  EXPECT_NE(dst.Pipe, nullptr);

  TSurface flat;
  dst = flat;
  EXPECT_EQ(dst.Tilted, 0);
}

TEST(SurfaceRecord, CloneOfATiltedSurfaceHasItsRotationAndNoTube) {
  TSurface src;
  src.SetRadius(30);
  src.SetAngles(0.2, 0.1, -0.3);
  src.Pipe = new TPipeSurface;
  ASSERT_EQ(src.RasterZones.Allocate(2, 1), 1);
  TSurface* copy = TSurface::Clone(src);
  EXPECT_EQ(copy->Pipe, nullptr);
  EXPECT_EQ(copy->Tilted, 1);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(copy->Rotation.data[i], src.Rotation.data[i]);
  EXPECT_EQ(copy->RasterZones.Nx(), 2);
  EXPECT_EQ(copy->General.Curv, 0);
  EXPECT_NE(copy->EditData, src.EditData);
  delete copy;
}

TEST(SurfaceRecord, GlassTextWithoutCatalog) {
  struct Case {
    const char* glass;
    double before;  // NAfter before the call
    double index;
    int found;
  };
  const Case cases[] = {
      {"", 1.0, 1.0, 0},    {"1.5", 1.0, 1.5, 1}, {"1.5", -1.0, -1.5, 1},  {"0.5", 1.0, 1.0, 0},
      {"abc", 1.0, 1.0, 0}, {"12", 1.0, 1.0, 0},  {"refl", -1.0, -1.0, 1}, {"REFL", 1.0, 1.0, 1},
      // The ends of the range are indices; what is not a number is none.
      {"1", 1.0, 1.0, 1},   {"10", 1.0, 10.0, 1}, {"10.01", 1.0, 1.0, 0},  {"nan", 1.0, 1.0, 0},
      {"-nan", -1.0, -1.0, 0}, {"inf", 1.0, 1.0, 0},
  };
  for (const Case& c : cases) {
    TSurface s;
    s.General.Glass = c.glass;
    s.General.NAfter = c.before;
    EXPECT_EQ(s.SetGlass(0.55, 20, 760), c.found) << c.glass;
    EXPECT_DOUBLE_EQ(s.General.NAfter, c.index) << c.glass;
  }
}

TEST(SurfaceRecord, GlassSetsTheHologramsWavelengthRatio) {
  TSurface s;
  THOEParameters hoe;
  hoe.Wlh = 0.5;
  s.SetHOEParameters(&hoe, 0);
  s.General.Glass = "1.6";
  s.SetGlass(0.6, 20, 760);
  EXPECT_DOUBLE_EQ(s.Hoe->WaveFactor, 1.2);
}

// A catalog glass through the program's catalog object.
class CatalogGlass : public ::testing::Test {
 protected:
  void SetUp() override { SetProgramGlassCatalog(&catalog); }
  void TearDown() override { SetProgramGlassCatalog(nullptr); }
  TGlassCatalog catalog{(std::string(RUV_FIXTURES) + "/surface/cglass").c_str(), "private"};
};

TEST_F(CatalogGlass, IndexComesFromTheCatalogWithTheSignOfTheMedium) {
  TSurface s;
  s.General.Glass = "CROWN_private";
  EXPECT_EQ(s.SetGlass(0.5, 20, 760), 1);
  EXPECT_NEAR(s.General.NAfter, 1.52, kSameArithmetic);
  s.General.NAfter = -1;
  EXPECT_EQ(s.SetGlass(0.5, 20, 760), 1);
  EXPECT_NEAR(s.General.NAfter, -1.52, kSameArithmetic);
}

TEST_F(CatalogGlass, MissingGlassOrCatalogGivesIndexOne) {
  TSurface s;
  for (const char* glass : {"FLINT_private", "CROWN_nosuchcatalog"}) {
    s.General.Glass = glass;
    s.General.NAfter = 1.7;
    EXPECT_EQ(s.SetGlass(0.5, 20, 760), 0) << glass;
    EXPECT_EQ(s.General.NAfter, 1.0) << glass;
  }
  SetProgramGlassCatalog(nullptr);  // no catalog object at all
  s.General.Glass = "CROWN_private";
  EXPECT_EQ(s.SetGlass(0.5, 20, 760), 0);
}

TEST_F(CatalogGlass, GlassWithoutAnyIndexCountsAsMissing) {
  TSurface s;
  s.General.Glass = "EMPTY_private";
  EXPECT_EQ(s.SetGlass(0.5, 20, 760), 0);
  EXPECT_EQ(s.General.NAfter, 1.0);
}

TEST(SurfaceRecord, PhaseWithoutCoefficientsOrScaleIsZero) {
  THOEParameters hoe;
  EXPECT_EQ(hoe.PhaseAt(3), 0);
  ASSERT_EQ(hoe.Vh.Allocate(1, 1), 1);
  hoe.Vh[0] = 2;
  EXPECT_EQ(hoe.PhaseAt(3), 0);  // Mhxy still 0
  hoe.Mhxy = 3;
  EXPECT_DOUBLE_EQ(hoe.PhaseAt(3), 2);
}
