// The editor's printout: banner and title on the first page, the text below
// them continued over as many pages as it needs, and the print command, which
// like the search commands waits for text.
#include "ui/text/printout_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/common_dialogs/common_dialog.h"
#include "platform/framework/command_enabler.h"
#include "platform/gdi/gdi.h"
#include "resources/ui_editor_ids.h"
#include "tests/support/scratch_directory.h"
#include "tests/ui/printing/printed_pages.h"
#include "tests/ui/printing/scoped_print_jobs.h"
#include "ui/dialogs/message_queue.h"
#include "ui/printing/o_printer.h"
#include "ui/text/o_editor.h"

namespace {

// The editor's printout, keeping every page as printed.
class TKeptPrintout : public TPrintoutEditor {
 public:
  using TPrintoutEditor::TPrintoutEditor;
  int PrintPageContent(TDC& dc) override {
    const int more = TPrintoutEditor::PrintPageContent(dc);
    pages.push_back(CopyDcPixels(dc));
    return more;
  }
  std::vector<Raster> pages;
};

std::string NumberedLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "Line " + std::to_string(i) + "\r\n";
  return text;
}

class EditorPrinting : public ::testing::Test {
 protected:
  void SetUp() override {
    printer.SendToQueue = false;
    printer.SetOutputDirectory(directory.path().string());
    SetCommonDialogAnswerer([](CommonDialog& dialog) { dialog.PressOk(); });
    editor = new TOEditor(nullptr, "Editor", nullptr, nullptr);
    ASSERT_TRUE(editor->Create());
    PumpMessages();
  }
  void TearDown() override {
    editor->Destroy();
    delete editor;
    SetCommonDialogAnswerer({});
  }
  // Prints the text as the editor's print command does, pages kept.
  TKeptPrintout& Print(const std::string& text, const char* fileName) {
    text_ = text;
    printout_ = std::make_unique<TKeptPrintout>("Editor", editor, text_.c_str(), fileName);
    EXPECT_TRUE(printer.Print(editor, *printout_, true));
    return *printout_;
  }
  int Mm(double mm) const { return printout_->MmToY(mm); }

  ScratchDirectory directory;
  TOPrinter printer{1, nullptr};
  TOEditor* editor = nullptr;
  std::string text_;
  std::unique_ptr<TKeptPrintout> printout_;
};

TEST_F(EditorPrinting, ALongTextGoesOnOverPagesWithBannerAndTitleOnlyOnTheFirst) {
  TKeptPrintout& printout = Print(NumberedLines(150), "cooke_triplet.txt");
  const std::vector<Raster>& pages = printout.pages;
  ASSERT_EQ(pages.size(), 3u);  // 150 lines of 4 mm Arial: about 690 mm
  EXPECT_EQ(PdfPages(printer.GetOutputFile()), 3);
  const int left = Mm(20.0), page = pages[0].height;
  for (std::size_t n = 0; n < pages.size(); ++n) {
    // The banner's left edge: a solid line down from (20 mm, 10 mm).
    const int edge = DarkInRows(pages[n], Mm(10.0), Mm(18.0), left, left + 1);
    EXPECT_EQ(edge == Mm(18.0) - Mm(10.0), n == 0) << "page " << n + 1;
    // The title beside the banner; the text's short lines end before it.
    const int title = DarkInRows(pages[n], Mm(10.0), Mm(16.0), Mm(70.0), Mm(200.0));
    EXPECT_EQ(title > 200, n == 0) << "page " << n + 1;
    // The text starts 25 mm below the furniture, continues at the top of
    // the next pages and runs to the bottom of every page but the last.
    const int top = n == 0 ? Mm(35.0) : 0;
    EXPECT_GT(DarkInRows(pages[n], top, top + Mm(5.0), left, Mm(60.0)), 200) << n + 1;
    const int bottom = DarkInRows(pages[n], page - Mm(20.0), page, left, Mm(60.0));
    EXPECT_EQ(bottom > 500, n + 1 < pages.size()) << "page " << n + 1;
  }
  Raster head(pages[0]);
  head.Resize(1400, 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 1400; ++x) head.At(x, y) = pages[0].At(x + left - 40, y + Mm(10.0) - 40);
  std::string error;
  EXPECT_TRUE(WritePng("printed_editor_page.png", head, &error)) << error;
}

TEST_F(EditorPrinting, TheTextKeepsItsGapBelowBannerOrTitle) {
  struct Case {
    int banner, title;
    double textTopMm;
  };
  const Case cases[] = {{1, 1, 35.0}, {1, 0, 35.0}, {0, 1, 35.0}, {0, 0, 10.0}};
  for (const Case& c : cases) {
    editor->SetPrintBanner(c.banner);
    editor->SetPrintTitle(c.title);
    const Raster& page = Print(NumberedLines(3), "gap.txt").pages.at(0);
    const int top = Mm(c.textTopMm);
    // Blank between the furniture (at most 10 mm deep) and the text.
    const int blankFrom = c.banner || c.title ? Mm(22.0) : 0;
    EXPECT_EQ(DarkInRows(page, blankFrom, top), 0) << c.banner << c.title;
    EXPECT_GT(DarkInRows(page, top, top + Mm(4.0)), 100) << c.banner << c.title;
  }
}

TEST_F(EditorPrinting, ATitleWithoutFileNameIsUntitledFile) {
  editor->SetPrintBanner(0);  // the time in it would differ between jobs
  const Raster named = Print("text", "Untitled File").pages.at(0);
  EXPECT_GT(DarkInRows(named, Mm(10.0), Mm(16.0)), 200);
  for (const char* fileName : {static_cast<const char*>(nullptr), ""}) {
    const Raster& page = Print("text", fileName).pages.at(0);
    EXPECT_EQ(DarkInRows(page, Mm(10.0), Mm(16.0)), DarkInRows(named, Mm(10.0), Mm(16.0)));
    EXPECT_EQ(page.pixels, named.pixels);
  }
}

TEST_F(EditorPrinting, ThePrintCommandPrintsTheEditedTextAfterTheDialog) {
  editor->EditFile()->SetText(NumberedLines(80).c_str());
  const ScopedPrintJobs jobs;
  const std::string pdf = jobs.Pdf("Editor");
  EXPECT_TRUE(editor->CmPrint());
  EXPECT_EQ(PdfPages(pdf), 2);
  std::filesystem::remove(pdf);
  // A cancelled dialog prints nothing.
  SetCommonDialogAnswerer([](CommonDialog& dialog) { dialog.PressCancel(); });
  EXPECT_FALSE(editor->CmPrint());
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(EditorPrinting, PrintAndTheSearchCommandsWaitForText) {
  for (const char* text : {"", "x"}) {
    editor->EditFile()->SetText(text);
    for (UINT id : {CM_PRINT_FILE, CM_EDIT_FIND, CM_EDIT_REPLACE, CM_EDIT_FINDNEXT}) {
      TCommandEnabler enabler(id);
      editor->EvCommandEnable(enabler);  // the frame asks the text first, then itself
      ASSERT_TRUE(enabler.GetHandled()) << id;
      EXPECT_EQ(enabler.IsEnabled(), *text != '\0') << id << " with \"" << text << '"';
    }
  }
}

}  // namespace
