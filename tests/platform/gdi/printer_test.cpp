#include <gtest/gtest.h>

#include <filesystem>

#include "tests/platform/gdi/canvas.h"
#include "tests/support/file_contents.h"

namespace {

DOCINFO Document(const char* output) {
  DOCINFO info;
  info.lpszDocName = "Test";
  info.lpszOutput = output;
  return info;
}

TEST(Printing, PagesBecomeAPdfAtThePrintersResolution) {
  std::filesystem::remove("printed.pdf");
  HDC printer = CreatePrinterDC(850, 1100, 100);  // letter size at 100 dpi
  EXPECT_EQ(GetDeviceCaps(printer, TECHNOLOGY), DT_RASPRINTER);
  EXPECT_EQ(GetDeviceCaps(printer, LOGPIXELSX), 100);
  EXPECT_EQ(GetDeviceCaps(printer, HORZSIZE), 216);
  DOCINFO info = Document("printed.pdf");
  EXPECT_GT(StartDoc(printer, &info), 0);
  EXPECT_EQ(StartDoc(printer, &info), SP_ERROR);  // one document at a time
  for (int page = 0; page < 2; ++page) {
    EXPECT_GT(StartPage(printer), 0);
    // The page starts white whatever the last one held.
    SetMapMode(printer, MM_TEXT);
    EXPECT_EQ(GetPixel(printer, 500, 500), RGB(255, 255, 255));
    SetMapMode(printer, MM_LOENGLISH);  // a hundredth of an inch: a printer pixel here
    Rectangle(printer, 100, -100, 750, -1000);
    TextOut(printer, 120, -120, "Page", 4);
    EXPECT_GT(EndPage(printer), 0);
  }
  EXPECT_GT(EndDoc(printer), 0);
  std::string pdf = ReadBytes("printed.pdf");
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/Count 2"), std::string::npos);
  // 850 pixels at 100 dpi are 612 points.
  EXPECT_NE(pdf.find("612 792"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("printed.pdf.tmp"));
  EXPECT_TRUE(DeleteDC(printer));
}

BOOL Cancel(HDC, int) { return FALSE; }

TEST(Printing, FailuresLeaveNoFileAndSayWhy) {
  HDC printer = CreatePrinterDC(100, 100, 72);
  EXPECT_EQ(StartPage(printer), SP_ERROR);  // no document yet
  DOCINFO nowhere = Document("no_such_directory/out.pdf");
  EXPECT_EQ(StartDoc(printer, &nowhere), SP_ERROR);
  EXPECT_NE(PrintError(printer).find("no_such_directory"), std::string::npos);

  std::filesystem::remove("empty.pdf");
  DOCINFO empty = Document("empty.pdf");
  EXPECT_GT(StartDoc(printer, &empty), 0);
  EXPECT_EQ(EndDoc(printer), SP_ERROR);
  EXPECT_NE(PrintError(printer).find("no pages"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("empty.pdf"));

  std::filesystem::remove("cancelled.pdf");
  DOCINFO cancelled = Document("cancelled.pdf");
  SetAbortProc(printer, Cancel);
  EXPECT_GT(StartDoc(printer, &cancelled), 0);
  StartPage(printer);
  EXPECT_EQ(EndPage(printer), SP_ERROR);
  EXPECT_EQ(EndDoc(printer), SP_ERROR);
  EXPECT_FALSE(std::filesystem::exists("cancelled.pdf"));
  EXPECT_FALSE(std::filesystem::exists("cancelled.pdf.tmp"));
  DeleteDC(printer);

  Canvas screen(4, 4);
  EXPECT_EQ(StartDoc(screen.dc, &empty), SP_ERROR);  // not a printer
}

TEST(Printing, WritePdfTakesAListOfPages) {
  std::vector<Raster> pages(3);
  for (Raster& r : pages) r.Resize(144, 72, 0xFFFFFF);
  std::string error;
  ASSERT_TRUE(WritePdf("three_pages.pdf", pages, 72, &error)) << error;
  EXPECT_NE(ReadBytes("three_pages.pdf").find("/Count 3"), std::string::npos);
  EXPECT_FALSE(WritePdf("none.pdf", {}, 72, &error));
  EXPECT_FALSE(std::filesystem::exists("none.pdf"));
}

}  // namespace
