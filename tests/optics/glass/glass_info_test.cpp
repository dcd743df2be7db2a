#include <gtest/gtest.h>

#include <cmath>

#include "optics/glass/base_glass_info.h"
#include "optics/glass/private_glass_info.h"
#include "tests/support/tolerances.h"

namespace {

constexpr double kD = 0.5875618, kF = 0.4861327, kC = 0.6562725;

TBaseRecord Sellmeier() {  // N-BK7
  TBaseRecord r;
  r.FormulaType = 2;
  r.LambdaMin = 0.31;
  r.LambdaMax = 2.5;
  const double c[] = {1.03961212, 0.00600069867, 0.231792344, 0.0200179144, 1.01046945, 103.560653};
  for (int i = 0; i < 6; ++i) r.C[i] = c[i];
  return r;
}

TBaseRecord Polynomial() {
  TBaseRecord r;
  r.FormulaType = 0;
  r.LambdaMin = 0.4;
  r.LambdaMax = 1.0;
  r.Pole = 0.03;
  for (int i = 0; i < 10; ++i) r.C[i] = (i == 0 ? 1.5 : 0.001 * (i + 1));
  return r;
}

TEST(BaseGlassInfo, DispersionFormulas) {
  TBaseGlassInfo sellmeier(Sellmeier());
  EXPECT_NEAR(sellmeier.GetIndex(kD), 1.5168, 1e-6);

  TBaseRecord power;
  power.FormulaType = 1;
  power.LambdaMin = 0.3;
  power.LambdaMax = 2.0;
  const double a[] = {2.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
  for (int i = 0; i < 10; ++i) power.C[i] = a[i];
  double s = a[0] + a[1] * 0.25;  // at 0.5 µm, L = 0.25
  for (int i = 2; i < 10; ++i) s += a[i] / std::pow(0.25, i - 1);
  EXPECT_NEAR(TBaseGlassInfo(power).GetIndex(0.5), std::sqrt(s), 1e-12 * std::sqrt(s));

  // At lambda min x = -1 and y = +1; at lambda max x = +1 and y = -1.
  TBaseGlassInfo poly(Polynomial());
  const TBaseRecord record = Polynomial();
  const double* c = record.C;
  EXPECT_NEAR(poly.GetIndex(0.4),
              c[0] - c[2] + c[4] - c[6] + c[8] + c[1] + c[3] + c[5] + c[7] + c[9], kSameArithmetic);
  EXPECT_NEAR(poly.GetIndex(1.0),
              c[0] + c[2] + c[4] + c[6] + c[8] - c[1] + c[3] - c[5] + c[7] - c[9], kSameArithmetic);
}

TEST(BaseGlassInfo, WavelengthUnitsAndRange) {
  TBaseGlassInfo glass(Sellmeier());
  const double n = glass.GetIndex(0.6);
  EXPECT_EQ(glass.GetIndex(0.0006), n);  // millimetres
  EXPECT_EQ(glass.GetIndex(600.0), n);   // nanometres
  EXPECT_EQ(glass.GetIndex(100.0), 0.0);
  EXPECT_GT(glass.GetIndex(0.31), 1.5);  // both ends belong to the range
  EXPECT_GT(glass.GetIndex(2.5), 1.4);

  double lambda[] = {0.5, 3.0, 0.6};
  double out[] = {-1.0, -1.0, -1.0};
  EXPECT_EQ(glass.GetIndices(3, lambda, out), -2);
  EXPECT_EQ(out[1], -1.0);  // the wavelength outside is left alone, the loop goes on
  EXPECT_EQ(out[2], n);
  EXPECT_EQ(glass.GetIndexInAir(3.0, 20.0, 760.0), -0.0);
}

TEST(BaseGlassInfo, NonPositiveSquareStopsAtOnce) {
  TBaseRecord r;
  r.FormulaType = 1;
  r.LambdaMin = 0.3;
  r.LambdaMax = 2.0;
  r.C[0] = 2.0;
  r.C[1] = -1.0;  // n² = 2 - L: no index beyond 1.414 µm
  TBaseGlassInfo glass(r);
  double lambda[] = {0.5, 1.5, 0.6};
  double out[] = {0.0, -1.0, -1.0};
  EXPECT_EQ(glass.GetIndices(3, lambda, out), -2);
  EXPECT_NEAR(out[0], std::sqrt(1.75), kFewUlps);
  EXPECT_EQ(out[2], -1.0);  // not computed
}

TEST(BaseGlassInfo, UnknownFormulaGivesNothing) {
  TBaseRecord r = Sellmeier();
  r.FormulaType = 7;
  TBaseGlassInfo glass(r);
  double lambda = 0.5, out = -1.0;
  EXPECT_EQ(glass.GetIndices(1, &lambda, &out), 0);
  EXPECT_EQ(out, -1.0);
  EXPECT_EQ(glass.GetIndex(0.5), 0.0);
}

TEST(BaseGlassInfo, IndexInAirAtTemperatureAndPressure) {
  TBaseRecord r = Sellmeier();
  r.DnDTA = 16.0F;
  r.DnDTB = 2.0F;
  r.DnDTC = 0.5F;
  r.ExpansionA = 71.0F;
  r.ExpansionB = 0.1F;
  TBaseGlassInfo glass(r);
  const double n = glass.GetIndex(kD);
  EXPECT_NEAR(glass.GetIndexInAir(kD, 20.0, 760.0), n, kShortChain);

  // Thinner air raises the relative index; heat adds dn/dT.
  const double na = AirIndex(kD, 20.0, 380.0), nref = AirIndex(kD, 20.0, 760.0);
  EXPECT_NEAR(glass.GetIndexInAir(kD, 20.0, 380.0), n * nref / na, kShortChain);
  const double g = 16.0 + kD * 2.0 + 30.0 * 0.5;
  EXPECT_NEAR(glass.GetIndexInAir(kD, 50.0, 760.0),
              (n * nref + 30.0 * 1e-7 * g) / AirIndex(kD, 50.0, 760.0), kShortChain);
  EXPECT_DOUBLE_EQ(glass.GetDnDT(50.0, kD * 1000.0), g);
  EXPECT_DOUBLE_EQ(glass.GetMeanDnDT(20.0, 40.0, kD), 16.0 + kD * 2.0 + 5.0);
  EXPECT_DOUBLE_EQ(glass.GetExpansionCoef(30.0), 71.0 + 10.0 * static_cast<double>(0.1F));
  EXPECT_DOUBLE_EQ(glass.GetMeanExpansionCoef(10.0, 30.0), 71.0);

  double lambda[] = {kD, 3.0};
  double out[2];
  EXPECT_EQ(glass.GetIndicesInAir(2, lambda, 20.0, 760.0, out), -2);
}

TEST(BaseGlassInfo, WithoutThermalDataTheCatalogueIndexStands) {
  TBaseGlassInfo glass(Sellmeier());
  const double n = glass.GetIndex(kD);
  double out = 0.0, lambda = kD;
  EXPECT_EQ(glass.GetIndicesInAir(1, &lambda, 60.0, 500.0, &out), -5);
  EXPECT_EQ(out, -n);
  EXPECT_EQ(glass.GetIndexInAir(kD, 60.0, 500.0), n);
}

TEST(GlassInfo, AbbeNumberAndPartialDispersion) {
  TBaseGlassInfo glass(Sellmeier());
  const double lambda[] = {kD, kF, kC};
  double nu = -1.0, p = -1.0;
  glass.GetAbbeNumber(3, lambda, &nu, &p);
  EXPECT_NEAR(nu, 64.17, 0.01);
  const double nd = glass.GetIndex(kD), nf = glass.GetIndex(kF), nc = glass.GetIndex(kC);
  EXPECT_DOUBLE_EQ(p, (nf - nd) / (nf - nc));

  glass.GetAbbeNumber(2, lambda, &nu, &p);
  EXPECT_EQ(nu, 0.0);
  EXPECT_EQ(p, 0.0);
  const double same[] = {kD, 0.6, 0.6};
  glass.GetAbbeNumber(3, same, &nu, &p);
  EXPECT_EQ(nu, 0.0);
  EXPECT_EQ(glass.GetTransmittance(0, 0, 0.5), 0.0);
}

TPrivateRecord Table(std::initializer_list<std::pair<double, double>> points, int mode = 0) {
  TPrivateRecord r;
  r.Mode = static_cast<std::int16_t>(mode);
  for (const auto& [lambda, n] : points) {
    r.Lambda[r.N] = lambda;
    r.Index[r.N++] = n;
  }
  return r;
}

TEST(PrivateGlassInfo, InterpolationBySize) {
  TPrivateGlassInfo one(Table({{0.55, 1.5}}));
  EXPECT_EQ(one.GetIndex(0.3), 1.5);
  EXPECT_EQ(one.GetIndex(2.0), 1.5);
  EXPECT_EQ(one.GetLambdaMin(), 0.55);
  EXPECT_EQ(one.GetLambdaMax(), 0.55);

  TPrivateGlassInfo two(Table({{0.6, 1.51}, {0.5, 1.52}}));
  EXPECT_NEAR(two.GetIndex(0.7), 1.50, kSameArithmetic);  // extrapolates the line
  EXPECT_NEAR(two.GetIndex(0.55), 1.515, kSameArithmetic);
  EXPECT_EQ(two.GetLambdaMin(), 0.5);

  TPrivateGlassInfo flat(Table({{0.4, 1.5}, {0.5, 1.5}, {0.6, 1.5}}));
  EXPECT_EQ(flat.GetIndex(0.47), 1.5);

  // Three points lie on n = A + B/(lambda - C): A = 1.4, B = 0.02, C = 0.1.
  auto curve = [](double l) { return 1.4 + 0.02 / (l - 0.1); };
  TPrivateGlassInfo three(Table({{0.4, curve(0.4)}, {0.5, curve(0.5)}, {0.7, curve(0.7)}}));
  EXPECT_NEAR(three.GetIndex(0.6), curve(0.6), kSameArithmetic);
  EXPECT_NEAR(three.GetIndex(1.0), curve(1.0), kSameArithmetic);

  TPrivateGlassInfo duplicated(Table({{0.5, 1.50}, {0.5, 1.60}, {0.6, 1.40}}));
  EXPECT_EQ(duplicated.GetIndex(0.5), 1.50);
  EXPECT_NEAR(duplicated.GetIndex(0.55), 1.45, kSameArithmetic);

  TPrivateGlassInfo empty(Table({}));
  EXPECT_EQ(empty.GetIndex(0.5), 0.0);
}

TEST(PrivateGlassInfo, FourOrMorePoints) {
  TBaseGlassInfo bk7(Sellmeier());
  auto sample = [&bk7](int mode) {
    TPrivateRecord r;
    r.Mode = static_cast<std::int16_t>(mode);
    for (double l : {0.40, 0.45, 0.50, 0.55, 0.60, 0.65, 0.70, 0.80}) {
      r.Lambda[r.N] = l;
      r.Index[r.N++] = bk7.GetIndex(l);
    }
    return r;
  };
  for (int mode : {0, 1}) {
    TPrivateGlassInfo glass(sample(mode));
    EXPECT_EQ(glass.GetIndex(0.55), bk7.GetIndex(0.55)) << mode;  // tabulated points stand
    EXPECT_NEAR(glass.GetIndex(0.575), bk7.GetIndex(0.575), kInterpolatedIndex) << mode;
    EXPECT_NEAR(glass.GetIndex(0.75), bk7.GetIndex(0.75), kInterpolatedIndex) << mode;
  }
  // The spline goes on as a straight line past its ends.
  TPrivateGlassInfo spline(sample(1));
  const double n80 = spline.GetIndex(0.8), n90 = spline.GetIndex(0.9), n100 = spline.GetIndex(1.0);
  EXPECT_NEAR(n100 - n90, n90 - n80, kSameArithmetic);
  EXPECT_LT(n100, n80);
}

TEST(PrivateGlassInfo, TextGlassesIgnoreTemperatureAndPressure) {
  TPrivateGlassInfo glass(Table({{0.5, 1.52}, {0.6, 1.51}}));
  EXPECT_EQ(glass.GetIndexInAir(0.55, 80.0, 300.0), glass.GetIndex(0.55));
  EXPECT_EQ(glass.GetDnDT(40.0, 0.5), 0.0);
  EXPECT_EQ(glass.GetExpansionCoef(40.0), 0.0);
}

TEST(PrivateGlassInfo, DensityFromTheTableOrEstimated) {
  TPrivateRecord r = Table({{0.5893, 1.5168}});
  EXPECT_NEAR(TPrivateGlassInfo(r).GetDensity(), 2.60, 0.01);
  r.Density = 2.51;
  EXPECT_EQ(TPrivateGlassInfo(r).GetDensity(), 2.51);
  EXPECT_EQ(TPrivateGlassInfo(Table({})).GetDensity(), 0.0);
}

}  // namespace
