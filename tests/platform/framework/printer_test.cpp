#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/controls/common_dialogs/common_dialog.h"
#include "platform/controls/common_dialogs/file_dialog.h"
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

// A print queue (one that "lpstat -a" names) gets the PDF from the
// temporary directory through "lp"; without one the user is asked where the
// PDF goes, in the folder the caller gave, and told nothing more.
TEST(FrameworkPrinter, WithoutAPrintQueueThePdfGoesWhereTheUserSays) {
  const ScratchDirectory scratch;
  const std::string dir = scratch.path();
  const std::string bin = dir + "/bin", folder = dir + "/systems", temporary = dir + "/tmp";
  for (const std::string& d : {bin, folder, temporary}) std::filesystem::create_directories(d);
  const auto script = [&](const std::string& name, const std::string& body) {
    std::ofstream(bin + "/" + name) << "#!/bin/sh\n" << body << "\n";
    std::filesystem::permissions(bin + "/" + name, std::filesystem::perms::owner_all);
  };
  script("lp", "echo \"$@\" > " + dir + "/lp.args");
  const char* oldPath = std::getenv("PATH");
  const char* oldTmp = std::getenv("TMP");
  const std::string savedPath = oldPath ? oldPath : "", savedTmp = oldTmp ? oldTmp : "";
  ::setenv("PATH", (bin + ":/bin:/usr/bin").c_str(), 1);
  ::setenv("TMP", temporary.c_str(), 1);
  const struct {
    const char* queues;  // what lpstat -a ends with
    bool asked;
  } cases[] = {{"exit 0", false}, {"exit 1", true}};
  for (const auto& c : cases) {
    script("lpstat", c.queues);
    std::filesystem::remove(dir + "/lp.args");
    std::vector<std::string> boxes, asked;
    SetMessageBoxAnswerer([&](const MessageBoxRequest& r) {
      boxes.push_back(r.text);
      return IDOK;
    });
    SetCommonDialogAnswerer([&](CommonDialog& dialog) {
      auto* files = dynamic_cast<FileDialog*>(&dialog);
      ASSERT_TRUE(files);
      asked.push_back(files->directory() + " " + files->fileName());
      files->TypeFileName(dir + "/chosen.pdf");
      files->PressOk();
    });
    TPrinter printer;
    printer.SetOutputDirectory(folder);
    TPagesPrintout printout(1);
    EXPECT_TRUE(printer.Print(nullptr, printout, false)) << c.queues;
    SetCommonDialogAnswerer({});
    SetMessageBoxAnswerer({});
    EXPECT_TRUE(boxes.empty()) << c.queues << ": " << (boxes.empty() ? "" : boxes[0]);
    if (c.asked) {
      EXPECT_EQ(asked, (std::vector<std::string>{folder + " Spot_diagram.pdf"}));
      EXPECT_EQ(printer.GetOutputFile(), dir + "/chosen.pdf");
      EXPECT_FALSE(std::filesystem::exists(dir + "/lp.args")) << "no queue, no lp";
    } else {
      EXPECT_TRUE(asked.empty());
      EXPECT_EQ(std::filesystem::path(printer.GetOutputFile()).filename(), "Spot_diagram.pdf");
      EXPECT_NE(printer.GetOutputFile().rfind(temporary, 0), std::string::npos) << printer.GetOutputFile();
      // lp may still be running: the job is started, not waited for.
      for (int i = 0; i < 1000 && !std::filesystem::exists(dir + "/lp.args"); ++i) ::usleep(1000);
      std::ifstream args(dir + "/lp.args");
      std::string line;
      std::getline(args, line);
      EXPECT_EQ(line, "-t Spot diagram " + printer.GetOutputFile());
    }
    EXPECT_TRUE(std::filesystem::exists(printer.GetOutputFile())) << c.queues;
  }
  ::setenv("PATH", savedPath.c_str(), 1);
  if (oldTmp) ::setenv("TMP", savedTmp.c_str(), 1);
  else ::unsetenv("TMP");
}

TEST(FrameworkPrinter, ACancelledSaveDialogPrintsNothingAndSaysNothing) {
  const ScratchDirectory scratch;
  const char* oldPath = std::getenv("PATH");
  const std::string savedPath = oldPath ? oldPath : "";
  ::setenv("PATH", scratch.path().c_str(), 1);  // no lpstat: no queue
  int boxes = 0;
  SetMessageBoxAnswerer([&](const MessageBoxRequest&) { return ++boxes, IDOK; });
  SetCommonDialogAnswerer([](CommonDialog& dialog) { dialog.PressCancel(); });
  TPrinter printer;
  TPagesPrintout printout(1);
  EXPECT_FALSE(printer.Print(nullptr, printout, false));
  SetCommonDialogAnswerer({});
  SetMessageBoxAnswerer({});
  ::setenv("PATH", savedPath.c_str(), 1);
  EXPECT_EQ(boxes, 0);
  EXPECT_TRUE(printout.printed.empty());
  EXPECT_EQ(printer.GetOutputFile(), "");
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
