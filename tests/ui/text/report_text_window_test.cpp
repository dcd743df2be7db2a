// The report text window: a report laid out in table columns shown in the
// editor, and printed from its saved file through the report printer, its
// rules drawn as lines.
#include "ui/text/text_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/controls/message_box.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/tolerances.h"
#include "tests/ui/printing/printed_pages.h"
#include "tests/ui/printing/scoped_print_jobs.h"
#include "tests/ui/text/answer_file_dialog.h"
#include "ui/dialogs/message_queue.h"
#include "ui/text/report_columns.h"

namespace {

constexpr int kFirst = 6, kColumn = 10, kColumns = 2;
constexpr int kPrinterDpi = 300;

// An aberration table as an analysis writes it: ruled lines and rows whose
// cell texts are centred over a blank line.
std::string AberrationReport() {
  std::vector<char> buffer(RuleLineLength(kFirst, kColumn, kColumns) + 1);
  std::string rule, blank;
  BuildRuleLine(rule, buffer.data(), kFirst, kColumn, kColumns, '=', '|');
  BuildRuleLine(blank, buffer.data(), kFirst, kColumn, kColumns, ' ', '|');
  const auto row = [&](const char* field, const char* dy, const char* dz) {
    std::string line = blank;
    PadTextToColumn(line.data(), line.size(), field, 0, kFirst);
    PadTextToColumn(line.data(), line.size(), dy, kFirst + 1, kFirst + 1 + kColumn);
    PadTextToColumn(line.data(), line.size(), dz, kFirst + 2 + kColumn, kFirst + 2 + 2 * kColumn);
    return line;
  };
  return "Aberrations\n" + rule + row("Field", "dY'", "dZ'") + rule + row("0.0", "0.0000", "0.0000") +
         row("0.7", "-0.0123", "0.0045") + rule;
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The editor keeps and saves its lines with CR LF.
std::string WithoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

class ReportTextWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    report = scratch / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".txt");
    std::ofstream(report) << AberrationReport();
    SetMessageBoxAnswerer([](const MessageBoxRequest&) { return IDOK; });
  }
  void TearDown() override {
    if (window) {
      window->Destroy();
      delete window;
    }
    SetMessageBoxAnswerer(nullptr);
    SetCommonDialogAnswerer({});
  }
  void Open(const char* file, const char* text = nullptr) {
    window = new TTextEditor(nullptr, "Aberrations", text, file, 0, 0, 420, 260);
    ASSERT_TRUE(window->Create());
    PumpMessages();
  }
  void Type(const std::string& text) {
    // The Enter key gives a carriage return.
    for (char c : text)
      window->EditFile()->SendMessage(WM_CHAR, static_cast<WPARAM>(c == '\n' ? '\r' : c), 0);
  }

  // Each test, and each run of the suite, works in a directory of its own.
  ScratchDirectory scratch;
  std::string report;
  TTextEditor* window = nullptr;
};

TEST(ReportColumnsInAReport, CellTextsAreCentredBetweenTheSeparators) {
  std::istringstream lines(AberrationReport());
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[1], "|======|==========|==========|");
  // p = (left + right) / 2 + 0.5 - length / 2 + 1 in integer halves.
  EXPECT_EQ(rows[2], "| Field|    dY'   |    dZ'   |");
  EXPECT_EQ(rows[4], "|  0.0 |  0.0000  |  0.0000  |");
  EXPECT_EQ(rows[5], "|  0.7 |  -0.0123 |  0.0045  |");
  for (std::size_t i = 1; i < rows.size(); ++i)  // the separators stay in place
    EXPECT_EQ(rows[i].find('|', 1), 7u) << rows[i];
}

TEST_F(ReportTextWindow, ShowsTheReportInFixedPitchColumns) {
  Open(report.c_str());
  EXPECT_EQ(WithoutCarriageReturns(window->EditFile()->GetText()), AberrationReport());
  HDC dc = GetWindowDC(window->GetHandle());
  std::string error;
  EXPECT_TRUE(WriteDcPng(dc, "gallery_report_text_window.png", &error)) << error;
  ReleaseDC(window->GetHandle(), dc);
}

// The printed page, rendered from the PDF at the printer's resolution.
TEST_F(ReportTextWindow, PrintsTheEditedReportFromItsFileWithRulesAsLines) {
  Open(report.c_str());
  window->SetTitle("Aberrations report");
  window->EditFile()->SetSelection(0, 0);
  Type("Cooke triplet ");
  const ScopedPrintJobs jobs;
  ASSERT_TRUE(window->CmPrint());
  EXPECT_EQ(WithoutCarriageReturns(Slurp(report)).rfind("Cooke triplet Aberrations\n", 0), 0u)
      << "saved before printing";
  const std::string pdf = jobs.Pdf("Aberrations_report");
  const PdfInfo info = ReadPdfInfo(pdf);
  EXPECT_EQ(info.pages, 1);
  EXPECT_NEAR(info.widthPt, 595.0, kWholePoint);
  const Raster page = RenderPdfPage(pdf, 1, kPrinterDpi);
  ASSERT_GT(page.width, 0);
  std::string error;
  Raster head;
  head.Resize(1300, 520);
  for (int y = 0; y < head.height; ++y)
    for (int x = 0; x < head.width; ++x) head.At(x, y) = page.At(x, y);
  EXPECT_TRUE(WritePng("printed_report_text_window.png", head, &error)) << error;  // for looking at

  // The report's font: Courier New 4 mm high at the printer's resolution.
  TPrintDC dc(CreatePrinterDC(100, 100, kPrinterDpi));
  TOFont courier("Courier New", static_cast<int>(4.0 * kPrinterDpi / 25.4), 0, 1);
  courier.Create();
  courier.SelectInto(dc);
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  dc.RestoreFont();
  const int line = tm.tmHeight, cell = tm.tmAveCharWidth;
  // 50 screen pixels from the page's left edge, the first line at its top.
  HDC screen = GetWindowDC(nullptr);
  const int left = static_cast<int>(50 * (static_cast<float>(kPrinterDpi) /
                                          static_cast<float>(GetDeviceCaps(screen, LOGPIXELSX))));
  ReleaseDC(nullptr, screen);
  EXPECT_GT(DarkInRows(page, 0, line, left, left + 26 * cell), 300) << "the edited title";
  EXPECT_EQ(DarkInRows(page, 0, page.height, 0, left), 0);
  // Each '=' line is one horizontal line across the table, in the middle of its row.
  const int tableLeft = left + cell / 2, tableRight = left + 29 * cell + cell / 2;
  for (int row : {1, 3, 6}) {
    const int y = row * line + line / 2;
    EXPECT_EQ(DarkInRows(page, y, y + 1, tableLeft, tableRight), tableRight - tableLeft) << row;
  }
  // The separators join into vertical lines from half a line above the
  // first rule to half a line below the last.
  const int top = line - line / 2, bottom = 6 * line + line + line / 2;
  for (int column : {0, 7, 18, 29}) {
    const int x = left + column * cell + cell / 2;
    EXPECT_EQ(DarkInRows(page, top, bottom, x, x + 1), bottom - top) << column;
  }
  // The cell texts are printed, and nothing lies below the table.
  EXPECT_GT(DarkInRows(page, 2 * line, 3 * line, left + cell, left + 6 * cell), 100) << "Field";
  EXPECT_EQ(DarkInRows(page, 8 * line, page.height), 0);
}

TEST_F(ReportTextWindow, AnUnnamedChangedTextIsNamedBeforeItIsPrinted) {
  Open(nullptr);
  Type("|===|\n");
  ScopedPrintJobs jobs;
  AnswerFileDialog("");
  EXPECT_FALSE(window->CmPrint()) << "no name, nothing printed";
  EXPECT_FALSE(std::filesystem::exists(jobs.Pdf("Untitled")));
  const std::string named = scratch / "named_report.txt";
  std::filesystem::remove(named);
  AnswerFileDialog(named, jobs.Answerer());
  window->SetTitle("Named");
  ASSERT_TRUE(window->CmPrint());
  EXPECT_EQ(WithoutCarriageReturns(Slurp(named)), "|===|\n");
  const Raster page = RenderPdfPage(jobs.Pdf("Named"), 1, kPrinterDpi);
  ASSERT_GT(page.width, 0);
  EXPECT_GT(DarkInRows(page, 0, 200), 100) << "the printed box";
}

// After "Save As" the report prints from the new file, which holds the text.
TEST_F(ReportTextWindow, ATextSavedUnderAnotherNamePrintsFromThatFile) {
  Open(report.c_str());
  const std::string other = scratch / "report_copy.txt";
  std::filesystem::remove(other);
  AnswerFileDialog(other);
  window->EditFile()->CmFileSaveAs();
  window->EditFile()->SetSelection(0, 0);
  Type("|==|\n");
  const std::string original = Slurp(report);
  window->SetTitle("Copy");
  const ScopedPrintJobs jobs;
  ASSERT_TRUE(window->CmPrint());
  EXPECT_EQ(Slurp(report), original);
  EXPECT_EQ(WithoutCarriageReturns(Slurp(other)).rfind("|==|\nAberrations\n", 0), 0u);
  EXPECT_EQ(PdfPages(jobs.Pdf("Copy")), 1);
}

}  // namespace
