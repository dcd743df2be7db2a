// Holographic surfaces against the grating equation.

#include <gtest/gtest.h>

#include <cmath>

#include "optics/surface/surface.h"
#include "tests/optics/surface/surface_test_rays.h"
#include "tests/support/tolerances.h"

namespace {

// A plane hologram of phase Φ(h) = −4·(h/Mhxy)² + 0.3·(h/Mhxy)⁴.
void MakeHologram(TSurface& s, int order, double wavelength) {
  MakePlane(s);
  Unbounded(s);
  THOEParameters hoe;
  hoe.Mhxy = 10;
  hoe.Wlh = 0.6328;
  hoe.pD = order;
  ASSERT_EQ(hoe.Vh.Allocate(2, 1), 1);
  hoe.Vh[0] = -4;
  hoe.Vh[1] = 0.3;
  s.SetHOEParameters(&hoe, 0);
  s.General.Glass = "1.5";
  s.SetGlass(wavelength, 20, 760);  // sets the wavelength ratio
}

// Local line density of the hologram along one coordinate: ∂Φ/∂y over the
// recording wavelength (Φ counts recording wavelengths of path).
double Density(double y, double z, double along) {
  const double m = 10, rho2 = (y * y + z * z) / (m * m);
  const double dPhi = (-4 + 2 * 0.3 * rho2) * 2 * along / (m * m);
  return dPhi / 0.6328;
}

}  // namespace

// n2·sin θ2 − n1·sin θ1 = m·λ·ν in each direction across the plane.
TEST(Hologram, PlaneHologramObeysTheGratingEquation) {
  const double wavelength = 0.55;
  for (int order : {1, -1, 2}) {
    TSurface s;
    MakeHologram(s, order, wavelength);
    s.General.NBefore = 1.0;
    ASSERT_DOUBLE_EQ(s.General.NAfter, 1.5);
    for (double y : {-6.0, 2.0, 7.5})
      for (double tilt : {-0.1, 0.0, 0.15}) {
        TCurrentRay ray = RayFrom(-3, y, 1.5, 1, tilt, -0.05);
        const double before[3] = {ray.Dir[0], ray.Dir[1], ray.Dir[2]};
        ASSERT_EQ(s.TraceRay(ray), RayPassed);
        const double hy = ray.Pos[1], hz = ray.Pos[2];
        EXPECT_NEAR(1.5 * ray.Dir[1] - before[1], order * wavelength * Density(hy, hz, hy),
                    kSameArithmetic)
            << order << " " << y << " " << tilt;
        EXPECT_NEAR(1.5 * ray.Dir[2] - before[2], order * wavelength * Density(hy, hz, hz),
                    kSameArithmetic);
        EXPECT_NEAR(ray.Dir[0] * ray.Dir[0] + ray.Dir[1] * ray.Dir[1] + ray.Dir[2] * ray.Dir[2], 1,
                    kShortChain);
      }
  }
}

TEST(Hologram, OrderZeroIsAPlainRefractingSurface) {
  TSurface hologram, plain;
  MakeHologram(hologram, 0, 0.55);
  MakePlane(plain);
  Unbounded(plain);
  plain.General.NAfter = 1.5;
  TCurrentRay a = RayFrom(-3, 4, 1, 1, 0.1, 0.02), b = a;
  ASSERT_EQ(hologram.TraceRay(a), RayPassed);
  ASSERT_EQ(plain.TraceRay(b), RayPassed);
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(a.Dir[i], b.Dir[i]);
  EXPECT_DOUBLE_EQ(a.Step, b.Step);
}

// The first-order power of the hologram, 2·pD·V0/Mhxy²·λ/λh, is what the
// real trace gives close to the axis.
TEST(Hologram, ParaxialPowerMatchesTheRealTraceNearTheAxis) {
  TSurface s;
  MakeHologram(s, 1, 0.55);
  s.General.NAfter = 1.0;  // no refraction: the hologram alone
  const double h = 1e-4;
  TCurrentRay real = RayFrom(-3, h, 0, 1, 0, 0), paraxial = real;
  ASSERT_EQ(s.TraceRay(real), RayPassed);
  ASSERT_EQ(s.TraceParaxial(paraxial, 0), RayPassed);
  const double power = 2 * -4 / 100.0 * (0.55 / 0.6328);
  EXPECT_NEAR(real.Dir[1] / real.Dir[0], power * h, kSameArithmetic);
  EXPECT_NEAR(paraxial.Dir[1] / paraxial.Dir[0], power * h, kFewUlps);
}
