// The point spread function against the diffraction pattern of a perfect
// circular aperture, its normalisation and the Strehl ratio.
#include "optics/system/psf.h"

#include <gtest/gtest.h>

#include <cmath>

#include "optics/system/psf_progress.h"
#include "optics/system/system_analyses.h"
#include "system_builder.h"
#include "tests/support/tolerances.h"

namespace {

constexpr double kWavelength = 0.5;  // µm
constexpr double kFocus = 100.0;     // mm
constexpr double kSemiAperture = 5.0;

// A paraboloid mirror at F/10 with the image plane at its focus: free of
// aberration on the axis.
std::unique_ptr<TOpticalSystem> PerfectMirror(double defocus = 0.0) {
  auto system = MakeSystem({{-50, 0, "", 20},
                            {kFocus, -2 * kFocus, "refl", kSemiAperture, 1.0},
                            {defocus, 0, "", 20}});
  system->Info.Spectrum[0].wavelength = kWavelength;
  system->Info.LambdaW = kWavelength;
  PrepareSystem(*system, kWavelength, 1, 0);
  return system;
}

double Integral(const TOpticalSystem& system) {
  double sum = 0.0;
  for (int i = 0; i < system.PsfReal.Count(); ++i)
    sum += static_cast<double>(system.PsfReal[i]);
  return sum * system.Info.Discrete * system.Info.Discrete;
}

TEST(Psf, PerfectMirrorGivesTheAiryPattern) {
  auto system = PerfectMirror();
  const int n = 256;
  system->Info.Nd = n;
  // Eight nodes per natural spacing: the first dark ring lies about ten
  // nodes from the centre.
  const double natural = system->Info.Discrete;
  system->Info.Discrete = natural / 8.0;
  ASSERT_TRUE(ComputePolychromaticPSF(*system, 0.0, 0.0));
  ASSERT_EQ(system->PsfReal.Nx(), n);

  const float* row = system->PsfReal.Data() + (n / 2) * n;
  float peak = 0.0f;
  int peakAt = -1;
  for (int c = 0; c < n; ++c)
    if (row[c] > peak) peak = row[c], peakAt = c;
  EXPECT_EQ(peakAt, n / 2);
  EXPECT_EQ(GetGridMaximum(system->PsfReal), static_cast<double>(peak));

  int zero = n / 2 + 1;
  while (zero + 1 < n && row[zero + 1] < row[zero]) ++zero;
  const double na = std::sin(std::atan(kSemiAperture / kFocus));
  const double ring = 0.61 * kWavelength * 1e-3 / na;  // first dark ring, mm
  EXPECT_NEAR(zero - n / 2, ring / system->Info.Discrete, kOnePixel);
  EXPECT_LT(row[zero], 1e-3f * peak);

  // Loss-free and unvignetted: the PSF integrates to 1.
  EXPECT_NEAR(Integral(*system), 1.0, 1e-4);
}

TEST(Psf, StrehlRatio) {
  auto perfect = PerfectMirror();
  double strehl = 0.0;
  ComputeStrehlRatio(*perfect, strehl, 32);
  EXPECT_NEAR(strehl, 1.0, 1e-3);
  EXPECT_EQ(perfect->Info.Nd, 64);  // the settings are restored

  // Pure defocus of W = δ·NA²/2 at the rim gives (sin(πW/λ) / (πW/λ))².
  const double defocus = 0.1;
  const double na = kSemiAperture / kFocus;
  const double phase = M_PI * defocus * na * na / 2.0 / (kWavelength * 1e-3);
  auto defocused = PerfectMirror(defocus);
  ComputeStrehlRatio(*defocused, strehl, 32);
  EXPECT_NEAR(strehl, std::pow(std::sin(phase) / phase, 2.0), 5e-3);
}

TEST(Psf, GeometricPsfOfAPerfectSystemIsOneNode) {
  auto system = PerfectMirror();
  system->Info.Difrac = 0;
  system->Info.Nd = 32;
  ASSERT_TRUE(ComputePolychromaticPSF(*system, 0.0, 0.0));
  const int n = system->PsfReal.Nx();
  const double centre = static_cast<double>(system->PsfReal[(n / 2) * n + n / 2]);
  EXPECT_NEAR(centre * system->Info.Discrete * system->Info.Discrete, 1.0, 1e-6);
  EXPECT_NEAR(Integral(*system), 1.0, 1e-6);
}

TEST(Psf, WavelengthsAddByWeight) {
  auto system = PerfectMirror();
  system->Info.MonochromeSystem = 0;
  system->Info.Spectrum.Allocate(2, 1);
  system->Info.Spectrum[0] = TSpectralInfo{0.5, 1.0};
  system->Info.Spectrum[1] = TSpectralInfo{0.6, 1.0};
  system->Info.Nd = 64;
  ASSERT_TRUE(ComputePolychromaticPSF(*system, 0.0, 0.0));
  EXPECT_NEAR(Integral(*system), 2.0, 1e-3);
  EXPECT_EQ(system->Info.LambdaW, kWavelength);
}

TEST(Psf, HologramOrdersAddByTheirEfficiency) {
  // A diffractive lens of focal length 100 on a plane: order 1 focuses on the
  // image plane, orders -1 and 3 are spread far beyond the grid.
  auto system = MakeSystem({{0, 0, "", 20}, {10, 0, "", 5}, {110, 0, "", 20}});
  THOEParameters hoe;
  hoe.Mhxy = 1.0;
  hoe.Wlh = kWavelength;
  hoe.Vh.Allocate(1, 1);
  hoe.Vh[0] = -0.005;
  system->Surface(1)->SetHOEParameters(&hoe, 1);
  system->Info.Spectrum[0].wavelength = kWavelength;
  system->Info.HoeOrderBound = 1;
  system->Info.Nd = 64;
  PrepareSystem(*system, kWavelength, 1, 0);
  ASSERT_NEAR(system->Info.FocalLength, 100.0, 1e-3);
  ASSERT_TRUE(ComputePolychromaticPSF(*system, 0.0, 0.0));
  const double first = std::pow(std::sin(M_PI / 2) / (M_PI / 2), 2.0);
  const double third = std::pow(std::sin(3 * M_PI / 2) / (3 * M_PI / 2), 2.0);
  EXPECT_GE(Integral(*system), first * (1.0 - 1e-4));
  EXPECT_LE(Integral(*system), 2 * first + third);
  EXPECT_EQ(system->Surface(1)->Hoe->pD, 1);  // restored after the side orders
  EXPECT_EQ(system->Info.Difrac, 1);
}

class CancelAtOnce : public TPsfProgress {
 public:
  bool Advance(int, int, const char* text) override {
    lastText = text;
    return false;
  }
  std::string lastText;
};

TEST(Psf, EscapeAtTheFirstStepGivesNoPsf) {
  auto system = PerfectMirror();
  system->PsfReal.Allocate(64, 64);
  system->PsfImag.Allocate(64, 64);
  CancelAtOnce cancel;
  TPsfProgressRun run(&cancel, 64);
  EXPECT_EQ(ComputePSF(*system, 0.0, 0.0, 1, &run), 0);
  EXPECT_EQ(cancel.lastText.rfind("PSF nodes. Times: elapsed- 00:00, estimated- ", 0), 0u);
}

}  // namespace

namespace {

// The Strehl ratio samples its own grid: afterwards the system samples its
// PSFs exactly as before, and its real grid holds the ideal PSF.
TEST(Psf, StrehlRatioLeavesTheSamplingAsItWas) {
  auto system = PerfectMirror(0.05);
  system->Info.Nd = 128;
  system->Info.Discrete = system->Info.Discrete / 4.0;
  PrepareSystem(*system, kWavelength, 1, 0);
  const TOpticalSystemInformation before = system->Info;
  double strehl = 0.0;
  ComputeStrehlRatio(*system, strehl, 32);
  EXPECT_GT(strehl, 0.1);
  EXPECT_LT(strehl, 1.0);
  const TOpticalSystemInformation& after = system->Info;
  EXPECT_EQ(after.Nd, before.Nd);
  EXPECT_EQ(after.NdPower, before.NdPower);
  EXPECT_EQ(after.Difrac, before.Difrac);
  EXPECT_EQ(after.IdealPupil, before.IdealPupil);
  EXPECT_EQ(after.Discrete, before.Discrete);
  EXPECT_EQ(after.PupilNodeStep, before.PupilNodeStep);
  EXPECT_EQ(after.LambdaW, before.LambdaW);
  ASSERT_EQ(system->PsfReal.Nx(), 32);
  ASSERT_EQ(system->PsfReal.Ny(), 32);
  // The ideal PSF peaks at the centre node.
  const float centre = system->PsfReal[16 * 32 + 16];
  EXPECT_EQ(static_cast<double>(centre), GetGridMaximum(system->PsfReal));
}

}  // namespace
