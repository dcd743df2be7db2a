// "Optimization functions" opened on the folder's functions and driven as a
// user: the beams typed into its grid, the unit buttons, the Narcissus
// fields of a visible-light system, more beams than the grid's ten rows.
#include "optimization/windows/optimization_functions_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/message_box.h"
#include "platform/display/headless_display.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/display.h"
#include "platform/win/message_queue.h"
#include "platform/win/window.h"
#include "tests/optimization/optics_fixture.h"

namespace {

class FunctionsDialog : public OpticsFixture {
 protected:
  void SetUp() override {
    OpticsFixture::SetUp();
    if (CurrentDisplay() == nullptr) AttachDisplay(std::make_unique<HeadlessDisplay>());
  }
  void TearDown() override {
    ClearDialogScripts();
    OpticsFixture::TearDown();
  }
  // Opens the dialog, runs the script on it, then presses the button.
  void Run(const std::function<void(TOptimizationFunctionsDlg&, HWND)>& script, int button = IDOK) {
    TOptimizationFunctionsDlg dialog(nullptr, functions_, Example("singlet"));
    WhenDialogOpens("Optimization functions", [&](HWND window) {
      RunUntilIdle();
      script(dialog, window);
      PostMessage(GetDlgItem(window, button), BM_CLICK, 0, 0);
    });
    dialog.Execute();
    EXPECT_EQ(UnansweredDialogs(), 0);
  }
};

TEST_F(FunctionsDialog, CommitKeepsTheBeamsUpToTheLastWeightedOne) {
  Open("singlet");
  struct Case {
    const char* what;
    double rows[4][3];  // Y, Z, W typed
    int beams;
  };
  const Case cases[] = {
      {"axis, off axis, empty", {{0, 0, 1}, {5, 0, 1}, {0, 0, 0}, {0, 0, 0}}, 2},
      {"all empty", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 1},
      {"unweighted last", {{0, 0, 1}, {3, 0, 1}, {5, 0, 0}, {0, 0, 0}}, 2},
  };
  for (const Case& c : cases) {
    Run([&](TOptimizationFunctionsDlg& d, HWND) {
      d.TransferToDialog();
      for (int r = 0; r < 4; ++r) {
        d.Y[r] = c.rows[r][0];
        d.Z[r] = c.rows[r][1];
        d.W[r] = c.rows[r][2];
      }
      // Into the cells, as a user types them.
      d.BeamsTable()->TransferToTable();
    });
    EXPECT_EQ(functions_.BeamCount(), c.beams) << c.what;
  }
}

TEST_F(FunctionsDialog, MinutesShowDegreesTimesSixtyAndNoBeamIsDropped) {
  Open("singlet");
  functions_.ResizeRecords(1, 12);
  for (int b = 0; b < 12; ++b) {
    TFunctionsParameters& p = functions_.Record(0, b);
    p.Unit = 1;
    p.Ybeam = 0.5 + b;
    p.Wbeam = 1.0;
  }
  functions_.Rebuild();
  double shown = 0.0;
  int rows = 0;
  Run([&](TOptimizationFunctionsDlg& d, HWND window) {
    shown = d.Y[0];
    rows = d.Y.Nx();
    EXPECT_EQ(::IsDlgButtonChecked(window, 12115), BST_CHECKED);
    SaveWindowPng(window, "optimization_functions_dialog.png");
  });
  EXPECT_EQ(shown, 30.0);
  EXPECT_EQ(rows, 12);
  ASSERT_EQ(functions_.BeamCount(), 12);
  EXPECT_DOUBLE_EQ(functions_.Record(0, 11).Ybeam, 11.5);
}

TEST_F(FunctionsDialog, VisibleSystemKeepsALoadedNarcissusWeightShownDisabled) {
  Open("singlet");
  functions_.Record(0, 0).Narciss.W = 2.5;
  functions_.Record(0, 0).ScannerSurface = 2;
  bool enabled = true, comboEnabled = true;
  LRESULT mode = -1;
  Run([&](TOptimizationFunctionsDlg&, HWND window) {
    enabled = IsWindowEnabled(GetDlgItem(window, 118)) != 0;
    comboEnabled = IsWindowEnabled(GetDlgItem(window, 115)) != 0;
    mode = SendDlgItemMessage(window, 115, CB_GETCURSEL, 0, 0);
  });
  EXPECT_FALSE(enabled);
  EXPECT_EQ(functions_.Record(0, 0).Narciss.W, 2.5);
  EXPECT_EQ(functions_.Record(0, 0).ScannerSurface, 2);
  // The singlet is monochrome: "Monochrome", not to be changed.
  EXPECT_FALSE(comboEnabled);
  EXPECT_EQ(mode, 0);
}

TEST_F(FunctionsDialog, CancelDropsThePageButUnitChangesStay) {
  Open("singlet");
  functions_.Record(0, 0).Ybeam = 2.0;
  functions_.Record(0, 0).Wbeam = 1.0;
  Run(
      [&](TOptimizationFunctionsDlg& d, HWND window) {
        PostMessage(GetDlgItem(window, 12115), BM_CLICK, 0, 0);
        RunUntilIdle();
        EXPECT_EQ(d.Y[0], 120.0) << "degrees shown in minutes";
        d.Weight[0] = 7.0;  // typed after the last commit
        d.FunctionsTable()->TransferToTable();
      },
      IDCANCEL);
  EXPECT_EQ(functions_.Record(0, 0).Unit, 1);
  EXPECT_EQ(functions_.Record(0, 0).Ybeam, 2.0);
  EXPECT_NE(functions_.Record(0, 0).Focus[0].W, 7.0);
}

}  // namespace
