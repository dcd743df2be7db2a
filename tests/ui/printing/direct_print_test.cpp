#include "ui/printing/direct_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "tests/support/tolerances.h"
#include "tests/ui/printing/printed_pages.h"
#include "tests/ui/printing/scoped_print_jobs.h"
#include "ui/graphs/graph.h"
#include "ui/text/report_columns.h"

namespace {

constexpr int kDpi = 300;
constexpr int kWidth = 2480, kHeight = 3508;

int MmToDots(double mm, int dpi = kDpi) { return static_cast<int>(mm * dpi / 25.4); }

// The page's items printed on a printer DC of that size, the page as
// printed; the job is abandoned.
Raster PrintOnPage(TOPrinterOutput& page, int width, int height) {
  TPrintDC dc(CreatePrinterDC(width, height, kDpi));
  const std::string pdf =
      std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".pdf";
  DOCINFO info;
  info.lpszOutput = pdf.c_str();
  EXPECT_GT(StartDoc(dc, &info), 0);
  StartPage(dc);
  page.SetPrintParams(&dc, TSize(width, height));
  TRect band(0, 0, width, height);
  page.PrintPage(1, band, 0);
  Raster printed = CopyDcPixels(dc);
  AbortDoc(dc);
  return printed;
}

TPrintCollection TextItem(int kind, const std::string& text, double xMm, double yMm) {
  TPrintCollection item;
  item.kind = kind;
  item.text = text;
  item.inMillimetres = 1;
  item.x = xMm;
  item.y = yMm;
  return item;
}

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
  page.Items.Append(TextItem(1, file, 20.0, 20.0));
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
  EXPECT_EQ(report.Items().Count(), 0);  // emptied for the next report
  EXPECT_EQ(report.GetOutputFile(), jobs.Pdf("Layout"));
  EXPECT_EQ(PdfPages(report.GetOutputFile()), 1);
}

TEST(DirectPrint, AnEmptyReportPrintsAnEmptyPage) {
  const ScopedPrintJobs jobs;
  TDirectPrint report(nullptr, "Empty");
  EXPECT_TRUE(report.Print());
  EXPECT_EQ(PdfPages(jobs.Pdf("Empty")), 1);
}

// The ruled lines of the report text window ('=' the horizontal rule) on
// the character grid of the item's font.
class RuledLines : public ::testing::Test {
 protected:
  void SetUp() override {
    page.HorizontalRule = '=';
    page.CurrentFont = &courier;
    page.CurrentFontSize = 4.0;
    TPrintDC dc(CreatePrinterDC(100, 100, kDpi));
    TOFont font("Courier New", MmToDots(4.0), 0, 1);
    font.Create();
    font.SelectInto(dc);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    cell = tm.tmAveCharWidth;
    line = tm.tmHeight;
    dc.RestoreFont();
  }
  Raster Print(const std::string& text, int rules = 1) {
    TPrintCollection item = TextItem(2, text, 10.0, 10.0);
    item.rules = rules;
    page.Items = Mem<TPrintCollection>();
    page.Items.Append(item);
    return PrintOnPage(page, 1000, 400);
  }
  // Left edge of a column, the middle row of the text line.
  int Column(int c) const { return x0 + c * cell; }
  int Middle() const { return y0 + line / 2; }
  // Ink of one column's cell off the rule row.
  int CellInk(const Raster& r, int c) const {
    return DarkInRows(r, y0, Middle(), Column(c), Column(c + 1)) +
           DarkInRows(r, Middle() + 1, y0 + line, Column(c), Column(c + 1));
  }

  TOPrinterOutput page{"Ruled"};
  TOFont courier{"Courier New", 9, 0, 1};
  const int x0 = MmToDots(10.0), y0 = MmToDots(10.0);
  int cell = 0, line = 0;
};

TEST_F(RuledLines, RulesAndASeparatorMakeABoxWithoutText) {
  const Raster r = Print("|===|");
  std::string error;
  EXPECT_TRUE(WritePng("printed_ruled_box.png", r, &error)) << error;  // for looking at
  const int left = Column(0) + cell / 2, right = Column(4) + cell / 2;
  // Both vertical rules two lines long, from half a line above the text.
  EXPECT_EQ(DarkInRows(r, 0, 400, left, left + 1), 2 * (line / 2) + line);
  EXPECT_EQ(DarkInRows(r, 0, 400, right, right + 1), 2 * (line / 2) + line);
  EXPECT_EQ(DarkInRows(r, y0 - line / 2, y0 + line + line / 2, left, left + 1),
            2 * (line / 2) + line);
  // One unbroken horizontal line joins them, and nothing else is inked.
  EXPECT_EQ(DarkInRows(r, Middle(), Middle() + 1, left, right + 1), right + 1 - left);
  EXPECT_EQ(DarkInRows(r, 0, 400),
            DarkInRows(r, 0, 400, left, left + 1) + DarkInRows(r, 0, 400, right, right + 1) +
                DarkInRows(r, Middle(), Middle() + 1, left + 1, right));
}

TEST_F(RuledLines, ACharacterBeforeARuleIsCoveredByItAndRulesOffPrintAll) {
  const Raster ruled = Print("a=b");
  EXPECT_EQ(CellInk(ruled, 0), 0) << "the a lies under the rule's left half";
  EXPECT_EQ(CellInk(ruled, 1), 0) << "the rule is no text";
  EXPECT_GT(CellInk(ruled, 2), 20) << "the b";
  // A short line from the middle of the a's cell over the rule's cell.
  const int start = Column(1) - cell / 2;
  EXPECT_EQ(DarkInRows(ruled, Middle(), Middle() + 1, Column(0), start), 0);
  EXPECT_EQ(DarkInRows(ruled, Middle(), Middle() + 1, start, Column(2)), Column(2) - start);

  const Raster plain = Print("a=b", 0);
  for (int c = 0; c < 3; ++c) EXPECT_GT(CellInk(plain, c), 10) << "column " << c;
}

TEST_F(RuledLines, TabsAdvanceToTheNextMultipleOfEightColumns) {
  const struct {
    const char* text;
    int ruleColumn;
  } cases[] = {{"\t|", 8}, {"abc\t|", 8}, {"1234567\t|", 8}, {"12345678\t|", 16}, {"\t\t|", 16}};
  for (const auto& c : cases) {
    const Raster r = Print(c.text);
    const int x = Column(c.ruleColumn) + cell / 2;
    EXPECT_EQ(DarkInRows(r, y0, y0 + line, x, x + 1), line) << c.text;
  }
}

// A graph window's picture: its bitmap in the background colour.
std::unique_ptr<TGraph> Picture(COLORREF background, int width, int height) {
  auto graph = std::make_unique<TGraph>(nullptr, 0, 0, width, height,
                                        kGraphBitmapOnly | WS_OVERLAPPEDWINDOW, background);
  EXPECT_TRUE(graph->Create());
  return graph;
}

// A report is drawn into the PDF as text, lines and its pictures: the text
// can be searched and the file stays small.
TEST(DirectPrint, AReportIsSearchableTextAndLinesWithItsPicturesAsImages) {
  const std::string table = WriteReport();
  auto graph = Picture(RGB(0, 0, 0), 320, 200);
  const ScopedPrintJobs jobs;
  TDirectPrint report(nullptr, "Searchable");
  report.SetFlags(6);
  report.AddTextAtF(105.0, 15.0, "Spot diagram of %s", "the Cooke triplet");
  report.SetFlags(0);
  report.SetRuleChar('=');
  report.AddTextAt(table.c_str(), 20.0, 30.0);
  report.AddPictureSizedAt(graph.get(), 20.0, 80.0, 120.0, 75.0, 1);
  ASSERT_TRUE(report.Print());
  const std::string pdf = jobs.Pdf("Searchable");
  EXPECT_EQ(PdfPages(pdf), 1);
  const std::string text = PdfText(pdf);
  for (const char* words : {"Spot diagram of the Cooke triplet", "System aberrations", "Field", "Y"})
    EXPECT_NE(text.find(words), std::string::npos) << words << " in:\n" << text;
  // The picture is the one image, in its own pixels: nothing of the page is
  // a picture of the page.
  const std::vector<PdfImage> images = PdfImages(pdf);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].width, graph->GetBitmapSize().cx);
  EXPECT_EQ(images[0].height, graph->GetBitmapSize().cy);
  EXPECT_LT(std::filesystem::file_size(pdf), 200u * 1024);
  const Raster page = RenderPdfPage(pdf, 1, 100);
  std::string error;
  EXPECT_TRUE(WritePng("printed_searchable_report.png", page, &error)) << error;  // for looking at
}

// Pictures placed by their alignment, the second taking the first's, read
// back from the rendered PDF.
TEST(DirectPrint, PicturesAreCentredOnTheirAnchorsInTheirPrintedSize) {
  auto black = Picture(RGB(0, 0, 0), 200, 100);
  auto white = Picture(RGB(255, 255, 255), 200, 100);
  const ScopedPrintJobs jobs;
  TDirectPrint report(nullptr, "Pictures");
  report.AddPicture(black.get(), 300, 200, 0);
  report.SetFlags(6);  // centred, for this item and the next
  report.AddPicture(white.get(), 300, 500, 1);
  report.AddPictureSizedAt(black.get(), 100.0, 200.0, 50.0, 20.0, 0);
  ASSERT_TRUE(report.Print());
  const PdfInfo info = ReadPdfInfo(jobs.Pdf("Pictures"));
  EXPECT_EQ(info.pages, 1);
  EXPECT_NEAR(info.widthPt, 595.0, kWholePoint);  // A4
  EXPECT_NEAR(info.heightPt, 842.0, kWholePoint);
  const Raster page = RenderPdfPage(jobs.Pdf("Pictures"), 1, kDpi);
  ASSERT_EQ(page.width, kWidth);
  std::string error;
  EXPECT_TRUE(WritePng("printed_pictures.png", page, &error)) << error;  // for looking at
  const auto px = [](double mm) { return MmToDots(mm); };
  HDC screen = GetWindowDC(nullptr);
  const double screenDpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  const auto pixelMm = [&](double pixels) { return pixels * 25.4 / screenDpi; };
  // Whether a box is inked exactly from left to right (mm) along its
  // middle row, and not at all just above its top.
  const auto boxAt = [&](double left, double right, double top, double height) {
    const int row = px(top + height / 2), l = px(left), r = px(right);
    EXPECT_EQ(DarkInRows(page, row, row + 1, l + 2, r - 2), r - 4 - l) << left;
    EXPECT_EQ(DarkInRows(page, row, row + 1, l - 40, l - 2), 0) << left;
    EXPECT_EQ(DarkInRows(page, row, row + 1, r + 2, r + 40), 0) << left;
    EXPECT_EQ(DarkInRows(page, px(top) - 3, px(top) - 2, l, r), 0) << left;
    EXPECT_GT(DarkInRows(page, px(top) + 2, px(top) + 3, l, r), 0) << left;
  };
  // Alignment 6 centres across the anchor; the top stays on it.
  const TSize natural = black->GetBitmapSize();
  ASSERT_EQ(white->GetBitmapSize(), natural);
  const double w = pixelMm(natural.cx), h = pixelMm(natural.cy), cx = pixelMm(300);
  boxAt(cx - w / 2, cx + w / 2, pixelMm(200), h);
  // The white one shows only its frame.
  const int frameTop = px(pixelMm(500)), middle = px(pixelMm(500) + h / 2);
  EXPECT_GT(DarkInRows(page, frameTop - 1, frameTop + 2, px(cx - w / 2), px(cx)), 100);
  EXPECT_EQ(DarkInRows(page, middle, middle + 1, px(cx - w / 2) + 2, px(cx + w / 2) - 2), 0);
  EXPECT_EQ(DarkInRows(page, middle, middle + 1, px(cx - w / 2) - 2, px(cx + w / 2) + 2), 2);
  // 50 mm wide at 100 mm: from 75 mm to 125 mm.
  boxAt(75.0, 125.0, 200.0, 20.0);
  EXPECT_EQ(DarkInRows(page, px(222.0), px(222.0) + 1, px(75.0), px(125.0)), 0);
}

}  // namespace

namespace {

// A graph whose owner can draw it again is printed as vector drawing over
// its place on the page, on the background it has when printed; its own
// bitmap stays as it was.
TEST(DirectPrint, AGraphItsOwnerCanDrawIsPrintedAsLinesAndText) {
  constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);
  constexpr int kW = 320, kH = 200;
  auto graph = Picture(kBlack, kW, kH);
  TGraph& g = *graph;
  g.SetPictureDrawer([&g] {
    g.ResetPen();
    const COLORREF ink = g.GetBackgroundColor() == kWhite ? kBlack : kWhite;
    g.SetPen(PS_SOLID, 1, ink);
    g.SetTextColor(ink);
    g.SetViewport(0, 0, 0, 0, 0, 0);
    g.SetWorldWindow(0.0, 1.0, 0.0, 1.0);
    g.LineTo(0.0, 0.0, 0);
    g.LineTo(1.0, 1.0, 1);
    g.TextOut(10, 10, "Meridional", TA_LEFT | TA_TOP);
    g.Redraw();
  });
  g.GetPictureDrawer()();
  // The bitmap's middle row: white where the diagonal crosses it.
  const auto middleRow = [&] {
    g.ResetClip();
    std::vector<COLORREF> row;
    for (int x = 0; x < kW; ++x) row.push_back(g.GetMemoryDC()->GetPixel(x, kH / 2));
    return row;
  };
  const std::vector<COLORREF> before = middleRow();
  ASSERT_EQ(std::count(before.begin(), before.end(), kWhite), 1);

  g.SetBackgroundColor(kWhite);
  const ScopedPrintJobs jobs;
  TDirectPrint report(nullptr, "Drawn");
  constexpr double kLeft = 20.0, kTop = 80.0, kWidthMm = 120.0, kHeightMm = 75.0;
  report.AddPictureSizedAt(graph.get(), kLeft, kTop, kWidthMm, kHeightMm, 0);
  ASSERT_TRUE(report.Print());
  const std::string pdf = jobs.Pdf("Drawn");
  EXPECT_TRUE(PdfImages(pdf).empty()) << "no picture of the graph's bitmap";
  EXPECT_NE(PdfText(pdf).find("Meridional"), std::string::npos);

  const Raster page = RenderPdfPage(pdf, 1, kDpi);
  ASSERT_EQ(page.width, kWidth);
  std::string error;
  EXPECT_TRUE(WritePng("printed_drawn_graph.png", page, &error)) << error;  // for looking at
  // The diagonal from the lower left to the upper right of the block, on
  // white: each row of the block is inked only near the diagonal.
  for (double t : {0.25, 0.5, 0.75}) {
    const int row = MmToDots(kTop + (1.0 - t) * kHeightMm), x = MmToDots(kLeft + t * kWidthMm);
    const int l = MmToDots(kLeft), r = MmToDots(kLeft + kWidthMm), near = MmToDots(2.0);
    EXPECT_GT(DarkInRows(page, row, row + 1, x - near, x + near), 0) << t;
    EXPECT_EQ(DarkInRows(page, row, row + 1, l, x - near) + DarkInRows(page, row, row + 1, x + near, r), 0) << t;
  }
  // Nothing lies beyond the block, and the graph keeps its own picture.
  EXPECT_EQ(DarkInRows(page, 0, MmToDots(kTop) - 2), 0);
  EXPECT_EQ(DarkInRows(page, MmToDots(kTop + kHeightMm) + 2, page.height), 0);
  EXPECT_EQ(middleRow(), before);
}

}  // namespace
