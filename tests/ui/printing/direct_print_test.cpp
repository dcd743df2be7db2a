#include "ui/printing/direct_print.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "tests/ui/printing/printed_pages.h"
#include "tests/ui/printing/scoped_print_jobs.h"
#include "ui/text/report_columns.h"

namespace {

constexpr int kDpi = 300;
constexpr int kWidth = 2480, kHeight = 3508;

std::string WriteReport() {
  const std::string path = "aberrations_report.txt";
  std::ofstream out(path);
  std::vector<char> buffer(RuleLineLength(6, 10, 3) + 1);
  std::string rule, row;
  out << "System aberrations\n";
  out << BuildRuleLine(rule, buffer.data(), 6, 10, 3, '=', '|');
  BuildRuleLine(row, buffer.data(), 6, 10, 3, ' ', '|');
  std::string cells = row;
  PadTextToColumn(cells.data(), cells.size(), "Field", 0, 6);
  PadTextToColumn(cells.data(), cells.size(), "Y", 7, 17);
  out << cells;
  out << rule;
  return path;
}

TEST(DirectPrint, RuledReportLinesBecomeLinesAndTextOnThePage) {
  const std::string file = WriteReport();
  TOPrinterOutput page("Report");
  page.HorizontalRule = '=';
  TOFont courier("Courier New", 9, 0, 1);
  page.CurrentFont = &courier;
  page.CurrentFontSize = 4.0;
  TPrintCollection item;
  item.kind = 1;
  item.text = file;
  item.inMillimetres = 1;
  item.x = 20.0;
  item.y = 20.0;
  page.Items.push_back(item);
  TPrintDC dc(CreatePrinterDC(kWidth, kHeight, kDpi));
  DOCINFO info;
  info.lpszDocName = "Report";
  info.lpszOutput = "ruled_report.pdf";
  ASSERT_GT(StartDoc(dc, &info), 0);
  StartPage(dc);
  page.SetPrintParams(&dc, TSize(kWidth, kHeight));
  TRect band(0, 0, kWidth, kHeight);
  page.PrintPage(1, band, 0);
  const Raster raster = CopyDcPixels(dc);
  // The top of the page, where the report lies, for looking at.
  Raster head(raster);
  head.Resize(1200, 500);
  for (int y = 0; y < 500; ++y)
    for (int x = 0; x < 1200; ++x) head.At(x, y) = raster.At(x + 150, y + 150);
  std::string error;
  EXPECT_TRUE(WritePng("printed_report_top.png", head, &error)) << error;
  EndPage(dc);
  EXPECT_GT(EndDoc(dc), 0);
  const int top = static_cast<int>(20.0 * kDpi / 25.4);
  const int line = static_cast<int>(4.0 * kDpi / 25.4);
  EXPECT_GT(DarkInRows(raster, top, top + line), 50);          // the title's text
  EXPECT_EQ(DarkInRows(raster, top + 6 * line, kHeight), 0);   // nothing below the table
  EXPECT_EQ(PdfPages("ruled_report.pdf"), 1);
}

TEST(DirectPrint, AlignmentPlacesItemsAndIsCarriedToTheNext) {
  TOPrinterOutput page("Report");
  page.CurrentAlignment = 6;
  // Pictures and titles centred on their anchor.
  TDirectPrint report(nullptr, "Layout");
  report.SetFlags(6);
  report.AddTextAtF(100.0, 30.0, "%s", "System Properties");
  report.AddTextAtF(100.0, 40.0, "f' = %.2f mm", 50.0);
  EXPECT_EQ(report.Items()[0].text, "System Properties");
  EXPECT_EQ(report.Items()[1].text, "f' = 50.00 mm");
  EXPECT_EQ(report.Items()[1].alignment, kKeepAlignment);
  const ScopedPrintJobs jobs;
  EXPECT_TRUE(report.Print());
  EXPECT_TRUE(report.Items().empty());  // emptied for the next report
  EXPECT_EQ(report.GetOutputFile(), jobs.Pdf("Layout"));
  EXPECT_EQ(PdfPages(report.GetOutputFile()), 1);
}

TEST(DirectPrint, AnEmptyReportPrintsAnEmptyPage) {
  const ScopedPrintJobs jobs;
  TDirectPrint report(nullptr, "Empty");
  EXPECT_TRUE(report.Print());
  EXPECT_EQ(PdfPages(jobs.Pdf("Empty")), 1);
}

TEST(DirectPrint, RulesOffPrintsTheRuleCharactersAsText) {
  TOPrinterOutput page("Report");
  page.HorizontalRule = '=';
  TOFont courier("Courier New", 9, 0, 1);
  page.CurrentFont = &courier;
  for (int rules : {1, 0}) {
    TPrintCollection item;
    item.kind = 2;
    item.text = "a=b";
    item.inMillimetres = 1;
    item.x = 10.0;
    item.y = 10.0;
    item.rules = rules;
    page.Items.assign(1, item);
    TPrintDC dc(CreatePrinterDC(800, 400, kDpi));
    DOCINFO info;
    info.lpszOutput = "rules.pdf";
    StartDoc(dc, &info);
    StartPage(dc);
    page.SetPrintParams(&dc, TSize(800, 400));
    TRect band(0, 0, 800, 400);
    page.PrintPage(1, band, 0);
    const Raster r = CopyDcPixels(dc);
    AbortDoc(dc);
    const int x0 = static_cast<int>(10.0 * kDpi / 25.4);
    const int cell = static_cast<int>(3.0 * kDpi / 25.4 * 0.6);
    // With rules the 'a' is suppressed under the rule's left half.
    const int aInk = DarkInRows(r, 100, 160, x0, x0 + cell / 2);
    if (rules)
      EXPECT_LT(aInk, 10) << "rules on";
    else
      EXPECT_GT(aInk, 10) << "rules off";
  }
}

}  // namespace
