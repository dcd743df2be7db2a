// The aberrations window headless: its lists, views, settings, layout and
// report commands over the example systems.
#include "analysis/windows/easy_aberrations_dlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "analysis/windows/c_graph.h"
#include "analysis/windows/view_indication_dlg.h"
#include "foundation/path_utilities.h"
#include "platform/controls/combo_box.h"
#include "platform/framework/combo_box.h"
#include "platform/win/system_metrics.h"
#include "resources/analysis_ids.h"
#include "tests/analysis/windows/analysis_window_fixture.h"
#include "tests/ui/printing/scoped_print_jobs.h"
#include "ui/text/text_editor.h"

namespace {

class AberrationsWindow : public AnalysisWindowTest {
 protected:
  TShowEasyAberrationsDlg& Show(const std::string& system = "double_gauss") {
    Open(system);
    window_ = std::make_unique<TShowEasyAberrationsDlg>(&Editor, Document, nullptr, Settings());
    EXPECT_TRUE(window_->Create());
    RunUntilIdle();
    return *window_;
  }
  void TearDown() override {
    if (window_ && window_->GetHandle()) window_->Destroy();
    window_.reset();
    AnalysisWindowTest::TearDown();
  }
  void Command(int id) {
    window_->SendMessage(WM_COMMAND, static_cast<WPARAM>(id), 0);
    RunUntilIdle();
  }
  void Choose(TComboBox* list, int index, int id) {
    list->SetSelIndex(index);
    window_->SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list->GetHandle()));
    RunUntilIdle();
  }
  std::unique_ptr<TShowEasyAberrationsDlg> window_;
};

TEST_F(AberrationsWindow, ListsTheBeamsAndSelectsTheWorkingWavelength) {
  TShowEasyAberrationsDlg& w = Show();
  ASSERT_EQ(w.BeamList->GetCount(), 4);
  EXPECT_EQ(w.BeamList->GetString(0), "All beams");
  EXPECT_EQ(w.BeamList->GetString(2), "7");
  EXPECT_EQ(w.WavelengthList->GetString(0), "All");
  EXPECT_EQ(w.BeamSelection, -1);
  ASSERT_GE(w.WavelengthSelection, 0);
  // Three beams at one wavelength: three curves, coloured as beams.
  EXPECT_EQ(w.Curves.Slots, 3);
  EXPECT_TRUE(w.Curves.BeamCurves);
  SavePng(w.GetHandle(), "aberrations_transverse_double_gauss.png");
}

TEST_F(AberrationsWindow, PicturesOfTheOtherExamples) {
  for (const char* name : {"cooke_triplet", "singlet"}) {
    TShowEasyAberrationsDlg& w = Show(name);
    for (int view : {CM_VIEW_TRANSVERSE, CM_VIEW_WAVE, CM_VIEW_DISTORTION}) {
      Command(view);
      EXPECT_GT(w.Curves.Slots, 0) << name;
      const char* suffix = view == CM_VIEW_TRANSVERSE ? "transverse" : view == CM_VIEW_WAVE ? "wave" : "distortion";
      SavePng(w.GetHandle(), std::string("aberrations_") + suffix + "_" + name + ".png");
    }
    w.Destroy();
    window_.reset();
  }
}

TEST_F(AberrationsWindow, AllBeamsAndAllWavelengthsAreNeverSelectedTogether) {
  TShowEasyAberrationsDlg& w = Show();
  Choose(w.BeamList, 1, IDC_BEAM_LIST);
  Choose(w.WavelengthList, 0, IDC_WAVELENGTH_LIST);
  EXPECT_EQ(w.WavelengthSelection, -1);
  EXPECT_EQ(w.BeamSelection, 0);
  EXPECT_FALSE(w.Curves.BeamCurves);
  EXPECT_EQ(w.Curves.Slots, 3);  // the wavelengths
  // Now all beams: the wavelength list goes to its first wavelength.
  Choose(w.BeamList, 0, IDC_BEAM_LIST);
  EXPECT_EQ(w.BeamSelection, -1);
  EXPECT_EQ(w.WavelengthSelection, 0);
  EXPECT_EQ(w.WavelengthList->GetSelIndex(), 1);
}

TEST_F(AberrationsWindow, TheViewsSetCaptionsAndTitles) {
  TShowEasyAberrationsDlg& w = Show();
  struct Case {
    int view;
    const char *caption, *meridional, *sagittal;
  } cases[] = {{CM_VIEW_WAVE, "Aberrations (Wave)", "Meridianal", "Sagittal"},
               {CM_VIEW_DISTORTION, "Aberrations (Distortion)", "Distortion (%)", "Distortion (mm)"},
               {CM_VIEW_TRANSVERSE, "Aberrations (Transverse)", "Meridianal (mm)", "Sagittal (mm)"}};
  char text[64];
  for (const Case& c : cases) {
    Command(c.view);
    w.GetWindowText(text, sizeof text);
    EXPECT_STREQ(text, c.caption);
    w.GetDlgItemText(IDC_MERIDIONAL_TITLE, text, sizeof text);
    EXPECT_STREQ(text, c.meridional);
    w.GetDlgItemText(IDC_SAGITTAL_TITLE, text, sizeof text);
    EXPECT_STREQ(text, c.sagittal);
    EXPECT_EQ(w.Curves.View, c.view);
    const char* png = c.view == CM_VIEW_WAVE ? "aberrations_wave_double_gauss.png"
                      : c.view == CM_VIEW_DISTORTION ? "aberrations_distortion_double_gauss.png"
                                                     : nullptr;
    if (png) SavePng(w.GetHandle(), png);
  }
  // Distortion spans all beams: the beam list is shown at "All beams" and disabled.
  Command(CM_VIEW_DISTORTION);
  EXPECT_EQ(w.BeamList->GetSelIndex(), 0);
  EXPECT_FALSE(IsWindowEnabled(w.GetDlgItem(IDC_BEAM_LIST)));
  Command(CM_VIEW_TRANSVERSE);
  EXPECT_TRUE(IsWindowEnabled(w.GetDlgItem(IDC_BEAM_LIST)));
}

TEST_F(AberrationsWindow, AnAnalysisLeavesTheSystemAsItWas) {
  Open("double_gauss");
  const std::string before = Scratch("before.os"), after = Scratch("after.os");
  ASSERT_NE(Document.System().Write(before.c_str()), 0);
  TShowEasyAberrationsDlg w(&Editor, Document, nullptr, Settings());
  ASSERT_TRUE(w.Create());
  for (int view : {CM_VIEW_WAVE, CM_VIEW_DISTORTION, CM_VIEW_TRANSVERSE}) {
    w.SendMessage(WM_COMMAND, static_cast<WPARAM>(view), 0);
    RunUntilIdle();
  }
  ASSERT_NE(Document.System().Write(after.c_str()), 0);
  std::ifstream a(before), b(after);
  std::stringstream sa, sb;
  sa << a.rdbuf();
  sb << b.rdbuf();
  EXPECT_EQ(sa.str(), sb.str());
  w.Destroy();
}

TEST_F(AberrationsWindow, SettingsRoundTripAndPositionsStayOnTheScreen) {
  {
    std::ofstream out(Settings());
    out << "[Aberrations Window]\nPosition=-50, 100000, 500, 300;\nBkColor=255, 255, 255;\n"
           "Scale=5;\nTransMmin=-0.5; TransMmax=0.25;\n";
  }
  TShowEasyAberrationsDlg& w = Show();
  EXPECT_EQ(w.ScaleMode, CM_SCALE_AUTO);  // 5 reads as Auto
  EXPECT_EQ(w.MeridionalPlot->GetBackgroundColor(), RGB(255, 255, 255));
  const TRect r = w.GetWindowRect();
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.Width(), 500);
  EXPECT_LE(r.bottom, GetSystemMetrics(SM_CYSCREEN));
  Command(CM_SCALE_FIXED);
  w.Ranges.TransMmin = -0.5;
  w.Ranges.TransMmax = 0.25;
  ASSERT_EQ(w.SaveSettings(), 1);
  std::ifstream in(Settings());
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("Scale=2;\n"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("BkColor=255, 255, 255;\n"), std::string::npos);
  EXPECT_NE(text.str().find("TransMmin=-0.5; TransMmax=0.25;\n"), std::string::npos);
}

// The window's section, byte for byte, for a table of settings: after it the
// rest of the file stands as it was, and a new window reads back what was
// written.
TEST_F(AberrationsWindow, ItsSectionIsWrittenByteForByteAndReadsBackAsWritten) {
  struct Case {
    int scaleCommand, scaleCode;
    TAberrationRanges ranges;
    const char* limits;
  } cases[] = {
      {CM_SCALE_AUTO, 0, TAberrationRanges{},
       "TransMmin=1e+20; TransMmax=-1e+20;\nTransSmin=1e+20; TransSmax=-1e+20;\n"
       "WaveMmin=1e+20; WaveMmax=-1e+20;\nWaveSmin=1e+20; WaveSmax=-1e+20;\n"
       "DistorMin=1e+20; DistorMax=-1e+20;\nDistorRMin=1e+20; DistorRMax=-1e+20;\n"},
      {CM_SCALE_KEEP, 1, TAberrationRanges{-0.5, 0.25, -1.5e-07, 12345.5, 0, 1e-300, -2.5e+15, 3, -7, 7, 0.125, 64},
       "TransMmin=-0.5; TransMmax=0.25;\nTransSmin=-1.5e-07; TransSmax=12345.5;\n"
       "WaveMmin=0; WaveMmax=1e-300;\nWaveSmin=-2.5e+15; WaveSmax=3;\n"
       "DistorMin=-7; DistorMax=7;\nDistorRMin=0.125; DistorRMax=64;\n"},
  };
  const std::string before = "[Spot]\nField=90\n\n", after = "[Properties table]\nPosition=5, 6\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limits);
    {
      std::ofstream out(Settings());
      out << before << "[Aberrations Window]\nBkColor=12, 34, 56;\n\n" << after;
    }
    TShowEasyAberrationsDlg& w = Show();
    Command(c.scaleCommand);
    w.Ranges = c.ranges;
    const TRect r = w.GetWindowRect();
    ASSERT_EQ(w.SaveSettings(), 1);
    const std::string position = std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
                                 std::to_string(r.Width()) + ", " + std::to_string(r.Height());
    std::ifstream in(Settings(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), before + "[Aberrations Window]\nPosition=" + position + ";\nBkColor=12, 34, 56;\nScale=" +
                              std::to_string(c.scaleCode) + ";\n" + c.limits + after);
    w.Destroy();
    window_.reset();

    const TShowEasyAberrationsDlg back(&Editor, Document, nullptr, Settings());
    EXPECT_EQ(back.Position[0], r.left);
    EXPECT_EQ(back.Position[1], r.top);
    EXPECT_EQ(back.Position[2], r.Width());
    EXPECT_EQ(back.Position[3], r.Height());
    EXPECT_EQ(back.BkColor[0], 12);
    EXPECT_EQ(back.BkColor[1], 34);
    EXPECT_EQ(back.BkColor[2], 56);
    EXPECT_EQ(back.ScaleMode, c.scaleCommand);
    const double TAberrationRanges::*limits[] = {
        &TAberrationRanges::TransMmin, &TAberrationRanges::TransMmax, &TAberrationRanges::TransSmin,
        &TAberrationRanges::TransSmax, &TAberrationRanges::WaveMmin,  &TAberrationRanges::WaveMmax,
        &TAberrationRanges::WaveSmin,  &TAberrationRanges::WaveSmax,  &TAberrationRanges::DistorMin,
        &TAberrationRanges::DistorMax, &TAberrationRanges::DistorRMin, &TAberrationRanges::DistorRMax};
    for (const auto limit : limits) EXPECT_EQ(back.Ranges.*limit, c.ranges.*limit);
  }
}

TEST_F(AberrationsWindow, TheCaptionButtonClosesAndSavesAsWmCloseDoes) {
  for (bool caption : {false, true}) {
    std::filesystem::remove(Settings());
    TShowEasyAberrationsDlg& w = Show();
    Editor.Commands.clear();
    if (caption)
      w.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    else
      w.SendMessage(WM_CLOSE, 0, 0);
    RunUntilIdle();
    ASSERT_EQ(Editor.Commands.size(), 1u) << caption;
    EXPECT_EQ(Editor.Commands[0], CM_EDITOR_ABERRATIONS);
    EXPECT_TRUE(std::filesystem::exists(Settings())) << caption;
    w.Destroy();
    window_.reset();
  }
}

TEST_F(AberrationsWindow, ResizingSharesTheWidthBetweenThePlots) {
  TShowEasyAberrationsDlg& w = Show();
  const TRect before = w.GetWindowRect();
  auto place = [&](int id) {
    RECT r;
    ::GetWindowRect(w.GetDlgItem(id), &r);
    return TRect(r.left, r.top, r.right, r.bottom);
  };
  const TRect m0 = place(IDC_MERIDIONAL_PLOT), s0 = place(IDC_SAGITTAL_PLOT), l0 = place(IDC_BEAM_LIST);
  w.MoveWindow(before.left, before.top, before.Width() + 41, before.Height() + 30, true);
  w.Layout();
  const TRect m1 = place(IDC_MERIDIONAL_PLOT), s1 = place(IDC_SAGITTAL_PLOT), l1 = place(IDC_BEAM_LIST);
  EXPECT_EQ(m1.Width(), m0.Width() + 20);
  EXPECT_EQ(s1.Width(), s0.Width() + 20);
  EXPECT_EQ(s1.left - s0.left, 20);
  EXPECT_EQ(m1.Height(), m0.Height() + 30);
  EXPECT_EQ(l1.left - l0.left, 20);
  EXPECT_EQ(l1.top - l0.top, 30);
  EXPECT_EQ(w.MeridionalPlot->GetBitmapSize().cx, m1.Width());
  // Smaller than at the start: back to the initial size.
  w.MoveWindow(before.left, before.top, 50, 40, true);
  w.Layout();
  EXPECT_EQ(w.GetWindowRect().Width(), w.InitialWindow.Width());
  EXPECT_EQ(w.GetWindowRect().Height(), w.InitialWindow.Height());
  SavePng(w.GetHandle(), "aberrations_resized.png");
}

TEST_F(AberrationsWindow, TheNewestLegendStaysWhenAnOlderOneCloses) {
  TShowEasyAberrationsDlg& w = Show();
  Command(CM_ABERRATIONS_COLORS);
  TViewIndicationDlg* first = w.Legend;
  ASSERT_NE(first, nullptr);
  Command(CM_ABERRATIONS_COLORS);
  TViewIndicationDlg* second = w.Legend;
  ASSERT_NE(second, first);
  first->Destroy();
  RunUntilIdle();
  EXPECT_EQ(w.Legend, second);
  EXPECT_EQ(second->Heading(), "Beams");
  EXPECT_EQ(second->Count(), 3);
  SavePng(second->GetHandle(), "legend_beams.png");
  second->Destroy();
  RunUntilIdle();
  EXPECT_EQ(w.Legend, nullptr);
  delete first;
  delete second;
}

TEST_F(AberrationsWindow, AsTextWritesTheReportToThePrivateTemporaryDirectory) {
  TShowEasyAberrationsDlg& w = Show();
  Command(CM_REPORT_AS_TEXT);
  EXPECT_EQ(w.ReportFile, AberrationsReportPath());
  ASSERT_TRUE(std::filesystem::exists(w.ReportFile));
  std::ifstream in(w.ReportFile);
  std::string first;
  std::getline(in, first);
  EXPECT_NE(first.find("System: double_gauss.os"), std::string::npos) << first;
  int editors = 0;
  for (TWindow* child : w.GetChildren()) editors += dynamic_cast<TTextEditor*>(child) != nullptr;
  EXPECT_EQ(editors, 1);
}

TEST_F(AberrationsWindow, PrintWritesAPdfOfThePlotsAndTheTable) {
  TShowEasyAberrationsDlg& w = Show();
  ScopedPrintJobs jobs;  // no print queue: the user is asked, beside the system first
  Command(CM_REPORT_PRINT);
  EXPECT_EQ(jobs.Asked, (std::vector<std::string>{GetFileDirectory(ExampleSystem("double_gauss"))}));
  ASSERT_FALSE(w.LastPdf.empty());
  ASSERT_TRUE(std::filesystem::exists(w.LastPdf));
  EXPECT_GT(std::filesystem::file_size(w.LastPdf), 2000u);
  std::ifstream in(w.LastPdf, std::ios::binary);
  std::string head(5, ' ');
  in.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
  // The report's own file is removed after printing.
  EXPECT_FALSE(std::filesystem::exists(AberrationsReportPath()));
}

}  // namespace
