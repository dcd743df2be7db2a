// The colour legend's labels and colours, and the curve plot's breaks.
#include "analysis/windows/view_indication_dlg.h"

#include <gtest/gtest.h>

#include "analysis/windows/c_graph.h"
#include "analysis/windows/curve_colors.h"
#include "analysis/windows/curve_plot.h"
#include "analysis/windows/easy_aberrations_dlg.h"
#include "resources/analysis_ids.h"
#include "tests/analysis/windows/analysis_window_fixture.h"
#include "ui/graphs/graph.h"

namespace {

void SetSpectrum(TOpticalSystem& s, int count, int monochrome) {
  s.Info.Spectrum.Allocate(count, 1);
  for (int i = 0; i < count; ++i) s.Info.Spectrum[i] = {0.4 + 0.1 * i, 1.0};
  s.Info.MonochromeSystem = monochrome;
  s.Info.LambdaW = 0.5;
}

void SetBeams(TOpticalSystem& s, int count) {
  s.Info.AlfaM.Allocate(count, 1);
  for (int i = 0; i < count; ++i) s.Info.AlfaM[i] = i;
}

class Legend : public AnalysisWindowTest {
 protected:
  TViewIndicationDlg& Show(int beam, int wave, int mode) {
    legend_ = std::make_unique<TViewIndicationDlg>(&Editor, &system_, beam, wave, mode);
    EXPECT_TRUE(legend_->Create());
    RunUntilIdle();
    return *legend_;
  }
  void TearDown() override {
    if (legend_ && legend_->GetHandle()) legend_->Destroy();
    legend_.reset();
    AnalysisWindowTest::TearDown();
  }
  TOpticalSystem system_;
  std::unique_ptr<TViewIndicationDlg> legend_;
};

TEST_F(Legend, WavelengthsTakeTheirPlaceOnTheRamp) {
  SetBeams(system_, 3);
  SetSpectrum(system_, 3, 0);
  struct Case {
    int mode;
    double positions[3];
  } cases[] = {{TViewIndicationDlg::kFromAberrations, {2.0 / 4, 3.0 / 4, 4.0 / 4}},
               {TViewIndicationDlg::kFromSpotDiagram, {1.0 / 3, 2.0 / 3, 3.0 / 3}}};
  for (const Case& c : cases) {
    TViewIndicationDlg& l = Show(0, -1, c.mode);
    EXPECT_EQ(l.Heading(), "Lambda");
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l.Label(1), "0.5");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(l.LabelColor(i), RampColor(nullptr, c.positions[i])) << i;
    EXPECT_EQ(l.LabelColor(3), RGB(192, 192, 192));
    legend_->Destroy();
  }
}

TEST_F(Legend, AMonochromeSpotDiagramShowsTheWorkingWavelength) {
  SetBeams(system_, 3);
  SetSpectrum(system_, 3, 1);
  TViewIndicationDlg& l = Show(0, -1, TViewIndicationDlg::kFromSpotDiagram);
  ASSERT_EQ(l.Count(), 1);
  EXPECT_EQ(l.Label(0), "0.5");
  EXPECT_EQ(l.LabelColor(0), RampColor(nullptr, 0.83));
}

TEST_F(Legend, BeamsCycleThroughSixColoursAndMoreThanTwentyAreCut) {
  SetBeams(system_, 7);
  SetSpectrum(system_, 1, 1);
  TViewIndicationDlg& l = Show(-1, 0, TViewIndicationDlg::kFromAberrations);
  EXPECT_EQ(l.Heading(), "Beams");
  ASSERT_EQ(l.Count(), 7);
  EXPECT_EQ(l.LabelColor(6), RGB(255, 255, 0));  // beam 7 is yellow as beam 1
  EXPECT_EQ(l.LabelColor(2), RGB(255, 0, 0));
  EXPECT_EQ(l.LabelColor(5), RGB(128, 128, 255));
  SavePng(l.GetHandle(), "legend_seven_beams.png");
  legend_->Destroy();
  SetBeams(system_, 25);
  TViewIndicationDlg& many = Show(-1, 0, TViewIndicationDlg::kFromAberrations);
  EXPECT_EQ(many.Count(), 20);
  EXPECT_EQ(many.Label(19), "19");
  EXPECT_EQ(many.Label(20), "");
  // One beam and one wavelength: the beam alone, in the first colour.
  legend_->Destroy();
  TViewIndicationDlg& one = Show(2, 0, TViewIndicationDlg::kFromAberrations);
  EXPECT_EQ(one.Count(), 1);
  EXPECT_EQ(one.Label(0), "2");
  EXPECT_EQ(one.LabelColor(0), RGB(255, 255, 0));
  EXPECT_EQ(one.LabelColor(1), RGB(192, 192, 192));
}

// One curve on a white plot: y = 0.5 at x = -1 .. 1 in 21 samples, of
// which the 11th lies far beyond the plotted range.
class CurvePlot : public AnalysisWindowTest {};

TEST_F(CurvePlot, ACurveIsBrokenWhereSamplesAreMissingAndStartsAtItsFirstSample) {
  TCGraph plot(nullptr, 0, 0, 220, 120, WS_POPUP | kGraphBitmapOnly, RGB(255, 255, 255));
  ASSERT_TRUE(plot.Create());
  TAberrationCurves c;
  c.View = CM_VIEW_TRANSVERSE;
  c.Slots = 1;
  c.Samples = 21;
  c.BeamCurves = true;
  TCurveFan& fan = c.Meridional;
  fan.Values.Allocate(1, 21);
  fan.Abscissa.Allocate(1, 21);
  fan.Passed.Allocate(1, 21);
  fan.Counts.Allocate(1, 1);
  fan.Counts[0] = 21;
  for (int i = 0; i < 21; ++i) {
    fan.Abscissa[i] = -1.0 + 0.1 * i;
    fan.Values[i] = i == 10 ? 100.0 : 0.5;
    fan.Passed[i] = 1;
  }
  fan.Lo = -1.0, fan.Hi = 1.0, fan.XMin = -1.2, fan.XMax = 1.2;
  DrawCurvePlot(plot, c, fan, nullptr);
  auto pixel = [&](double x, double y) {
    plot.ResetClip();
    const TPoint p = plot.WorldToDevice(x, y);
    return plot.GetMemoryDC()->GetPixel(p.x, p.y);
  };
  const COLORREF yellow = RGB(255, 255, 0), white = RGB(255, 255, 255);
  EXPECT_EQ(pixel(-0.55, 0.5), yellow);  // along the curve
  EXPECT_EQ(pixel(0.05, 0.5), white);    // the gap of the missing sample
  EXPECT_EQ(pixel(0.45, 0.5), yellow);
  // No segment from the origin to the first sample.
  EXPECT_EQ(pixel(-0.5, 0.25), white);
  plot.Destroy();
}

TEST_F(CurvePlot, ANewPlotBackgroundGoesToBothPlots) {
  Open("cooke_triplet");
  TShowEasyAberrationsDlg w(&Editor, Document, nullptr, Scratch("RizAzi2Z.ini"));
  ASSERT_TRUE(w.Create());
  EXPECT_EQ(w.SendMessage(WM_PLOT_BACKGROUND, 0, static_cast<LPARAM>(RGB(255, 255, 255))), 1);
  EXPECT_EQ(w.MeridionalPlot->GetBackgroundColor(), RGB(255, 255, 255));
  EXPECT_EQ(w.SagittalPlot->GetBackgroundColor(), RGB(255, 255, 255));
  EXPECT_EQ(PlotContrastColor(*w.SagittalPlot), RGB(0, 0, 0));
  RunUntilIdle();
  SavePng(w.GetHandle(), "aberrations_transverse_cooke_triplet_white.png");
  w.Destroy();
}

}  // namespace
