// The spot diagram window headless: its size from the settings record, the
// record's defaults and limits, the settings dialog, the legend, closing.
#include "analysis/windows/spot_diagram.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "analysis/windows/c_graph.h"
#include "analysis/windows/view_indication_dlg.h"
#include "foundation/keyword_file.h"
#include "resources/analysis_ids.h"
#include "tests/analysis/windows/analysis_window_fixture.h"
#include "tests/support/tolerances.h"

namespace {

class SpotWindow : public AnalysisWindowTest {
 protected:
  TSpotDiagram& Show(const std::string& system = "double_gauss") {
    Open(system);
    window_ = std::make_unique<TSpotDiagram>(&Editor, Document, Record);
    EXPECT_TRUE(window_->Create());
    RunUntilIdle();
    return *window_;
  }
  void TearDown() override {
    if (window_ && window_->GetHandle()) window_->Destroy();
    window_.reset();
    AnalysisWindowTest::TearDown();
  }
  TSpotParameters Record;
  std::unique_ptr<TSpotDiagram> window_;
};

TEST(SpotLabels, ShowTheSpanAndTheFieldInTheSystemsUnits) {
  struct Case {
    double value;
    int unit;
    const char* beam;
  } cases[] = {{0.5, 1, "Y=30"}, {14.0, 0, "Y=14"}, {0.25, 2, "Y=0.25"}, {-7.125, 0, "Y=-7.125"}};
  for (const Case& c : cases) EXPECT_EQ(SpotBeamLabel(c.value, c.unit), c.beam);
  EXPECT_EQ(SpotScaleLabel(0.45623), "0.4562");
  EXPECT_EQ(SpotScaleLabel(0.0), "0");
  EXPECT_EQ(SpotScaleLabel(1234567.0), "1.235e+06");
}

TEST_F(SpotWindow, ZeroCountsInTheRecordOpenWithTheirDefaults) {
  Record.Field = 0;
  Record.Nray = 0;
  TSpotDiagram& w = Show();
  EXPECT_EQ(Record.Field, 60);
  EXPECT_EQ(Record.Nray, 100);
  EXPECT_EQ(w.Data.RaysPerBeam, 100);
  // Three beams: boxes of 60 pixels with gaps of 10, the bar's 27 on the left.
  EXPECT_EQ(w.Plot->GetBitmapSize(), TSize((60 + 10) * 3 + 27, 60 + 30));
  EXPECT_EQ(w.GetClientRect().Width(), (60 + 10) * 3 + 27);
}

TEST_F(SpotWindow, PlotsEveryExampleWithItsBeamsAndScaleBar) {
  for (const char* name : {"double_gauss", "cooke_triplet", "singlet"}) {
    Record = TSpotParameters{};
    TSpotDiagram& w = Show(name);
    const int beams = Document.System().Info.AlfaM.Count();
    EXPECT_EQ(static_cast<int>(w.Data.Beams.size()), beams) << name;
    EXPECT_EQ(w.Data.RaysPerBeam, 1024);
    EXPECT_GT(w.Data.SpanM, 0.0) << name;
    // The display ranges are written back into the record, symmetric.
    EXPECT_EQ(Record.Mmin, -Record.Mmax);
    SavePng(w.GetHandle(), std::string("spot_") + name + ".png");
    w.Destroy();
    window_.reset();
  }
}

TEST_F(SpotWindow, AScaleOutOfRangeOpensInAutoAndIsSavedAsZero) {
  {
    std::ofstream out(Settings());
    out << "[Spot]\nField=100\nNray=400\nScale=5;\nMmin=1; Mmax=2;\n";
  }
  {
    TReadNF file;
    ASSERT_NE(file.Open(Settings(), 0), nullptr);
    ReadSpotSection(file, Record);
  }
  EXPECT_EQ(Record.Field, 100);
  EXPECT_EQ(Record.Position[0], -1);  // absent: the reader's default
  TSpotDiagram& w = Show();
  EXPECT_EQ(w.ScaleMode, CM_SCALE_AUTO);
  // Position (-1, -1): no place kept, the top-left of the editor's client area.
  TPoint client(0, 0);
  Editor.ClientToScreen(client);
  EXPECT_EQ(w.GetWindowRect().TopLeft(), client);
  ASSERT_EQ(w.SaveSettings(), 1);
  EXPECT_EQ(Record.Scale, 0);
  TSpotParameters back;
  {
    TReadNF file;
    ASSERT_NE(file.Open(Settings(), 1), nullptr);
    WriteSpotSection(file, Record);
    file.Close();
    ASSERT_FALSE(file.UpdateFailed());
    ASSERT_NE(file.Open(Settings(), 0), nullptr);
    ReadSpotSection(file, back);
  }
  EXPECT_EQ(back.Field, 100);
  EXPECT_EQ(back.Nray, 400);
  EXPECT_EQ(back.Scale, 0);
  EXPECT_NEAR(back.Mmax, Record.Mmax, 1e-5 * Record.Mmax);
}

TEST_F(SpotWindow, TheSettingsDialogAppliesSoundCountsAndRefusesOthers) {
  TSpotDiagram& w = Show();
  TSpotSettings settings(&w);
  ASSERT_TRUE(settings.Create());
  struct Case {
    const char *field, *nray;
    bool taken;
    int boxes, rays;
  } cases[] = {{"90", "100", true, 90, 100},   {"90", "0", false, 90, 100},
               {"5", "100", false, 90, 100},   {"90", "1000000", false, 90, 100},
               {"120", "1", true, 120, 1}};
  for (const Case& c : cases) {
    settings.SetDlgItemText(IDC_SPOT_FIELD, c.field);
    settings.SetDlgItemText(IDC_SPOT_NRAY, c.nray);
    Boxes.clear();
    EXPECT_EQ(settings.Apply(), c.taken ? 1 : 0) << c.field << " " << c.nray;
    EXPECT_EQ(Boxes.empty(), c.taken);
    EXPECT_EQ(Record.Field, c.boxes);
    EXPECT_EQ(Record.Nray, c.rays);
    // A new box size resizes the plot before it is drawn.
    EXPECT_EQ(w.Plot->GetBitmapSize().cy, c.boxes + 30);
  }
  // One ray: only the chief ray, once per wavelength; on the axis it stays
  // at the origin of the box.
  for (const TSpotBeam& beam : w.Data.Beams)
    ASSERT_EQ(static_cast<int>(beam.Points.size()), w.Data.Wavelengths);
  for (const DPOINT3& p : w.Data.Beams[0].Points) {
    EXPECT_NEAR(p.x, 0.0, kSameArithmetic);
    EXPECT_NEAR(p.y, 0.0, kSameArithmetic);
  }
  settings.Destroy();
}

TEST_F(SpotWindow, TheLegendListsTheWavelengthsAndFollowsTheNewest) {
  TSpotDiagram& w = Show();
  w.SendMessage(WM_COMMAND, CM_SPOT_COLORS, 0);
  TViewIndicationDlg* first = w.Legend;
  w.SendMessage(WM_COMMAND, CM_SPOT_COLORS, 0);
  TViewIndicationDlg* second = w.Legend;
  RunUntilIdle();
  ASSERT_NE(first, second);
  EXPECT_EQ(second->Heading(), "Lambda");
  first->Destroy();
  RunUntilIdle();
  EXPECT_EQ(w.Legend, second);
  delete first;
  second->Destroy();
  delete second;
  EXPECT_EQ(w.Legend, nullptr);
}

TEST_F(SpotWindow, ClosingSavesTheSettingsAndAsksTheEditor) {
  TSpotDiagram& w = Show();
  w.MoveWindow(40, 30, w.GetWindowRect().Width(), w.GetWindowRect().Height(), false);
  w.SendMessage(WM_CLOSE, 0, 0);
  RunUntilIdle();
  ASSERT_EQ(Editor.Commands.size(), 1u);
  EXPECT_EQ(Editor.Commands[0], CM_EDITOR_SPOT_DIAGRAM);
  EXPECT_EQ(Record.Position[0], 40);
  EXPECT_EQ(Record.Position[1], 30);
}

TEST_F(SpotWindow, AnEditOfTheDocumentRedrawsTheSpots) {
  TSpotDiagram& w = Show();
  const size_t before = w.Data.Beams.size();
  ASSERT_TRUE(Document.Apply([](TSystemImage& s) {
    s.Info.AlfaM.Allocate(2, 1);
    s.Info.AlfaM[0] = 0.0;
    s.Info.AlfaM[1] = 5.0;
    return true;
  }, "Beams"));
  RunUntilIdle();
  EXPECT_NE(w.Data.Beams.size(), before);
  EXPECT_EQ(w.Data.Beams.size(), 2u);
  EXPECT_EQ(w.Plot->GetBitmapSize().cx, (150 + 10) * 2 + 27);
}

TEST_F(SpotWindow, ASpotDiagramLeavesTheSystemAsItWas) {
  Open("cooke_triplet");
  const std::string before = Scratch("before.os"), after = Scratch("after.os");
  ASSERT_NE(Document.System().Write(before.c_str()), 0);
  {
    TSpotDiagram w(&Editor, Document, Record);
    ASSERT_TRUE(w.Create());
    w.SendMessage(WM_COMMAND, CM_SCALE_KEEP, 0);
    w.Destroy();
  }
  ASSERT_NE(Document.System().Write(after.c_str()), 0);
  std::ifstream a(before), b(after);
  std::stringstream sa, sb;
  sa << a.rdbuf();
  sb << b.rdbuf();
  EXPECT_EQ(sa.str(), sb.str());
}

}  // namespace
