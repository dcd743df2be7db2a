// Energy measures: the zone of the energy page and the concentration curve,
// against sums and the Airy pattern's encircled energy.
#include "synthesis/energy_concentration.h"
#include "synthesis/zone_energy.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/system/report_sink.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/tolerances.h"

namespace {

// Airy intensity (2 J1(x) / x)^2 on an n x n grid, ring spacing in cells.
Mem<float> Airy(int n, double firstZeroCells) {
  Mem<float> m;
  m.Allocate(n, n);
  const double scale = 3.8317059702 / firstZeroCells;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      const double x = std::hypot(r - n / 2, c - n / 2) * scale;
      const double v = x == 0.0 ? 1.0 : 2.0 * std::cyl_bessel_j(1.0, x) / x;
      m[r * n + c] = static_cast<float>(v * v);
    }
  return m;
}

TEST(ZoneEnergy, WholeImageHoldsAllItsEnergy) {
  Mem<float> image = Airy(64, 6.0);
  image[5] = -3.0f;  // negative cells count nowhere
  for (int shape : {0}) {
    TEnergyZone zone{shape, 64 * 0.01, 64 * 0.01, 0.0, 0.0, 0};
    EXPECT_NEAR(MeasureZone(image, 0.01, zone, -1.0).energyInZone, 100.0, kManySteps);
  }
  TEnergyZone outside{0, 0.1, 0.1, 10.0, 0.0, 0};
  const TZoneEnergy none = MeasureZone(image, 0.01, outside, -1.0);
  EXPECT_EQ(none.energyInZone, 0.0);
  EXPECT_EQ(none.nonUniformity, 0.0);
}

TEST(ZoneEnergy, NonUniformityOfAStep) {
  Mem<float> image;
  image.Allocate(16, 16);
  for (int i = 0; i < 256; ++i) image[i] = (i % 16) < 8 ? 1.0f : 3.0f;
  TEnergyZone zone{0, 16.0, 16.0, 0.0, 0.0, 0};
  const TZoneEnergy e = MeasureZone(image, 1.0, zone, -1.0);
  EXPECT_NEAR(e.nonUniformity, (3.0 - 1.0) / (3.0 + 1.0) * 100.0, kManySteps);
  // Too small a zone to smooth: smoothing is dropped.
  TEnergyZone tiny{0, 1.0, 1.0, 0.0, 0.0, 1};
  EXPECT_TRUE(MeasureZone(image, 1.0, tiny, 0.0).smoothingDropped);
}

TEST(EnergyConcentration, AiryPatternHolds838PercentAtItsFirstDarkRing) {
  // The square of the first dark ring's disc area (side sqrt(pi) r) holds
  // what the disc does, 83.8 % of the whole pattern, whose energy is
  // 4 pi / scale^2 in cells; the curve's fractions are of the grid's energy.
  const int n = 512;
  const double ring = 16.0;
  const Mem<float> airy = Airy(n, ring);
  Mem<float> table;
  const DPOINT3 peak = EnergyConcentration(airy, table);
  EXPECT_EQ(peak.x, n / 2);
  EXPECT_EQ(peak.y, n / 2);
  Mem<DPOINT3> curve;
  EnergyConcentrationCurve(table, peak, curve);
  ASSERT_EQ(curve.Nx(), n / 2);
  double grid = 0.0;
  for (int i = 0; i < n * n; ++i) grid += static_cast<double>(airy[i]);
  const double scale = 3.8317059702 / ring;
  const double whole = 4.0 * M_PI / (scale * scale);
  const int k = static_cast<int>(std::lround(std::sqrt(M_PI) * ring / 2.0));
  EXPECT_NEAR(curve[k].z * grid / whole, 0.838, 0.005);
  // The square for half-size k covers rows and columns c-k+1 .. c+k.
  double square = 0.0;
  for (int r = n / 2 - k + 1; r <= n / 2 + k; ++r)
    for (int c = n / 2 - k + 1; c <= n / 2 + k; ++c) square += static_cast<double>(airy[r * n + c]);
  EXPECT_NEAR(curve[k].z, square / grid, 1e-4);
  for (int i = 1; i < curve.Nx(); ++i) EXPECT_GE(curve[i].z, curve[i - 1].z);
}

TEST(EnergyConcentration, EdgeCases) {
  Mem<float> zeros;
  zeros.Allocate(4, 4);
  Mem<float> table;
  const DPOINT3 p = EnergyConcentration(zeros, table);
  EXPECT_EQ(p.z, 0.0);
  Mem<DPOINT3> curve;
  curve.Allocate(1, 1);
  curve[0].z = 7.0;
  HeadlessReportSink().Clear();
  EnergyConcentrationCurve(table, p, curve);
  EXPECT_EQ(curve[0].z, 7.0);
  EXPECT_EQ(HeadlessReportSink().Texts(TReport::Kind::Warning),
            std::vector<std::string>{"Not enough information"});

  Mem<float> twice;
  twice.Allocate(3, 3);
  twice[4] = 2.0f;
  twice[7] = 2.0f;
  const DPOINT3 first = EnergyConcentration(twice, table);
  EXPECT_EQ(first.x, 1);
  EXPECT_EQ(first.y, 1);
  EnergyConcentrationCurve(table, first, curve);
  EXPECT_EQ(curve.Nx(), 1);  // N = 3 gives point 0 only
}

TEST(TotalImage, OneLayerIsTheLayerAndPairsFollowTheTrapezoid) {
  ScratchDirectory dir;
  const int n = 2;
  auto layer = [&](const char* name, float lambda, float weight, float value) {
    TFileData d;
    d.name = dir / name;
    d.wavelength = lambda;
    d.weight = weight;
    Mem<float> m;
    m.Allocate(n, n);
    for (int i = 0; i < n * n; ++i) m[i] = value;
    d.Write(m);
    return d;
  };
  Mem<TFileData> one;
  one.Append(layer("a.img", 0.55f, 0.3f, 5.0f));
  Mem<float> total;
  ASSERT_EQ(TotalImage(one, n, total), 1);
  EXPECT_FLOAT_EQ(total[0], 5.0f);

  Mem<TFileData> three;
  three.Append(layer("c.img", 0.7f, 1.0f, 3.0f));
  three.Append(layer("a.img", 0.5f, 1.0f, 1.0f));
  three.Append(layer("b.img", 0.6f, 2.0f, 2.0f));
  ASSERT_EQ(TotalImage(three, n, total), 1);
  // h = 0.05 for both pairs: (1*1 + 2*2) + (2*2 + 3*1) over (1+2) + (2+1).
  EXPECT_NEAR(total[0], (5.0 + 7.0) / 6.0, kFloatRounding);
  EXPECT_EQ(three[0].wavelength, 0.7f);  // the caller's order stays

  Mem<TFileData> same;
  same.Append(layer("a.img", 0.5f, 1.0f, 1.0f));
  same.Append(layer("b.img", 0.5f, 3.0f, 5.0f));
  ASSERT_EQ(TotalImage(same, n, total), 1);
  EXPECT_FLOAT_EQ(total[0], 4.0f);
}

}  // namespace
