// The properties folder's optimisation panel driven as a user: switching a
// variable on and off, typing its bounds, Start on the singlet with the
// progress viewer, the folder's Ok after a run, the checks' warnings, the
// parameter file.
#include "optimization/windows/optimization_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/controls/button.h"
#include "platform/controls/dialog.h"
#include "platform/controls/message_box.h"
#include "platform/display/headless_display.h"
#include "platform/system/program_directory.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/run_queue.h"
#include "platform/win/display.h"
#include "platform/win/message_queue.h"
#include "platform/win/window.h"
#include "tests/optimization/optics_fixture.h"
#include "tests/support/tolerances.h"

namespace {

class OptimizationPanelTest : public OpticsFixture {
 protected:
  void SetUp() override {
    OpticsFixture::SetUp();
    if (CurrentDisplay() == nullptr) AttachDisplay(std::make_unique<HeadlessDisplay>());
  }
  void TearDown() override {
    ClearDialogScripts();
    panel_.reset();
    folder_.reset();
    OpticsFixture::TearDown();
  }
  // The singlet saved in the scratch folder, so its parameter file is there.
  void OpenPanel() {
    Open("singlet");
    ASSERT_EQ(document_.Save(Path("singlet.os").c_str()), 1);
    folder_ = std::make_unique<TWindow>(nullptr, "Properties");
    ASSERT_TRUE(folder_->Create());
    panel_ = std::make_unique<TOptimizationPanel>(folder_.get(), session_, draft_);
    ASSERT_TRUE(panel_->Create());
    panel_->Show(1);
    panel_->Threads = 2;
  }
  void Point(const char* type, int surface) {
    TParameterDescription p;
    p.Type = type;
    p.Surf = surface;
    panel_->SetCurrentParameter(p);
  }
  void Click(int id) {
    PostMessage(GetDlgItem(panel_->GetHandle(), id), BM_CLICK, 0, 0);
    RunUntilIdle();
  }
  void Type(int id, const char* text) {
    SetWindowText(GetDlgItem(panel_->GetHandle(), id), text);
    RunUntilIdle();
  }
  bool Checked(int id) {
    return IsDlgButtonChecked(panel_->GetHandle(), id) == BST_CHECKED;
  }
  // Both radii switched on, the focal length the only function.
  void SingletToFocus(double focal) {
    Point("R", 1);
    Click(10209);
    Point("R", 2);
    Click(10209);
    for (int b = 0; b < panel_->Functions.BeamCount(); ++b) {
      TFunctionsParameters& p = panel_->Functions.Record(0, b);
      for (int k = 0; k < p.Focus.Nx(); ++k) p.Focus[k] = {focal, 1.0, 0.0};
      // A new functions file weighs the transverse aberrations: only the
      // focal length here.
      for (int k = 0; k < p.AberT.Count(); ++k) p.AberT[k].W = 0.0;
    }
    panel_->Functions.BuildIndex();
  }
  void CloseViewer() {
    TOptimizationViewer* viewer = OpenOptimizationViewer(session_);
    ASSERT_NE(viewer, nullptr);
    PostMessage(GetDlgItem(viewer->GetHandle(), IDOK), BM_CLICK, 0, 0);
    RunUntilIdle();
    EXPECT_EQ(OpenOptimizationViewer(session_), nullptr);
  }

  // Where the panel finds the open optimisation viewer.
  TEditorSession session_{document_};
  std::unique_ptr<TWindow> folder_;  // stands in for the properties folder
  std::unique_ptr<TOptimizationPanel> panel_;
};

TEST_F(OptimizationPanelTest, EnablingGivesTheBoundsOfTheVariablesType) {
  OpenPanel();
  struct Case {
    const char* type;
    int surface;
    double left, right;
  };
  for (const Case c : {Case{"T", 1, 0.0, 1e10}, Case{"R", 1, -1e10, 1e10},
                       Case{"A2", 2, -1e10, 1e10}}) {
    Point(c.type, c.surface);
    EXPECT_FALSE(Checked(10209)) << c.type;
    Click(10209);
    const int i = panel_->Parameters.Find(0, c.surface, c.type);
    ASSERT_GE(i, 0) << c.type;
    EXPECT_EQ(panel_->Parameters.Get(i).Left, c.left) << c.type;
    EXPECT_EQ(panel_->Parameters.Get(i).Right, c.right) << c.type;
    EXPECT_TRUE(Checked(10209)) << c.type;
  }
  // Switched off, the variable keeps its value in the system as both
  // bounds, or the cell's value when the folder gives it.
  Point("R", 1);
  Click(10209);
  const TParameterDescription flat = panel_->Parameters.Get(panel_->Parameters.Find(0, 1, "R"));
  EXPECT_DOUBLE_EQ(flat.Left, 1.0 / 100.0);
  EXPECT_EQ(flat.Right, flat.Left);
  panel_->CellValue = [](const TParameterDescription&) { return 5.0; };
  Point("T", 1);
  Click(10209);
  const TParameterDescription off = panel_->Parameters.Get(panel_->Parameters.Find(0, 1, "T"));
  EXPECT_EQ(off.Left, 5.0);
  EXPECT_EQ(off.Right, 5.0);
  EXPECT_FALSE(Checked(10209));
}

TEST_F(OptimizationPanelTest, TypedBoundsReachTheVariableAndEqualOnesUncheck) {
  OpenPanel();
  Point("R", 1);
  Click(10209);
  Type(10207, "-0.5");
  Type(10208, "0.25");
  TParameterDescription p = panel_->Parameters.Get(panel_->Parameters.Find(0, 1, "R"));
  EXPECT_EQ(p.Left, -0.5);
  EXPECT_EQ(p.Right, 0.25);
  EXPECT_TRUE(Checked(10209));
  Type(10208, "-0.5");
  EXPECT_FALSE(Checked(10209));
  p = panel_->Parameters.Get(panel_->Parameters.Find(0, 1, "R"));
  EXPECT_EQ(p.Right, -0.5);
}

TEST_F(OptimizationPanelTest, StartRunsTheOptimiserWithTheViewer) {
  OpenPanel();
  SingletToFocus(100.0);
  Click(10212);
  EXPECT_EQ(UnansweredDialogs(), 0) << "no warning, no fault";
  EXPECT_EQ(panel_->LastRun.Started, 1);
  EXPECT_NEAR(document_.System().Info.FocalLength, 100.0, kOptimiserStop);
  TOptimizationViewer* viewer = OpenOptimizationViewer(session_);
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(viewer->GetHandle(), IDOK)));
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(panel_->GetHandle(), 10212)));
  // The run wrote the parameter file: variables and functions in one.
  TOptimizationParameters saved;
  saved.SetSystem(&draft_);
  ASSERT_EQ(saved.ReadFile(Path("singlet.par")), 1);
  EXPECT_EQ(saved.Count(), 2);
  CloseViewer();
}

// The viewer's Ok, then the folder's: the folder applies its draft, which
// followed the document to the optimised system, so it records nothing and
// the first Undo gives back the design before the run.
TEST_F(OptimizationPanelTest, OkAfterARunLeavesTheRunAsTheStepToUndo) {
  OpenPanel();
  SingletToFocus(90.0);
  const std::string before = Saved(document_.System());
  Click(10212);
  ASSERT_EQ(panel_->LastRun.Committed, 1);
  CloseViewer();
  EXPECT_EQ(Saved(draft_), Saved(document_.System()));
  const int steps = document_.UndoRing().UndoCounter;
  ASSERT_TRUE(document_.Apply(
      [this](TSystemImage& s) {
        s.TakeDesign(draft_);
        return true;
      },
      "Change properties"));
  EXPECT_EQ(document_.UndoRing().UndoCounter, steps) << "no empty step over the run";
  ASSERT_TRUE(document_.Undo());
  EXPECT_EQ(Saved(document_.System()), before);
}

TEST_F(OptimizationPanelTest, StartWithoutVariablesWarns) {
  OpenPanel();
  WhenDialogOpens("Warning", [](HWND box) { PostMessage(box, WM_COMMAND, IDOK, 0); });
  Click(10212);
  EXPECT_EQ(UnansweredDialogs(), 0);
  EXPECT_EQ(panel_->LastRun.Started, 0);
  EXPECT_EQ(OpenOptimizationViewer(session_), nullptr);
}

TEST_F(OptimizationPanelTest, RemovingEveryVariableAndClosingLeavesAFileWithNone) {
  OpenPanel();
  Point("R", 1);
  Click(10209);
  panel_->Show(0);
  panel_->Show(1);
  EXPECT_EQ(panel_->Parameters.Count(), 1);
  Click(10210);  // Disable all: every variable's bounds close on its value
  panel_->Show(0);
  TOptimizationParameters saved;
  saved.SetSystem(&draft_);
  EXPECT_EQ(saved.ReadFile(Path("singlet.par")), 0) << "no variable left in the file";
}

TEST_F(OptimizationPanelTest, AnotherSystemWithoutAFileStartsWithoutTheOldVariables) {
  OpenPanel();
  Point("R", 1);
  Click(10209);
  panel_->Show(0);
  ASSERT_EQ(document_.Save(Path("other.os").c_str()), 1);  // no "other.par" beside it
  panel_->Show(1);
  EXPECT_EQ(panel_->Parameters.Count(), 0);
  panel_->Show(0);
  ASSERT_EQ(document_.Save(Path("singlet.os").c_str()), 1);
  panel_->Show(1);
  ASSERT_EQ(panel_->Parameters.Count(), 1) << "the singlet's own file still holds its variable";
  EXPECT_EQ(panel_->Parameters.IsValid(0), 1);
}

TEST(OptimizationPanelFile, UntitledSystemsKeepTheirFileInTheProgramDirectory) {
  EXPECT_EQ(TOptimizationPanel::ParameterFileName("/data/lenses/tessar.os"),
            "/data/lenses/tessar.par");
  EXPECT_EQ(TOptimizationPanel::ParameterFileName("untitled"),
            ProgramDirectory() + "/untitled.par");
  EXPECT_EQ(TOptimizationPanel::ParameterFileName("C:\\work\\Untitled.os"),
            ProgramDirectory() + "/Untitled.par");
}

}  // namespace
