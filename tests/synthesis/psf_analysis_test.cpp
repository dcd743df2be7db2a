// The MTF of a perfect mirror against the diffraction-limited MTF of a
// circular pupil, and its energy concentration.
#include "synthesis/psf_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "optics/system/psf.h"
#include "tests/optics/system/example_systems.h"

#include "stage_fixtures.h"

namespace {

// (2 / pi) (acos s - s sqrt(1 - s^2)), s = frequency / cut-off.
double DiffractionLimitedMtf(double s) {
  if (s >= 1.0) return 0.0;
  return 2.0 / M_PI * (std::acos(s) - s * std::sqrt(1.0 - s * s));
}

TEST(PsfAnalysis, PerfectMirrorHasTheDiffractionLimitedMtf) {
  auto mirror = PerfectMirror();
  TPsfSampling sampling = TPsfSampling::Of(*mirror);
  sampling.Nd = 128;
  // Four nodes per natural spacing: the cut-off frequency lies inside the
  // grid's Nyquist frequency, the pupil spans a quarter of the grid.
  sampling.Discrete /= 4.0;
  TPsfAnalysis a;
  ASSERT_EQ(AnalysePSF(*mirror, sampling, 0.0, 0.0, a), 1);
  ASSERT_EQ(a.psf.Nx(), 128);
  ASSERT_EQ(a.mtfY.size(), 65u);
  EXPECT_DOUBLE_EQ(a.mtfY[0], 1.0);
  const double na = std::sin(std::atan(kMirrorSemiAperture / kMirrorFocus));
  const double cutoff = 2.0 * na / (kMirrorWavelength * 1e-3);  // cycles per mm
  const double step = a.FrequencyStep();
  int compared = 0;
  for (std::size_t k = 1; k < a.mtfY.size(); ++k) {
    const double s = k * step / cutoff;
    if (s > 0.9) break;
    EXPECT_NEAR(a.mtfY[k], DiffractionLimitedMtf(s), 0.03) << "s " << s;
    EXPECT_NEAR(a.mtfX[k], a.mtfY[k], 0.01);
    ++compared;
  }
  EXPECT_GT(compared, 3);
  // The concentration curve starts at the peak and rises to nearly all.
  ASSERT_GT(a.concentration.Nx(), 2);
  EXPECT_GT(a.concentration[a.concentration.Nx() - 1].z, 0.95);
  EXPECT_EQ(a.peak.x, 64);
}

// The window's sampling reaches the PSF without passing through the system:
// the PSF is the one of a copy of the system that holds those values, bit
// for bit, and the system keeps its own. Both methods, on a glass system
// with three wavelengths off the axis.
using PsfAnalysisOfExamples = ExampleSystems;

TEST_F(PsfAnalysisOfExamples, TheSettingsGiveThePsfOfACopyThatHoldsThem) {
  TOpticalSystem system;
  Open(system, "achromatic_doublet");
  const TOpticalSystemInformation stored = system.Info;
  const double field = system.Info.AlfaM[system.Info.AlfaM.Count() - 1];
  for (int difrac : {1, 0}) {
    TPsfSampling sampling = TPsfSampling::Of(system);
    sampling.Nd = stored.Nd == 32 ? 64 : 32;
    sampling.Difrac = difrac;
    sampling.Discrete = stored.Discrete * (difrac ? 0.75 : 3.0);
    TPsfAnalysis a;
    ASSERT_EQ(AnalysePSF(system, sampling, field, 0.0, a), 1) << difrac;

    TOpticalSystem copy(system);
    copy.Info.Nd = sampling.Nd;
    copy.Info.Difrac = difrac;
    copy.Info.Discrete = sampling.Discrete;
    ASSERT_TRUE(ComputePolychromaticPSF(copy, field, 0.0)) << difrac;
    ASSERT_EQ(a.psf.Nx(), sampling.Nd);
    ASSERT_EQ(copy.PsfReal.Nx(), sampling.Nd);
    EXPECT_EQ(
        std::memcmp(a.psf.Data(), copy.PsfReal.Data(), sizeof(float) * sampling.Nd * sampling.Nd),
        0)
        << difrac;
    EXPECT_EQ(a.discrete, copy.Info.Discrete);
  }
  EXPECT_EQ(system.Info.Nd, stored.Nd);
  EXPECT_EQ(system.Info.Discrete, stored.Discrete);
  EXPECT_EQ(system.Info.Difrac, stored.Difrac);
}

}  // namespace
