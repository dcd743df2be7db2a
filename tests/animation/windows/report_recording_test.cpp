// The editor's report: step labels in the caption, one frame per recorded
// step at the first frame's size, the each-step switch, the end of a
// recording by cancel, by viewing and by a failing write.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <map>

#include "animation/windows/avi_movie.h"
#include "animation/windows/movie_player.h"
#include "platform/gdi/png_writer.h"
#include "platform/win/message_beep.h"
#include "platform/win/system_colors.h"
#include "tests/animation/windows/movie_log.h"
#include "tests/animation/windows/report_window.h"
#include "tests/support/scratch_directory.h"
#include "ui/dialogs/file_name.h"

namespace {

TEST(CaptionWithStep, AddsOrReplacesTheStepLabel) {
  struct Case {
    const char* caption;
    int step;
    const char* expected;
  } cases[] = {{"Optical editor", 0, "Optical editor, Step 0"},
               {"Optical editor, Step 4", 5, "Optical editor, Step 5"},
               {"triplet.os Step 12 (modified)", 3, "triplet.os Step 3"},
               {"", 1, ", Step 1"}};
  for (const Case& c : cases) EXPECT_EQ(CaptionWithStep(c.caption, c.step), c.expected) << c.caption;
}

// The label goes again when the recording ends: the caption is what it was
// before the first step.
TEST(CaptionWithStep, EndingTheRecordingTakesTheLabelAway) {
  for (const char* caption : {"Optical editor", "Optical editor - c:\\os\\lens.os (1:2.5), Turned", ""})
    EXPECT_EQ(CaptionWithoutStep(CaptionWithStep(CaptionWithStep(caption, 0), 8)), caption) << caption;
}

std::string Caption(const TWindow& w) {
  char text[256] = {};
  w.GetWindowText(text, sizeof text);
  return text;
}

std::uint32_t Rgb(COLORREF c) { return std::uint32_t(c & 0xFF) << 16 | (c & 0xFF00) | ((c >> 16) & 0xFF); }

class Report : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window.Create());
    RunUntilIdle();
    host.answer = dir / "report.avi";
  }
  void TearDown() override {
    window.Destroy();
    RunUntilIdle();
  }
  TAviMovie Read() {
    TAviMovie movie;
    std::string why;
    EXPECT_TRUE(ReadAviMovie(host.answer, movie, &why)) << why;
    return movie;
  }

  ScratchDirectory dir;
  MessageLog log;
  BandedWindow window{"Optical editor", 320, 240};
  TestReportHost host{window};
  TReportRecording report{host};
};

TEST_F(Report, EachRecordedStepIsAFrameOfTheWindowWithItsLabel) {
  const int beeps = MessageBeepCount();
  for (int i = 0; i < 3; ++i) report.CmSaveCurrentStep();
  EXPECT_EQ(host.asked, 1);
  EXPECT_EQ(host.lastMode, kFileSave);
  EXPECT_EQ(Caption(window), "Optical editor, Step 2");
  EXPECT_EQ(report.StepNumber(), 3);
  EXPECT_EQ(MessageBeepCount() - beeps, 3);
  report.CmCancelSaving();
  EXPECT_FALSE(report.Recording());
  EXPECT_EQ(Caption(window), "Optical editor");
  const TAviMovie movie = Read();
  ASSERT_EQ(movie.Positions(), 3);
  const TRect r = window.GetWindowRect();
  EXPECT_EQ(movie.width, r.Width());
  EXPECT_EQ(movie.height, r.Height());
  // The caption strip in the caption's colour, the client's bands below it.
  const Raster first = movie.Picture(0);
  EXPECT_EQ(first.At(movie.width - 60, 6), Rgb(GetSysColor(COLOR_ACTIVECAPTION)));
  EXPECT_EQ(first.At(movie.width / 2, movie.height - 8), Rgb(RGB(180, 80, 90 + (3 * window.GetClientRect().Height() / 4) % 100)));
  for (int k = 0; k < 3; ++k) {
    std::string why;
    EXPECT_TRUE(WritePng("report_frame_" + std::to_string(k) + ".png", movie.Picture(k), &why)) << why;
  }
}

TEST_F(Report, EachStepRecordsEveryRefreshAtTheFirstFramesSize) {
  report.CmSaveEachStep();
  EXPECT_TRUE(host.checks[kSaveEachStepId]);
  report.Refreshed();
  report.Refreshed();
  const TRect r = window.GetWindowRect();
  window.MoveWindow(r.left, r.top, r.Width() + 40, r.Height() + 30, true);
  RunUntilIdle();
  report.Refreshed();
  window.MoveWindow(r.left, r.top, r.Width() - 50, r.Height() - 20, true);
  RunUntilIdle();
  report.Refreshed();
  EXPECT_EQ(host.asked, 1);
  report.CmSaveEachStep();
  report.Refreshed();  // off: nothing recorded
  report.CmCancelSaving();
  const TAviMovie movie = Read();
  ASSERT_EQ(movie.Positions(), 4);
  EXPECT_EQ(movie.width, r.Width());
  EXPECT_EQ(movie.height, r.Height());
  // The smaller window is padded with the window colour.
  EXPECT_EQ(movie.Picture(3).At(r.Width() - 5, r.Height() / 2), Rgb(GetSysColor(COLOR_BTNFACE)));
}

TEST_F(Report, CancelledFileDialogRecordsNothingAndTurnsEachStepOff) {
  host.answer.clear();
  report.CmSaveEachStep();
  report.Refreshed();
  EXPECT_EQ(report.EachStep(), 0);
  EXPECT_FALSE(host.checks[kSaveEachStepId]);
  EXPECT_FALSE(report.Recording());
  EXPECT_EQ(Caption(window), "Optical editor");
}

TEST_F(Report, NewReportStartsTheLabelsAgainAndAskedForANewFile) {
  report.CmSaveCurrentStep();
  report.CmSaveCurrentStep();
  report.CmCancelSaving();
  EXPECT_EQ(report.StepNumber(), 2);  // cancelling keeps the number
  host.answer = dir / "second.avi";
  report.CmSaveCurrentStep();
  EXPECT_EQ(host.asked, 2);
  EXPECT_EQ(Caption(window), "Optical editor, Step 0");
  report.CmCancelSaving();
  EXPECT_EQ(Read().Positions(), 1);
}

TEST_F(Report, ViewingWhileRecordingFinishesTheReportAndPlaysIt) {
  report.CmSaveCurrentStep();
  report.CmSaveCurrentStep();
  report.CmViewReport();
  EXPECT_FALSE(report.Recording());
  EXPECT_EQ(Caption(window), "Optical editor");
  EXPECT_EQ(host.lastMode, kFileOpen);
  TPavi* player = nullptr;
  for (TWindow* child : window.GetChildren())
    if (auto* p = dynamic_cast<TPavi*>(child)) player = p;
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->Playing(), 1);
  EXPECT_EQ(player->Movie().Positions(), 2);
}

// The disk refuses the third frame: the writer says so, and the report
// ends there with the two frames it holds; no step is counted, no beep
// rings for it, and the next step asks for a new report.
TEST_F(Report, FailingWriteEndsTheReportWithTheFramesBefore) {
  report.CmSaveEachStep();
  report.Refreshed();
  report.Refreshed();
  const TRect r = window.GetWindowRect();
  const std::uint64_t frame = 8 + std::uint64_t((r.Width() * 3 + 3) / 4 * 4) * std::uint64_t(r.Height());
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  small.rlim_cur = 224 + 2 * frame + frame / 2;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  log.Take();
  const int beeps = MessageBeepCount();
  report.Refreshed();
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(log.Take(), ": AVIStreamWrite\n");
  EXPECT_EQ(MessageBeepCount(), beeps);
  EXPECT_EQ(report.StepNumber(), 2);
  EXPECT_FALSE(report.Recording());
  EXPECT_EQ(report.EachStep(), 0);
  EXPECT_EQ(Read().Positions(), 2);
}

TEST_F(Report, CancelledCompressorKeepsTheReportOpenForTheNextStep) {
  log.cancelCompressor = 1;
  report.CmSaveCurrentStep();
  EXPECT_TRUE(report.Recording());
  EXPECT_EQ(report.StepNumber(), 0);
  report.CmSaveCurrentStep();
  EXPECT_EQ(report.StepNumber(), 1);
  report.CmCancelSaving();
  EXPECT_EQ(Read().Positions(), 1);
}

}  // namespace
