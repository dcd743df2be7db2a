// The sampling advice: which case speaks, with what proposal, and what the
// check leaves in the system on Yes, No and without a question.
#include "synthesis/discrete_sampling_check.h"

#include <gtest/gtest.h>

#include "platform/system/report_sink.h"
#include "stage_fixtures.h"

namespace {

struct AdviceCase {
  int difrac, suitable;
  double D, R;
  const char* starts;  // empty: no advice
  double proposal;
};

TEST(DiscreteSampling, AdviceSpeaksExactlyInItsCases) {
  const AdviceCase cases[] = {
      {1, 1, 2.0, 1.0, "Parameter Discrete=2 is too large.", 0.5},
      {1, 1, 0.0, 1.0, "Maximum value is - 1\n", 0.5},
      {1, 1, 0.05, 1.0, "Parameter Discrete=0.05 is too small.", 0.5},
      {1, 1, 0.5, 1.0, "", 0.0},   // R/10 < D <= R
      {1, 1, 0.1, 1.0, "", 0.0},   // R / D exactly 10
      {1, 0, 0.5, 1.0, "Diffraction method is not correct", 1.0},
      {0, 1, 0.5, 1.0, "This system allow a diffractional method", 1.0},
      {0, 0, 2.0, 1.0, "Parameter Discrete=2 is too big for optimal filling.", 1.0},
      {0, 0, 0.5, 1.0, "Parameter Discrete=0.5 is too small.\nMinimum", 1.0},
      {0, 0, 1.0, 1.0, "", 0.0},
  };
  for (const AdviceCase& c : cases) {
    const TSamplingAdvice a = SamplingAdvice(c.difrac, c.suitable, c.D, c.R);
    EXPECT_EQ(a.text.rfind(c.starts, 0), 0u) << c.difrac << c.suitable << " D " << c.D << ": " << a.text;
    if (*c.starts) EXPECT_DOUBLE_EQ(a.proposal, c.proposal);
    else EXPECT_TRUE(a.text.empty());
  }
}

TEST(DiscreteSampling, ZeroExitPupilStopsTheCheck) {
  auto mirror = PerfectMirror();
  mirror->Info.ExitPupilDiameter = 0.0;
  TPsfSampling sampling = TPsfSampling::Of(*mirror);
  sampling.Discrete = 0.123;
  HeadlessReportSink().Clear();
  EXPECT_EQ(CheckDiscreteSampling(*mirror, sampling, 1), 0);
  EXPECT_EQ(sampling.Discrete, 0.123);
  EXPECT_EQ(HeadlessReportSink().Texts(TReport::Kind::Warning).size(), 1u);
}

TEST(DiscreteSampling, NoKeepsTheUsersValuesAndYesTakesTheProposal) {
  for (bool yes : {false, true}) {
    auto mirror = PerfectMirror();
    const TOpticalSystemInformation stored = mirror->Info;
    TPsfSampling sampling = TPsfSampling::Of(*mirror);
    sampling.Difrac = 1;
    sampling.Discrete = 1.0;  // far too coarse for an F/10 mirror
    HeadlessReportSink().Clear();
    HeadlessReportSink().SetAnswerer([yes](const TReport&) { return yes; });
    const int result = CheckDiscreteSampling(*mirror, sampling, 1);
    HeadlessReportSink().SetAnswerer({});
    const std::vector<std::string> asked = HeadlessReportSink().Texts(TReport::Kind::Question);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find("Change it?"), std::string::npos);
    EXPECT_EQ(result, yes ? 1 : 0);
    if (yes) EXPECT_LT(sampling.Discrete, 1.0);
    else EXPECT_EQ(sampling.Discrete, 1.0);
    // The system is only judged: its own values stay as stored.
    EXPECT_EQ(mirror->Info.Discrete, stored.Discrete);
    EXPECT_EQ(mirror->Info.Difrac, stored.Difrac);
    EXPECT_EQ(mirror->Info.LambdaW, stored.LambdaW);
  }
  // Without the question nothing changes and the check stands.
  auto mirror = PerfectMirror();
  TPsfSampling sampling = TPsfSampling::Of(*mirror);
  sampling.Discrete = 1.0;
  HeadlessReportSink().Clear();
  EXPECT_EQ(CheckDiscreteSampling(*mirror, sampling, 0), 1);
  EXPECT_EQ(sampling.Discrete, 1.0);
  EXPECT_TRUE(HeadlessReportSink().Texts(TReport::Kind::Question).empty());
}

}  // namespace
