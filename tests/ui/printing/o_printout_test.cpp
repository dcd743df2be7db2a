// The printing base: pages printed until the content ends, the printouts'
// millimetre of 1/25.2 inch, the banner, bitmap copies and the dialog hook.
#include "ui/printing/o_printout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/controls/common_dialogs/common_dialog.h"
#include "platform/controls/button.h"
#include "platform/controls/common_dialogs/common_dialog_ids.h"
#include "platform/controls/message_box.h"
#include "platform/display/headless_display.h"
#include "platform/framework/gdi_object.h"
#include "platform/gdi/gdi.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/win/display.h"
#include "platform/win/message_queue.h"
#include "tests/support/scratch_directory.h"
#include "tests/ui/printing/printed_pages.h"
#include "ui/graphs/graph.h"
#include "ui/printing/o_printer.h"
#include "tests/support/tolerances.h"

namespace {

constexpr int kA4Height300 = 3508;

// A content that goes on for a given number of pages, each page marked by a
// bar at the content's position, and the pages as printed.
class TPagedPrintout : public TOPrintout {
 public:
  explicit TPagedPrintout(int pages) : TOPrintout("Paged content"), Pages(pages) {}
  int PrintPageContent(TDC& dc) override {
    offsets.push_back(ContentOffset);
    onPage.push_back(CurrentPage);
    PrintBody(dc);
    rasters.push_back(CopyDcPixels(dc));
    return CurrentPage < Pages;
  }
  virtual void PrintBody(TDC&) {}
  int Pages;
  std::vector<int> offsets, onPage;
  std::vector<Raster> rasters;
};

class Printing : public ::testing::Test {
 protected:
  void SetUp() override {
    printer.SendToQueue = false;
    printer.SetOutputDirectory(directory.path().string());
    AnswerPrintDialog(true);
  }
  void TearDown() override { SetCommonDialogAnswerer({}); }
  static void AnswerPrintDialog(bool ok) {
    SetCommonDialogAnswerer([ok](CommonDialog& dialog) {
      if (ok) dialog.PressOk();
      else dialog.PressCancel();
    });
  }

  ScratchDirectory directory;
  TOPrinter printer{1, nullptr};
};

TEST_F(Printing, PagesFollowUntilTheContentEndsEachShiftedByOnePageHeight) {
  struct Case {
    int pages;
    std::vector<int> offsets;
  };
  for (const Case& c : {Case{1, {0}}, Case{3, {0, -kA4Height300, -2 * kA4Height300}}}) {
    TPagedPrintout printout(c.pages);
    ASSERT_TRUE(printer.Print(nullptr, printout, true)) << c.pages;
    EXPECT_EQ(printout.offsets, c.offsets) << c.pages;
    EXPECT_EQ(static_cast<int>(printout.onPage.size()), c.pages);
    EXPECT_EQ(PdfPages(printer.GetOutputFile()), c.pages);
  }
}

TEST_F(Printing, ACancelledDialogPrintsNothing) {
  AnswerPrintDialog(false);
  TPagedPrintout printout(2);
  EXPECT_FALSE(printer.Print(nullptr, printout, true));
  EXPECT_TRUE(printout.onPage.empty());
}

TEST_F(Printing, MillimetresAreOneInchIn25Point2) {
  struct Case {
    short dpi;
    double unitsPerMm;
    int x25mm2, y10mm;
    TSize a4;  // the page in logical units of the square mapping
  };
  const Case cases[] = {
      {300, 300 / 25.2, 300, 119, TSize(2480, kA4Height300)},  // 10 mm: 119.05 units
      {600, 600 / 25.2, 600, 238, TSize(4961, 7016)},          // 23.81 units a millimetre
  };
  for (const Case& c : cases) {
    printer.GetSetup().DevMode.dmPrintQuality = c.dpi;
    TPagedPrintout printout(1);
    ASSERT_TRUE(printer.Print(nullptr, printout, true));
    double x = 0.0, y = 0.0;
    printout.GetScale(x, y);
    EXPECT_DOUBLE_EQ(x, c.unitsPerMm) << c.dpi;
    EXPECT_DOUBLE_EQ(y, c.unitsPerMm) << c.dpi;
    EXPECT_EQ(printout.MmToX(25.2), c.x25mm2) << c.dpi;
    EXPECT_EQ(printout.MmToY(10.0), c.y10mm) << c.dpi;
    EXPECT_NEAR(printout.XToMm(c.dpi), 25.2, kSameArithmetic);
    EXPECT_NEAR(printout.YToMm(c.y10mm), 10.0, 0.1);
    TSize page;
    printout.GetPageSize(page);
    EXPECT_EQ(page, c.a4) << c.dpi;
  }
}

// The banner alone on a page.
class TBannerPrintout : public TPagedPrintout {
 public:
  TBannerPrintout() : TPagedPrintout(1) {}
  void PrintBody(TDC& dc) override { PrintHeader(dc, MmToX(20.0), MmToY(10.0)); }
};

TEST_F(Printing, TheBannerFramesDateAndTimeSizedByItsMeasuringText) {
  TBannerPrintout printout;
  ASSERT_TRUE(printer.Print(nullptr, printout, true));
  const Raster& page = printout.rasters.at(0);
  const int x = printout.MmToX(20.0), y = printout.MmToY(10.0);
  // The frame's size comes from "Time     21:08:39" in the 4 mm Arial.
  SIZE text{};
  {
    TPrintDC dc(CreatePrinterDC(2480, kA4Height300, 300));
    TOFont font("Arial", printout.MmToY(4.0), 0, 1);
    font.Create();
    font.SelectInto(dc);
    GetTextExtentPoint(dc, "Time     21:08:39", 17, &text);
    dc.RestoreFont();
  }
  const int right = x + text.cx + 20 - 1, bottom = y + 2 * text.cy + 21 - 1;
  // Four closed edges, dark along their whole length.
  EXPECT_EQ(DarkInRows(page, y, bottom + 1, x, x + 1), bottom + 1 - y);
  EXPECT_EQ(DarkInRows(page, y, bottom + 1, right, right + 1), bottom + 1 - y);
  EXPECT_EQ(DarkInRows(page, y, y + 1, x, right + 1), right + 1 - x);
  EXPECT_EQ(DarkInRows(page, bottom, bottom + 1, x, right + 1), right + 1 - x);
  // Two lines of text inside, nothing outside.
  const int middle = y + 8 + printout.MmToY(5.0);
  EXPECT_GT(DarkInRows(page, y + 2, middle, x + 2, right - 1), 100);
  EXPECT_GT(DarkInRows(page, middle, bottom - 1, x + 2, right - 1), 100);
  EXPECT_EQ(DarkInRows(page, 0, page.height, 0, page.width),
            DarkInRows(page, y, bottom + 1, x, right + 1));
  std::string error;
  Raster head(page);
  head.Resize(700, 300);
  for (int r = 0; r < 300; ++r)
    for (int c = 0; c < 700; ++c) head.At(c, r) = page.At(c + x - 20, r + y - 20);
  EXPECT_TRUE(WritePng("printed_banner.png", head, &error)) << error;  // for looking at
}

// A black source bitmap copied at a scale.
class TBitmapPrintout : public TPagedPrintout {
 public:
  explicit TBitmapPrintout(double scale) : TPagedPrintout(1), Scale(scale) {}
  void PrintBody(TDC& dc) override {
    HDC source = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, kSide, kSide / 10);
    HBITMAP old = SelectObject(source, bitmap);
    const RECT all{0, 0, kSide, kSide / 10};
    FillRect(source, &all, reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    PrintBitmap(dc, 100, 100, source, TRect(0, 0, kSide, kSide / 10), Scale, Scale);
    SelectObject(source, old);
    DeleteObject(bitmap);
    DeleteDC(source);
  }
  static constexpr int kSide = 1000;
  double Scale;
};

TEST_F(Printing, BitmapsAreStretchedOnlyBeyondAThousandthOfTheirSize) {
  struct Case {
    double scale;
    int printedWidth;
  };
  // 1.001 lies within 0.001 of 1 in floating point: copied unscaled.
  const Case cases[] = {{1.0, 1000}, {1.0005, 1000}, {1.001, 1000}, {1.002, 1002}, {0.5, 500}};
  for (const Case& c : cases) {
    TBitmapPrintout printout(c.scale);
    ASSERT_TRUE(printer.Print(nullptr, printout, true));
    const Raster& page = printout.rasters.at(0);
    EXPECT_EQ(DarkInRows(page, 120, 121), c.printedWidth) << c.scale;
  }
}

// A graph's picture: a white background with a black line along row 10.
class TGraphPrintout : public TPagedPrintout {
 public:
  TGraphPrintout(TGraph& graph, double scale) : TPagedPrintout(1), Graph(graph), Scale(scale) {}
  void PrintBody(TDC& dc) override { PrintGraphWindow(dc, Graph, 100, 100, Scale, Scale); }
  TGraph& Graph;
  double Scale;
};

TEST_F(Printing, GraphPicturesPrintInvertedOverTheirWholeScaledSize) {
  TGraph graph(nullptr, 0, 0, 200, 100, kGraphBitmapOnly | WS_OVERLAPPEDWINDOW, RGB(255, 255, 255));
  ASSERT_TRUE(graph.Create());
  const TSize natural = graph.GetBitmapSize();
  graph.GetMemoryDC()->PatBlt(TRect(0, 10, natural.cx, 11), BLACKNESS);
  for (double scale : {1.0, 2.0, 1.5}) {
    TGraphPrintout printout(graph, scale);
    ASSERT_TRUE(printer.Print(nullptr, printout, true));
    const Raster& page = printout.rasters.at(0);
    const int w = static_cast<int>(natural.cx * scale), h = static_cast<int>(natural.cy * scale);
    // The white background prints black, the black line white, and
    // nothing outside the picture as printed.
    const int line = 100 + static_cast<int>(10 * scale), middle = 100 + h / 2;
    EXPECT_EQ(DarkInRows(page, middle, middle + 1, 100, 100 + w), w) << scale;
    EXPECT_EQ(DarkInRows(page, 100 + h - 1, 100 + h, 100, 100 + w), w) << scale;
    EXPECT_EQ(DarkInRows(page, line, line + 1, 100, 100 + w), 0) << scale;
    EXPECT_EQ(DarkInRows(page, 0, page.height), DarkInRows(page, 100, 100 + h, 100, 100 + w))
        << scale;
  }
}

// A printer that records what its dialog hands it.
class TWatchingPrinter : public TOPrinter {
 public:
  explicit TWatchingPrinter(int setupHook = 0) : TOPrinter(setupHook, nullptr) {}
  void PrintDialogHook(TOPrintDialog&, UINT msg, WPARAM wParam, LPARAM lParam) override {
    seen.push_back({msg, wParam, lParam});
  }
  struct Message {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
  };
  std::vector<Message> seen;
};

TEST(PrintDialog, ShowsItsMessagesToThePrinterFirstAndDropsTheSetupHookWhenAsked) {
  TWatchingPrinter printer;
  for (int setupHook : {0, 1}) {
    TPrintDialog::TData data;
    data.Flags = PD_ENABLESETUPHOOK | PD_RETURNDC;
    TOPrintDialog dialog(setupHook, &printer, nullptr, data);
    EXPECT_EQ((data.Flags & PD_ENABLESETUPHOOK) != 0, setupHook == 0) << setupHook;
    EXPECT_EQ(data.Flags & PD_RETURNDC, PD_RETURNDC);
    dialog.DialogFunction(WM_COMMAND, 7, 9);
  }
  ASSERT_EQ(printer.seen.size(), 2u);
  EXPECT_EQ(printer.seen[1].msg, static_cast<UINT>(WM_COMMAND));
  EXPECT_EQ(printer.seen[1].wParam, 7u);
  EXPECT_EQ(printer.seen[1].lParam, 9);
  // Without an owner printer the dialog answers alone.
  TPrintDialog::TData data;
  EXPECT_FALSE(TOPrintDialog(1, nullptr, nullptr, data).DialogFunction(WM_COMMAND, 7, 9));
}

// On the display the printer hears its dialog from its initialisation on;
// the setup dialog opened from it only without the setup-hook flag.
TEST(PrintDialog, OnTheDisplayThePrinterHearsItsDialogsFromTheirStart) {
  AttachDisplay(std::make_unique<HeadlessDisplay>());
  for (int setupHook : {0, 1}) {
    TWatchingPrinter printer(setupHook);
    HWND print = nullptr;
    const auto press = [](HWND d, int id) {
      PostMessage(d, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                  reinterpret_cast<LPARAM>(GetDlgItem(d, id)));
    };
    WhenDialogOpens("PRINTDLGORD", [&](HWND d) {
      print = d;
      press(d, psh1);
    });
    WhenDialogOpens("PRNSETUPDLGORD", [&](HWND d) {
      press(d, IDCANCEL);
      press(print, IDOK);
    });
    ASSERT_TRUE(printer.ExecPrintDialog(nullptr)) << setupHook;
    int inits = 0, cancels = 0;
    for (const auto& m : printer.seen) {
      inits += m.msg == WM_INITDIALOG;
      cancels += m.msg == WM_COMMAND && LOWORD(m.wParam) == IDCANCEL;
    }
    ASSERT_FALSE(printer.seen.empty());
    EXPECT_EQ(printer.seen.front().msg, static_cast<UINT>(WM_INITDIALOG)) << setupHook;
    EXPECT_EQ(inits, setupHook ? 1 : 2) << setupHook;
    EXPECT_EQ(cancels, setupHook ? 0 : 1) << "the setup dialog's Cancel";
    ClearDialogScripts();
  }
  AttachDisplay(nullptr);
}

}  // namespace
