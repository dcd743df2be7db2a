// File > Print with the editor's windows behind it: every ticked part of
// the report is printed, the pictures of the optical scheme, the aberration
// curves and the spot diagram drawn anew on white on one page, the tables in
// a document of their own; without a print queue each PDF goes where the
// user says, starting in the system's folder, and with one each goes in a
// file of its own; the windows the report opened close again.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/wiring/editor_wiring.h"
#include "editor/editor_hooks.h"
#include "platform/controls/button.h"
#include "platform/controls/common_dialogs/common_dialog.h"
#include "platform/controls/common_dialogs/file_dialog.h"
#include "platform/controls/dialog.h"
#include "platform/testing/dialog_scripts.h"
#include "resources/properties_ids.h"
#include "tests/app_wiring/program_frame_test.h"
#include "tests/editor/windows/editor_frame_support.h"
#include "tests/ui/printing/printed_pages.h"
#include "tests/ui/printing/scoped_print_jobs.h"

namespace {

class PrintWiring : public ProgramFrameTest {
 protected:
  void TearDown() override {
    SetCommonDialogAnswerer({});
    ProgramFrameTest::TearDown();
  }
};

// The user ticks every part and presses Ok.
void TickEverythingAndPrint() {
  WhenDialogOpens("Print System", [](HWND dialog) {
    for (int id : {IDC_PRINT_SCHEME, IDC_PRINT_ABERRATIONS, IDC_PRINT_SPOT}) ::CheckDlgButton(dialog, id, BST_CHECKED);
    ::PostMessage(dialog, WM_COMMAND, IDOK, 0);
  });
}

// The pictures' page: every part under its title, in the order scheme,
// aberrations, spot diagram, drawn as lines, shapes and text (no picture
// of a window's bitmap) on white paper.
void ExpectPicturePage(const std::string& pdf) {
  EXPECT_EQ(PdfPages(pdf), 1);
  const std::string text = PdfText(pdf);
  std::size_t previous = 0;
  for (const char* title : {"Optical System", "Aberrations", "Spot diagram"}) {
    const std::size_t at = text.find(title);
    ASSERT_NE(at, std::string::npos) << title << " in\n" << text;
    EXPECT_GE(at, previous) << title << " below the part before it";
    previous = at;
  }
  EXPECT_TRUE(PdfImages(pdf).empty()) << PdfImages(pdf).size() << " images";
  const Raster page = RenderPdfPage(pdf, 1, 50);
  ASSERT_GT(page.width, 0);
  std::string error;
  EXPECT_TRUE(WritePng("printed_system_pictures.png", page, &error)) << error;  // for looking at
  // The curves and the scheme ink the page; a window's dark background
  // would cover much of it.
  const int dark = DarkInRows(page, 0, page.height), all = page.width * page.height;
  EXPECT_GT(dark, all / 1000);
  EXPECT_LT(dark, all / 10);
}

TEST_F(PrintWiring, EveryTickedPartIsDrawnOnItsPageAndTheUserSaysWhere) {
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  ASSERT_EQ(editor.OpenWindowOf(CM_ABERRATIONS), nullptr);
  const ScopedEnvironment noQueue("PATH", "");
  std::vector<std::string> startedIn, offered, written;
  // The user takes the name offered, in the folder offered.
  SetCommonDialogAnswerer([&](CommonDialog& dialog) {
    auto* files = dynamic_cast<FileDialog*>(&dialog);
    ASSERT_TRUE(files);
    startedIn.push_back(files->directory());
    offered.push_back(files->fileName());
    written.push_back((std::filesystem::path(files->directory()) / files->fileName()).string());
    files->TypeFileName(written.back());
    files->PressOk();
  });
  TickEverythingAndPrint();
  Command(CM_PRINT);
  EXPECT_EQ(UnansweredDialogs(), 0);
  ASSERT_EQ(written.size(), 2u) << "the pictures, then the tables";
  for (const std::string& folder : startedIn) EXPECT_EQ(std::filesystem::path(folder), Path("os"));
  EXPECT_EQ(offered, (std::vector<std::string>{"System_Properties.pdf", "System_Properties-2.pdf"}))
      << "the second document doesn't take the first one's file";

  ExpectPicturePage(written[0]);
  EXPECT_NE(PdfText(written[1]).find("Surfaces common parameters"), std::string::npos);
  EXPECT_EQ(PdfText(written[1]).find("Optical System"), std::string::npos);

  // What the report opened it closed again.
  EXPECT_EQ(editor.OpenWindowOf(CM_ABERRATIONS), nullptr);
  EXPECT_EQ(editor.OpenWindowOf(CM_SPOT_DIAGRAM), nullptr);
}

// With a print queue the two documents go to "lp" as two files.
TEST_F(PrintWiring, AQueueGetsEachDocumentInAFileOfItsOwn) {
  Start(Example("cooke_triplet"));
  const std::filesystem::path bin = Path("bin"), args = Path("lp.args");
  std::filesystem::create_directories(bin);
  const auto script = [&](const std::string& name, const std::string& body) {
    std::ofstream(bin / name) << "#!/bin/sh\n" << body << "\n";
    std::filesystem::permissions(bin / name, std::filesystem::perms::owner_all);
  };
  script("lpstat", "exit 0");
  script("lp", "echo \"$@\" >> " + args.string());
  const ScopedEnvironment queue("PATH", bin.string() + ":/bin:/usr/bin");
  TickEverythingAndPrint();
  Command(CM_PRINT);
  EXPECT_EQ(UnansweredDialogs(), 0);
  // lp is started, not waited for.
  std::vector<std::string> jobs;
  for (int i = 0; i < 2000 && jobs.size() < 2; ++i) {
    ::usleep(1000);
    jobs.clear();
    std::ifstream lines(args);
    for (std::string line; std::getline(lines, line);) jobs.push_back(line);
  }
  ASSERT_EQ(jobs.size(), 2u);
  const std::string prefix = "-t System Properties ";
  for (const std::string& job : jobs) ASSERT_EQ(job.rfind(prefix, 0), 0u) << job;
  const std::string pictures = jobs[0].substr(prefix.size()), tables = jobs[1].substr(prefix.size());
  EXPECT_NE(pictures, tables);
  ExpectPicturePage(pictures);
  EXPECT_NE(PdfText(tables).find("Surfaces common parameters"), std::string::npos);
}

}  // namespace
