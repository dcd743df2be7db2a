// The progress viewer during a run of the Cooke triplet, as a user sees it:
// the texts the run writes, the buttons that may be pressed, Stop from the
// window (the run then leaves the system as it was, so UnDo has nothing of
// it to take back), UnDo after a run that ended by itself back to the system
// before the run.
#include "optimization/windows/optimization_viewer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "optimization/optimization_run.h"
#include "platform/controls/button.h"
#include "platform/controls/message_box.h"
#include "platform/display/headless_display.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/display.h"
#include "platform/win/message_queue.h"
#include "platform/win/window.h"
#include "tests/optimization/optics_fixture.h"

namespace {

class OptimizationViewerTest : public OpticsFixture {
 protected:
  void SetUp() override {
    OpticsFixture::SetUp();
    if (CurrentDisplay() == nullptr) AttachDisplay(std::make_unique<HeadlessDisplay>());
  }
  std::string Text(int id) const { return GetWindowTextString(GetDlgItem(viewer_->GetHandle(), id)); }
  bool Enabled(int id) const { return IsWindowEnabled(GetDlgItem(viewer_->GetHandle(), id)) != 0; }

  TEditorSession session_{document_};
  std::unique_ptr<TOptimizationViewer> viewer_;
};

TEST_F(OptimizationViewerTest, ShowsTheRunAndStopsItFromItsButton) {
  Open("cooke_triplet");
  for (int s = 1; s <= 6; ++s) AddVariable("R", s);
  Weigh(&TFunctionsParameters::Focus, 45.0, 1.0);
  Weigh(&TFunctionsParameters::AberT, 0.0, 1.0);
  const std::string before = Saved(document_.System());

  TMessageQueue queue;
  queue.Start();
  viewer_ = std::make_unique<TOptimizationViewer>(nullptr, session_, &queue);
  ASSERT_TRUE(viewer_->Create());
  viewer_->BeginRun(&queue);
  EXPECT_EQ(OpenOptimizationViewer(session_), viewer_.get());

  int polls = 0;
  bool closedMidRun = false, okMidRun = true, undoMidRun = true;
  std::string stageMidRun;
  TOptimizationRunHooks hooks;
  hooks.Progress = viewer_.get();
  hooks.CheckAbort = [&] {
    ++polls;
    if (polls == 3) {
      RunUntilIdle();
      SaveWindowPng(viewer_->GetHandle(), "optimization_viewer_mid_run.png");
      stageMidRun = Text(ProgressStage);
      okMidRun = Enabled(IDOK);
      undoMidRun = Enabled(108);
      // The close box and Escape do not close it while the run writes.
      PostMessage(viewer_->GetHandle(), WM_CLOSE, 0, 0);
      RunUntilIdle();
      closedMidRun = !IsWindow(viewer_->GetHandle());
    }
    if (polls == 8) PostMessage(GetDlgItem(viewer_->GetHandle(), 200), BM_CLICK, 0, 0);
    return queue.CheckUserAbort();
  };
  const TOptimizationRunResult result =
      RunOptimization(document_, document_.System(), variables_, functions_, hooks);
  ASSERT_EQ(result.Started, 1);
  EXPECT_FALSE(closedMidRun);
  EXPECT_FALSE(okMidRun);
  EXPECT_FALSE(undoMidRun);
  EXPECT_FALSE(stageMidRun.empty());
  EXPECT_LT(polls, 40) << "Stop ended the run";
  EXPECT_EQ(result.Stopped, 1);
  viewer_->EndRun(result.Committed);

  // What the run wrote, as it would have been shown step by step.
  EXPECT_EQ(Text(ProgressIteration), std::to_string(result.Iterations));
  EXPECT_EQ(Text(ProgressOperand), std::to_string(functions_.GetNumberOfFunctions() - 1));
  EXPECT_EQ(Text(ProgressTime).size(), 5u);
  EXPECT_EQ(Text(ProgressUnweightedMerit).substr(0, 2), "( ");
  EXPECT_TRUE(Enabled(IDOK));
  EXPECT_FALSE(Enabled(108)) << "the stopped run left no step of its own";
  EXPECT_FALSE(Enabled(200));
  EXPECT_EQ(Saved(document_.System()), before);
  SaveWindowPng(viewer_->GetHandle(), "optimization_viewer_after_run.png");

  // The same viewer shows the next run, which ends by itself: UnDo takes
  // the system back to what it was before that run; Ok then closes it.
  queue.Start();
  viewer_->BeginRun(&queue);
  hooks.CheckAbort = [&queue] { return queue.CheckUserAbort(); };
  const TOptimizationRunResult finished =
      RunOptimization(document_, document_.System(), variables_, functions_, hooks);
  ASSERT_EQ(finished.Committed, 1);
  viewer_->EndRun(finished.Committed);
  EXPECT_TRUE(Enabled(108));
  ASSERT_NE(Saved(document_.System()), before);
  PostMessage(GetDlgItem(viewer_->GetHandle(), 108), BM_CLICK, 0, 0);
  RunUntilIdle();
  EXPECT_EQ(Saved(document_.System()), before);
  PostMessage(GetDlgItem(viewer_->GetHandle(), IDOK), BM_CLICK, 0, 0);
  RunUntilIdle();
  EXPECT_FALSE(IsWindow(viewer_->GetHandle()));
  EXPECT_EQ(OpenOptimizationViewer(session_), nullptr);
}

}  // namespace
