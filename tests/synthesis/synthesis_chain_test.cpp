// The synthesis run: stage states, the isoplanar and real paths, and what a
// cancel leaves behind.
#include "synthesis/synthesis_chain.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/system/report_sink.h"
#include "stage_fixtures.h"

namespace {

class Chain : public ::testing::Test {
 protected:
  void SetUp() override {
    mirror_ = PerfectMirrorWithBeams(0.05);
    SmallRun(run_, 32);
    chain_ = std::make_unique<TSynthesisChain>(run_, *mirror_);
  }
  std::unique_ptr<TOpticalSystem> mirror_;
  TTestImage run_;
  std::unique_ptr<TSynthesisChain> chain_;
};

TEST_F(Chain, AValidImageIsNotComputedAgainWithoutADetector) {
  ASSERT_EQ(chain_->Calculate(), 1);
  EXPECT_EQ(chain_->state, 1);
  EXPECT_EQ(chain_->files.Nx(), 1);
  const std::string first = chain_->files[0].name;
  std::remove(first.c_str());  // a second run would write it again
  EXPECT_EQ(chain_->Calculate(), 1);
  EXPECT_FALSE(std::filesystem::exists(first));
  chain_->ClearStates();
  EXPECT_EQ(chain_->Calculate(), 1);
  EXPECT_TRUE(std::filesystem::exists(first));
}

TEST_F(Chain, ZeroFieldIsRefusedWithoutTouchingTheStages) {
  run_.fieldSize = 0.0;
  HeadlessReportSink().Clear();
  EXPECT_EQ(chain_->Calculate(), 0);
  EXPECT_EQ(chain_->state, 0);
  EXPECT_EQ(chain_->point.state, 0);
  EXPECT_EQ(chain_->psf.state, 0);
}

TEST_F(Chain, EscapeInTheRealImageIsACancelNotAResult) {
  run_.realImage = 1;
  TQuietProgress progress;
  progress.escapeAt = 1;
  chain_->SetProgress(&progress);
  EXPECT_EQ(chain_->Calculate(), 0);
  EXPECT_EQ(chain_->Cancelled(), 1);
  EXPECT_EQ(chain_->state, 0);
  EXPECT_EQ(progress.levels, 0);
  progress.escapeAt = -1;
  EXPECT_EQ(chain_->Calculate(), 1);
  EXPECT_EQ(chain_->Cancelled(), 0);
  EXPECT_EQ(chain_->state, 1);
  EXPECT_EQ(progress.levels, 0);
  chain_->SetProgress(nullptr);
}

TEST_F(Chain, DetectorRunsTheIsoplanarImageAgain) {
  chain_->detectorType = 1;
  chain_->CurrentDetector().diameter = 2e-3f;
  ASSERT_EQ(chain_->Calculate(), 1);
  const std::string name = chain_->files[0].name;
  std::remove(name.c_str());
  ASSERT_EQ(chain_->Calculate(), 1);
  EXPECT_TRUE(std::filesystem::exists(name));
}

}  // namespace
