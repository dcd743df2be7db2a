#include "platform/system/report_sink.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "tests/support/report_log.h"

namespace {

TEST(ReportSink, HeadlessSinkLogsEveryReportInOrderAndAnswersYes) {
  ReportLog log;
  ReportWarning("The file is damaged", "Warning");
  EXPECT_TRUE(AskYesNo("Continue?", "Warning: bad glass"));
  ReportInformation("Not enough memory", " Memory ");
  ReportBeep(kSimpleBeep);
  const std::vector<TReport> r = log.Reports();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].kind, TReport::Kind::Warning);
  EXPECT_EQ(r[0].caption, "Warning");
  EXPECT_EQ(r[1].kind, TReport::Kind::Question);
  EXPECT_EQ(r[1].caption, "Warning: bad glass");
  EXPECT_EQ(r[2].kind, TReport::Kind::Information);
  EXPECT_EQ(r[2].text, "Not enough memory");
  EXPECT_EQ(r[3].kind, TReport::Kind::Beep);
  EXPECT_EQ(r[3].beep, kSimpleBeep);
  EXPECT_EQ(log.BeepCount(), 1);
  log.Clear();
  EXPECT_TRUE(log.Reports().empty());
}

TEST(ReportSink, AnAnswererDecidesTheQuestionsItIsShown) {
  ReportLog log;
  log.SetAnswerer([](const TReport& r) { return r.text == "yes?"; });
  EXPECT_FALSE(AskYesNo("no?", "Warning"));
  EXPECT_TRUE(AskYesNo("yes?", "Warning"));
  EXPECT_EQ(log.Texts(TReport::Kind::Question), (std::vector<std::string>{"no?", "yes?"}));
}

TEST(ReportSink, WithoutAnInstalledSinkTheProcessHeadlessSinkAnswers) {
  SetReportSink(nullptr);
  EXPECT_EQ(&ReportSink(), &HeadlessReportSink());
  THeadlessReportSink& headless = HeadlessReportSink();
  headless.SetQuiet(true);
  headless.Clear();
  EXPECT_TRUE(AskYesNo("Continue?", "Warning"));
  EXPECT_EQ(headless.Texts(TReport::Kind::Question), std::vector<std::string>{"Continue?"});
  headless.Clear();
  headless.SetQuiet(false);
}

TEST(ReportSink, ReportsFromManyThreadsAreAllKept) {
  ReportLog log;
  constexpr int kThreads = 8, kEach = 200;
  {
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([] {
        for (int i = 0; i < kEach; ++i) ReportBeep(kDefaultBeep);
      });
  }
  EXPECT_EQ(log.BeepCount(), kThreads * kEach);
}

}  // namespace
