#include "platform/controls/common_dialogs/print_dialog.h"

#include <gtest/gtest.h>

#include "platform/controls/common_dialogs/paper_sizes.h"
#include "platform/controls/common_dialogs/print_dlg.h"
#include "platform/gdi/device_context.h"
#include "tests/platform/common_dialogs/dialog_test_support.h"

namespace {

using Range = PrintDialog::Range;

PRINTDLG PagesOneToTwenty() {
  PRINTDLG pd;
  pd.nMinPage = 1;
  pd.nMaxPage = 20;
  return pd;
}

TEST(PrintDialog, PageRangeAndCopiesComeBackInTheData) {
  PRINTDLG pd = PagesOneToTwenty();
  pd.Flags = PD_NOSELECTION;
  ScriptedUser<PrintDialog> user([](PrintDialog& d) {
    EXPECT_EQ(d.caption(), "Print");
    EXPECT_STREQ(d.printer(), "PDF file");
    EXPECT_EQ(d.range(), Range::All);
    d.SelectRange(Range::Selection);
    EXPECT_EQ(d.range(), Range::All) << "selection is switched off by the caller";
    d.TypeFromPage("3");
    d.TypeToPage("7");
    EXPECT_EQ(d.range(), Range::Pages);
    d.TypeCopies("2");
    d.CheckCollate(true);
    d.PressOk();
  });
  ASSERT_TRUE(PrintDlg(&pd));
  EXPECT_EQ(pd.Flags & PD_RANGEMASK, PD_PAGENUMS);
  EXPECT_EQ(pd.nFromPage, 3);
  EXPECT_EQ(pd.nToPage, 7);
  EXPECT_EQ(pd.nCopies, 2);
  EXPECT_TRUE(pd.Flags & PD_COLLATE);
  EXPECT_EQ(pd.hDC, nullptr);
}

TEST(PrintDialog, WrongNumbersAreToldAndNothingIsPrintedUntilCorrected) {
  const struct {
    const char* from;
    const char* to;
    const char* copies;
    const char* message;
  } cases[] = {
      {"0", "5", "1", "Enter page numbers from 1 to 20."},
      {"3", "21", "1", "Enter page numbers from 1 to 20."},
      {"x", "5", "1", "Enter page numbers from 1 to 20."},
      {"9", "4", "1",
       "The first page to print comes after the last.\nEnter the lower number in From."},
      {"1", "2", "0", "Enter a number of copies from 1 to 999."},
      {"1", "2", "1000", "Enter a number of copies from 1 to 999."},
  };
  for (const auto& c : cases) {
    PRINTDLG pd = PagesOneToTwenty();
    ScriptedUser<PrintDialog> user([&](PrintDialog& d) {
      d.TypeFromPage(c.from);
      d.TypeToPage(c.to);
      d.TypeCopies(c.copies);
      d.PressOk();
      EXPECT_FALSE(d.ended()) << c.from << "-" << c.to << " x" << c.copies;
      d.PressCancel();
    });
    EXPECT_FALSE(PrintDlg(&pd));
    EXPECT_EQ(user.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(pd.nFromPage, 1);
  }
}

TEST(PrintDialog, SetupFromThePrintDialogKeepsOrientationAndPaper) {
  PRINTDLG pd;
  pd.Flags = PD_RETURNDC;
  int setups = 0;
  SetCommonDialogAnswerer([&](CommonDialog& dialog) {
    auto& d = dynamic_cast<PrintDialog&>(dialog);
    if (d.setup()) {
      ++setups;
      EXPECT_EQ(d.caption(), "Print Setup");
      EXPECT_EQ(d.templateName(), "PRNSETUPDLGORD");
      d.SelectOrientation(DMORIENT_LANDSCAPE);
      d.SelectPaper(DMPAPER_A5);
      d.SelectPaper(12345);  // unknown: ignored
      d.PressOk();
      return;
    }
    EXPECT_EQ(d.templateName(), "PRINTDLGORD");
    d.PressSetup();
    EXPECT_EQ(d.orientation(), DMORIENT_LANDSCAPE);
    d.PressOk();
  });
  const BOOL ok = PrintDlg(&pd);
  SetCommonDialogAnswerer({});
  ASSERT_TRUE(ok);
  EXPECT_EQ(setups, 1);
  EXPECT_EQ(pd.DevMode.dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(pd.DevMode.dmPaperSize, DMPAPER_A5);
  ASSERT_NE(pd.hDC, nullptr);
  // A5 landscape at 300 dpi: 210 mm across, 148 mm down.
  EXPECT_EQ(GetDeviceCaps(pd.hDC, HORZRES), 2480);
  EXPECT_EQ(GetDeviceCaps(pd.hDC, VERTRES), 1748);
  DeleteDC(pd.hDC);
}

TEST(PrintDialog, ReturnDefaultAsksNothing) {
  PRINTDLG pd;
  pd.Flags = PD_RETURNDEFAULT;
  pd.DevMode.dmPaperSize = DMPAPER_LEGAL;
  ScriptedUser<PrintDialog> user([](PrintDialog&) {});
  ASSERT_TRUE(PrintDlg(&pd));
  EXPECT_EQ(user.opened, 0);
  EXPECT_STREQ(pd.DevMode.dmDeviceName, "PDF file");
  EXPECT_EQ(pd.DevMode.dmPaperSize, DMPAPER_A4);
}

TEST(PaperSizes, PixelsAtPrinterResolution) {
  const struct {
    short paper;
    short orientation;
    int dpi;
    PagePixels expected;
  } cases[] = {
      {DMPAPER_A4, DMORIENT_PORTRAIT, 300, {2480, 3508}},
      {DMPAPER_A4, DMORIENT_LANDSCAPE, 300, {3508, 2480}},
      {DMPAPER_LETTER, DMORIENT_PORTRAIT, 100, {850, 1100}},
      {999, DMORIENT_PORTRAIT, 300, {2480, 3508}},
  };
  for (const auto& c : cases) {
    const PagePixels p = PaperSizeInPixels(c.paper, c.orientation, c.dpi);
    EXPECT_EQ(p.width, c.expected.width) << c.paper;
    EXPECT_EQ(p.height, c.expected.height) << c.paper;
  }
}

}  // namespace
