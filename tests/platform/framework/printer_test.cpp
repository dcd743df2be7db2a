#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls/common_dialogs/common_dialog.h"
#include "platform/controls/message_box.h"
#include "platform/framework/printer.h"
#include "platform/gdi/printer.h"
#include "tests/support/scratch_directory.h"

namespace {

class TPagesPrintout : public TPrintout {
 public:
  explicit TPagesPrintout(int pages) : TPrintout("Spot diagram"), Pages(pages) {}
  void GetDialogInfo(int& minPage, int& maxPage, int& selFrom, int& selTo) override {
    minPage = 1;
    maxPage = Pages;
    selFrom = selTo = 0;
  }
  bool HasPage(int page) override { return page <= Pages; }
  void PrintPage(int page, TRect& rect, unsigned) override {
    printed.push_back(page);
    pageRect = rect;
    GetDC()->Rectangle(TRect(100, 100, 600, 400));
    GetDC()->TextOut(120, 120, "page");
  }
  int Pages;
  std::vector<int> printed;
  TRect pageRect;
};

TEST(FrameworkPrinter, PrintsEveryPageAtThePrintersResolutionIntoAPdf) {
  const ScratchDirectory scratch;
  const std::string dir = scratch.path();
  TPrinter printer;
  printer.SendToQueue = false;
  printer.SetOutputDirectory(dir);
  TPagesPrintout printout(3);
  ASSERT_TRUE(printer.Print(nullptr, printout, false));
  EXPECT_EQ(printout.printed, (std::vector<int>{1, 2, 3}));
  // A4 at 300 dots per inch.
  EXPECT_EQ(printout.pageRect, TRect(0, 0, 2480, 3508));
  EXPECT_EQ(printout.GetDC(), nullptr) << "the DC is gone with the job";
  ASSERT_EQ(printer.GetOutputFile(), dir + "/Spot_diagram.pdf");
  std::error_code error;
  EXPECT_GT(std::filesystem::file_size(printer.GetOutputFile(), error), 100u);
}

// The PDF goes to the print queue ("lp"); where no queue program can be
// started, the user is told where the printout is instead of nothing.
TEST(FrameworkPrinter, APrintoutNoQueueTookIsNamedToTheUser) {
  const ScratchDirectory scratch;
  const std::string dir = scratch.path();
  const std::string queue = dir + "/queue";
  std::filesystem::create_directories(queue);
  const char* oldPath = std::getenv("PATH");
  const std::string savedPath = oldPath ? oldPath : "";
  const struct {
    bool withQueue;
    std::string message;
  } cases[] = {
      {true, ""},
      {false, "No print queue took \"Spot diagram\": the printout is in " + dir + "/Spot_diagram.pdf"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(queue + "/lp");
    if (c.withQueue) {
      std::ofstream(queue + "/lp") << "#!/bin/sh\nexit 0\n";
      std::filesystem::permissions(queue + "/lp", std::filesystem::perms::owner_all);
    }
    ::setenv("PATH", queue.c_str(), 1);
    std::string reported;
    SetMessageBoxAnswerer([&](const MessageBoxRequest& r) {
      reported = r.text;
      return IDOK;
    });
    TPrinter printer;
    printer.SetOutputDirectory(dir);
    TPagesPrintout printout(1);
    EXPECT_TRUE(printer.Print(nullptr, printout, false)) << c.withQueue;
    SetMessageBoxAnswerer({});
    ::setenv("PATH", savedPath.c_str(), 1);
    EXPECT_EQ(reported, c.message) << c.withQueue;
    EXPECT_TRUE(std::filesystem::exists(dir + "/Spot_diagram.pdf"));
  }
}

TEST(FrameworkPrinter, AFileThatCannotBeWrittenIsReported) {
  TPrinter printer;
  printer.SendToQueue = false;
  printer.SetOutputDirectory("/nonexistent/folder/for/printing");
  std::string reported;
  SetMessageBoxAnswerer([&](const MessageBoxRequest& r) {
    reported = r.text;
    return IDOK;
  });
  TPagesPrintout printout(1);
  EXPECT_FALSE(printer.Print(nullptr, printout, false));
  SetMessageBoxAnswerer({});
  EXPECT_EQ(printer.Error, SP_ERROR);
  EXPECT_EQ(reported.rfind("\"Spot diagram\" could not be printed: ", 0), 0u) << reported;
  EXPECT_EQ(printer.GetOutputFile(), "");
}

TEST(FrameworkPrinter, ThePrintDialogCanCancelOrStartTheJob) {
  const ScratchDirectory scratch;
  const std::string dir = scratch.path();
  TPrinter printer;
  printer.SendToQueue = false;
  printer.SetOutputDirectory(dir);
  for (bool ok : {false, true}) {
    SetCommonDialogAnswerer([ok](CommonDialog& dialog) {
      if (ok) dialog.PressOk();
      else dialog.PressCancel();
    });
    TPagesPrintout printout(2);
    EXPECT_EQ(printer.Print(nullptr, printout, true), ok);
    EXPECT_EQ(printout.printed.size(), ok ? 2u : 0u);
  }
  SetCommonDialogAnswerer({});
}

TEST(FrameworkPrinter, ThePhysicalPageSizeEscapeAnswersOnlyOnPrinters) {
  HDC printer = ::CreatePrinterDC(2480, 3508, 300);
  POINT sheet{-1, -1};
  EXPECT_GT(Escape(printer, GETPHYSPAGESIZE, 0, nullptr, &sheet), 0);
  EXPECT_EQ(sheet.x, 2480);
  EXPECT_EQ(sheet.y, 3508);
  EXPECT_EQ(Escape(printer, GETPHYSPAGESIZE + 1, 0, nullptr, &sheet), 0) << "an unknown escape";
  ::DeleteDC(printer);
  HDC memory = ::CreateCompatibleDC(nullptr);
  sheet = POINT{-1, -1};
  EXPECT_EQ(Escape(memory, GETPHYSPAGESIZE, 0, nullptr, &sheet), 0);
  EXPECT_EQ(sheet.x, -1) << "nothing written for a DC that is no printer";
  ::DeleteDC(memory);
}

// A printout that learns its length while printing gives no page range.
class TRunningPrintout : public TPagesPrintout {
 public:
  using TPagesPrintout::TPagesPrintout;
  void GetDialogInfo(int& minPage, int& maxPage, int& selFrom, int& selTo) override {
    minPage = maxPage = 0;
    selFrom = selTo = 0;
  }
};

TEST(FrameworkPrinter, WithoutAPageRangePagesFollowWhileThePrintoutHasThem) {
  const ScratchDirectory scratch;
  TPrinter printer;
  printer.SendToQueue = false;
  printer.SetOutputDirectory(scratch.path());
  DWORD dialogFlags = 0;
  SetCommonDialogAnswerer([&](CommonDialog& dialog) { dialog.PressOk(); });
  for (bool prompt : {false, true}) {
    TRunningPrintout printout(3);
    ASSERT_TRUE(printer.Print(nullptr, printout, prompt)) << prompt;
    EXPECT_EQ(printout.printed, (std::vector<int>{1, 2, 3})) << prompt;
    dialogFlags = printer.GetSetup().Flags;
  }
  SetCommonDialogAnswerer({});
  EXPECT_TRUE(dialogFlags & PD_NOPAGENUMS) << "no page numbers to offer";
  // A printout with a range gets the page numbers back.
  TPagesPrintout ranged(2);
  ASSERT_TRUE(printer.Print(nullptr, ranged, false));
  EXPECT_FALSE(printer.GetSetup().Flags & PD_NOPAGENUMS);
}

}  // namespace
