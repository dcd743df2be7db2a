// The Narcissus table of the infrared example against an independent
// paraxial computation, its checks of the typed inputs, and the dialog.
#include "analysis/narcissus_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/narcissus_merit.h"
#include "analysis/windows/narciss_dlg.h"
#include "platform/gdi/gdi.h"
#include "resources/analysis_ids.h"
#include "tests/analysis/planck_reference.h"
#include "tests/analysis/windows/analysis_window_fixture.h"
#include "ui/tables/table_body.h"
#include "ui/tables/table_store.h"

namespace {

// The paraxial heights of the ray from the object's centre through the rim
// of surface 1, at every surface: forward through all surfaces; or forward
// to surface u, reflected there and back to the object plane (the return
// path of a reflection at u), one height per surface met. Signed indices
// and axial positions, so that mirrors need no special case but the
// reflection itself.
std::vector<double> ForwardHeights(const TOpticalSystem& s) {
  const int n = s.Count();
  const double d = s.Surface(1)->General.DextY;
  double y = 0.0, u = d / (s.Surface(1)->General.Dx - s.Surface(0)->General.Dx);
  std::vector<double> h{0.0};
  for (int i = 1; i < n; ++i) {
    const TGeneralParameters& g = s.Surface(i)->General;
    y += u * (g.Dx - s.Surface(i - 1)->General.Dx);
    const double c = g.R == 0.0 ? 0.0 : 1.0 / g.R;
    u = (g.NBefore * u - y * c * (g.NAfter - g.NBefore)) / g.NAfter;
    h.push_back(y);
  }
  return h;
}

std::vector<double> ReturnHeights(const TOpticalSystem& s, int reflecting) {
  const double d = s.Surface(1)->General.DextY;
  double y = 0.0, u = d / (s.Surface(1)->General.Dx - s.Surface(0)->General.Dx);
  std::vector<double> h;
  for (int i = 1; i <= reflecting; ++i) {
    const TGeneralParameters& g = s.Surface(i)->General;
    y += u * (g.Dx - s.Surface(i - 1)->General.Dx);
    const double c = g.R == 0.0 ? 0.0 : 1.0 / g.R;
    const double n1 = g.NBefore, n2 = i == reflecting ? -g.NBefore : g.NAfter;
    u = (n1 * u - y * c * (n2 - n1)) / n2;
    h.push_back(y);
  }
  for (int k = reflecting - 1; k >= 0; --k) {
    const TGeneralParameters& g = s.Surface(k)->General;
    y += u * (g.Dx - s.Surface(k + 1)->General.Dx);
    h.push_back(y);
    if (k == 0) break;
    // Backwards through surface k: the signs of both media turn over.
    const double c = g.R == 0.0 ? 0.0 : 1.0 / g.R;
    const double n1 = -g.NAfter, n2 = -g.NBefore;
    u = (n1 * u - y * c * (n2 - n1)) / n2;
  }
  return h;
}

double Tightest(const std::vector<double>& heights, const std::vector<double>& limits) {
  double r = 1e18;
  for (size_t i = 0; i < heights.size(); ++i)
    if (heights[i] != 0.0) r = std::min(r, std::fabs(limits[i] / heights[i]));
  return r;
}

// A cell's text read back, and half of its last shown digit.
void ExpectCell(const std::string& cell, double expected, const std::string& what) {
  ASSERT_FALSE(cell.empty()) << what;
  const double shown = std::stod(cell);
  const size_t point = cell.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(cell.size() - point - 1);
  EXPECT_NEAR(shown, expected, 0.51 * std::pow(10.0, -decimals) + 1e-12) << what << ": " << cell;
}

class NarcissusOfTheInfraredScanner : public AnalysisWindowTest {
 protected:
  void SetUp() override {
    AnalysisWindowTest::SetUp();
    Open("infrared_scanner");
    turned_ = Document.System();
    ASSERT_EQ(turned_.TurnSystem(), 1);
  }
  TSystemImage turned_;
};

TEST_F(NarcissusOfTheInfraredScanner, TheTableHasTheParaxialValues) {
  std::string message;
  TNarcissParameters p = DefaultNarcissParameters(turned_, &message);
  EXPECT_TRUE(message.empty()) << message;
  const int n = turned_.Count();
  ASSERT_EQ(n, 7);
  // The flat mirror is surface 1 of the turned copy: number n - 1.
  EXPECT_EQ(p.Scanner, n - 1);
  EXPECT_EQ(p.BandMin, 8.0);
  EXPECT_EQ(p.BandMax, 11.5);
  p.BandMax = 14.0;
  TNarcissusTable table;
  ASSERT_EQ(ComputeNarcissusTable(turned_, p, 1, table), "");
  EXPECT_EQ(p.ScanPositions, 1);
  const double k = ReferenceNarcissusFactor(8, 14, 20, -195.86, 20, 0.01);
  EXPECT_NEAR(table.Factor / k, 1.0, 1e-5);

  std::vector<double> limits;
  for (int i = 0; i < n; ++i) limits.push_back(turned_.Surface(i)->General.DextY);
  std::vector<double> forward = ForwardHeights(turned_);
  forward.erase(forward.begin());
  const double f = Tightest(forward, std::vector<double>(limits.begin() + 1, limits.end()));
  const int is = p.Scanner - 1;
  ASSERT_EQ(static_cast<int>(table.Cells.size()), is + 1);
  double total = 0.0;
  for (int u = n - 1; u >= n - is; --u) {
    const int r = n - 1 - u;
    const std::vector<std::string>& row = table.Cells[static_cast<size_t>(r)];
    EXPECT_EQ(row[0], std::to_string(r + 1));
    const TGeneralParameters& g = turned_.Surface(u)->General;
    if (g.NBefore == g.NAfter || g.IsMirror()) {
      EXPECT_EQ(row[1], "0") << u;
      continue;
    }
    const std::vector<double> back = ReturnHeights(turned_, u);
    std::vector<double> backLimits(limits.begin() + 1, limits.begin() + u + 1);
    for (int k2 = u - 1; k2 >= 0; --k2) backLimits.push_back(limits[static_cast<size_t>(k2)]);
    const double rr = Tightest(back, backLimits);
    total += rr * rr / (f * f);
    ExpectCell(row[1], k * rr * rr / (f * f), "surface " + std::to_string(u));
  }
  EXPECT_GT(total, 0.0);
  EXPECT_EQ(table.Cells[static_cast<size_t>(is)][0], "All");
  ExpectCell(table.Cells[static_cast<size_t>(is)][1], k * total, "All");
  // One scan position: the other columns keep their "-".
  EXPECT_EQ(table.Titles[0], "#sf");
  EXPECT_EQ(table.Titles[1], "0");
  for (int c = 2; c < TNarcissusTable::kColumns; ++c) EXPECT_EQ(table.Titles[c], "-");
}

TEST_F(NarcissusOfTheInfraredScanner, ScanPositionsTurnTheScanner) {
  TNarcissParameters p = DefaultNarcissParameters(turned_, nullptr);
  p.MaxScanAngle = 4.0;
  TNarcissusTable table;
  ASSERT_EQ(ComputeNarcissusTable(turned_, p, 1, table), "");
  EXPECT_EQ(p.ScanPositions, 5);
  EXPECT_EQ(table.Titles[1], "0");
  EXPECT_EQ(table.Titles[5], "4");
  // At the middle of the scan the returned beam leaves the detector: the
  // total falls from the centre of the scan outward.
  const std::vector<std::string>& all = table.Cells.back();
  EXPECT_GE(std::stod(all[1]), std::stod(all[5]));
}

TEST(NarcissusInputs, TheScannerAndTheBandAreChecked) {
  TOpticalSystem s;
  for (int i = 0; i < 7; ++i) s.AddSurface(new TSurface(i * 10.0, 0, 0));
  struct Case {
    int scanner;
    double from, to;
    const char* message;
  } cases[] = {
      {2, 8, 14, "Incorrect set of scanner surface..."},
      {7, 8, 14, "Incorrect set of scanner surface..."},
      {3, 8, 14, ""},
      {6, 8, 14, ""},
      {4, 0.5, 14, "Incorrect set of spectral band... Minimal wavelength must be greater than 1. mkm"},
      {4, 8, 0.9, "Incorrect set of spectral band... Maximal wavelength must be greater than 1. mkm"},
      {4, 14, 8, "Incorrect set of spectral band... Minimal wavelength greater or equal maximal"},
      {4, 8, 8, "Incorrect set of spectral band... Minimal wavelength greater or equal maximal"},
  };
  for (const Case& c : cases) {
    TNarcissParameters p;
    p.Scanner = c.scanner;
    p.BandMin = c.from;
    p.BandMax = c.to;
    EXPECT_EQ(CheckNarcissParameters(s, p), c.message) << c.scanner << " " << c.from << " " << c.to;
  }
}

TEST_F(NarcissusOfTheInfraredScanner, TheDialogShowsTheTableAndRefusesBadInput) {
  TNarcissParameters p = DefaultNarcissParameters(turned_, nullptr);
  TNarcissDlg dialog(&Editor, &turned_, &p, 1);
  ASSERT_TRUE(dialog.Create());
  dialog.SetDlgItemText(IDC_NARCISS_SCANNER, "2");
  dialog.SendMessage(WM_COMMAND, IDC_NARCISS_COMPUTE, 0);
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0], "Narciss message: Incorrect set of scanner surface...");
  dialog.SetDlgItemText(IDC_NARCISS_SCANNER, "6");
  dialog.SetDlgItemText(IDC_NARCISS_BAND_MAX, "14");
  dialog.SendMessage(WM_COMMAND, IDC_NARCISS_COMPUTE, 0);
  RunUntilIdle();
  EXPECT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(p.BandMax, 14.0);
  const TNarcissusTable& result = dialog.Result();
  ASSERT_EQ(result.Cells.size(), 6u);
  TTable2<std::string>& cells = *dialog.Table()->Body()->Cells;
  for (size_t r = 0; r < result.Cells.size(); ++r)
    for (int c = 0; c < 2; ++c) EXPECT_EQ(cells.GetCell(c, static_cast<int>(r)).text, result.Cells[r][c]);
  RunUntilIdle();
  SavePng(dialog.GetHandle(), "narcissus_dialog.png");
  dialog.Destroy();
}

// The pixels a text covers, drawn alone and unclipped in the font and
// colours of a table cell.
int TextPixels(HDC like, HGDIOBJ font, const std::string& text, COLORREF fg, COLORREF bg) {
  constexpr int kRoom = 200;
  HDC dc = ::CreateCompatibleDC(like);
  HBITMAP bitmap = ::CreateCompatibleBitmap(like, kRoom, kRoom);
  HGDIOBJ oldBitmap = ::SelectObject(dc, ToGdiObject(bitmap));
  HGDIOBJ oldFont = ::SelectObject(dc, font);
  RECT all{0, 0, kRoom, kRoom};
  ::SetBkColor(dc, bg);
  ::ExtTextOut(dc, 0, 0, ETO_OPAQUE, &all, "", 0, nullptr);
  ::SetTextColor(dc, fg);
  ::SetBkMode(dc, TRANSPARENT);
  RECT place{kRoom / 4, kRoom / 4, kRoom, kRoom};
  ::DrawText(dc, text.c_str(), -1, &place, DT_SINGLELINE | DT_NOCLIP);
  int n = 0;
  for (int y = 0; y < kRoom; ++y)
    for (int x = 0; x < kRoom; ++x) n += ::GetPixel(dc, x, y) != bg;
  ::SelectObject(dc, oldFont);
  ::SelectObject(dc, oldBitmap);
  ::DeleteObject(ToGdiObject(bitmap));
  ::DeleteDC(dc);
  return n;
}

TEST_F(NarcissusOfTheInfraredScanner, TheTableShowsItsDigitsWhole) {
  TNarcissParameters p = DefaultNarcissParameters(turned_, nullptr);
  TNarcissDlg dialog(&Editor, &turned_, &p, 1);
  ASSERT_TRUE(dialog.Create());
  dialog.SetDlgItemText(IDC_NARCISS_SCANNER, "6");
  dialog.SendMessage(WM_COMMAND, IDC_NARCISS_COMPUTE, 0);
  RunUntilIdle();
  TWinTableEdit& body = *dialog.Table()->Body();
  // The rows are lower than the font's line: the digits must still show
  // whole, decimal points and bottoms included.
  ASSERT_LT(static_cast<int>(body.CellSize(1, 1).cy), 12);
  HDC dc = ::GetDC(body.GetHandle());
  for (int row = 1; row <= 4; ++row) {
    const std::string text = body.Cells->GetCell(1, row).text;
    ASSERT_NE(text.find('.'), std::string::npos) << text;
    const TPoint o = body.CellOrigin(1, row) - body.ScrollPosition();
    const TSize size = body.CellSize(1, row);
    // Inside the grid lines on the cell's top and left edges.
    const COLORREF bg = ::GetPixel(dc, o.x + 1, o.y + 1);
    int shown = 0;
    for (int y = o.y + 1; y < o.y + size.cy; ++y)
      for (int x = o.x + 1; x < o.x + size.cx; ++x) shown += ::GetPixel(dc, x, y) != bg;
    EXPECT_EQ(shown, TextPixels(dc, body.CellFont->GetHandle(), text, RGB(0, 0, 128), bg))
        << "row " << row << ": " << text;
  }
  ::ReleaseDC(body.GetHandle(), dc);
  dialog.Destroy();
}

TEST_F(NarcissusOfTheInfraredScanner, TheCommandRefusesWhatItCantAnalyse) {
  TSystemImage one;
  one.AddSurface(new TSurface());
  RunNarcissusAnalysis(&Editor, one);
  EXPECT_TRUE(Boxes.empty());
  TSystemImage afocal(Document.System());
  afocal.Info.ImageFinite = 0;
  RunNarcissusAnalysis(&Editor, afocal);
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0], "Warning: Narcissus effect can't be calculated for this system.\n           Image is not finite!\n");
}

}  // namespace

namespace {

TEST_F(NarcissusOfTheInfraredScanner, TheMeritGrowsWithTheReturnedBeam) {
  // The lens surfaces in front of the flat scanning mirror (surface 1 of
  // the turned system) reflect some of the detector's beam back to it; the
  // mirror itself and the object plane do not count.
  const double all = NarcissusMerit(turned_, turned_.Count() - 1);
  EXPECT_GT(all, 0.0);
  EXPECT_EQ(NarcissusMerit(turned_, 2), 0.0);  // only the detector plane and the mirror before
  EXPECT_GT(NarcissusMerit(turned_, 3), 0.0);
  EXPECT_LE(NarcissusMerit(turned_, 3), all);
}

}  // namespace
