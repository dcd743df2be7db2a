// A beam that the image surface blocks (its bound too small for the beam's
// image height) is named on the aberrations window and said in its box of
// the spot diagram, instead of being left as curves or an empty cross.
#include <gtest/gtest.h>

#include <memory>

#include "analysis/windows/c_graph.h"
#include "analysis/windows/easy_aberrations_dlg.h"
#include "analysis/windows/spot_diagram.h"
#include "platform/gdi/gdi.h"
#include "tests/analysis/windows/analysis_window_fixture.h"

namespace {

class BeamsNotPassing : public AnalysisWindowTest {
 protected:
  void SetUp() override {
    AnalysisWindowTest::SetUp();
    Open("double_gauss");
    // The image surface keeps only the axial beam's spot: the outer
    // beams land beyond its bound.
    ASSERT_TRUE(Document.Restore([](TSystemImage& s) {
      TGeneralParameters& image = s.Surface(s.Count() - 1)->General;
      image.BoundTypeExt = BoundRound;
      image.DextY = image.DextX = 0.5;
      return true;
    }));
  }
};

// Pixels in the rectangle of the window's client area that are not the colour.
int OtherThan(HWND window, const RECT& r, COLORREF colour) {
  HDC dc = ::GetDC(window);
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += ::GetPixel(dc, x, y) != colour;
  ::ReleaseDC(window, dc);
  return n;
}

TEST_F(BeamsNotPassing, TheAberrationsWindowNamesTheBlockedBeams) {
  TShowEasyAberrationsDlg window(&Editor, Document, nullptr, Settings());
  ASSERT_TRUE(window.Create());
  RunUntilIdle();
  const TOpticalSystemInformation& info = Document.System().Info;
  ASSERT_EQ(info.AlfaM.Count(), 3);
  EXPECT_EQ(window.Curves.NotPassing, (std::vector<double>{info.AlfaM[1], info.AlfaM[2]}));
  // The notice is drawn in the plot's top-left corner, where the axes
  // leave the background alone.
  const COLORREF bk = window.MeridionalPlot->GetBackgroundColor();
  EXPECT_GT(OtherThan(window.MeridionalPlot->GetHandle(), RECT{0, 0, 60, 10}, bk), 20);
  window.Destroy();
}

TEST_F(BeamsNotPassing, TheSpotDiagramSaysSoInTheBlockedBeamsBox) {
  TSpotParameters record;
  TSpotDiagram window(&Editor, Document, record);
  ASSERT_TRUE(window.Create());
  RunUntilIdle();
  ASSERT_EQ(window.Data.Beams.size(), 3u);
  EXPECT_FALSE(window.Data.Beams[0].Points.empty());
  EXPECT_TRUE(window.Data.Beams[2].Points.empty());
  // The last beam's box: the bar's column, then boxes of Field pixels with
  // gaps of 10; its cross alone is one row and one column of pixels.
  const int side = record.Field, left = 27 + 2 * (side + 10);
  const COLORREF bk = window.Plot->GetBackgroundColor();
  EXPECT_GT(OtherThan(window.Plot->GetHandle(), RECT{left, 0, left + side, side}, bk), 2 * side + 50);
  SavePng(window.GetHandle(), "spot_blocked_beam.png");
  window.Destroy();
}

}  // namespace
