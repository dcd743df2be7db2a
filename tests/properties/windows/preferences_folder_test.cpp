// The "Settings" folder driven as a user: preferences copied only on Ok,
// and a new number of undo steps letting the saved steps go while the
// properties folder's copy for its Cancel stays.
#include <filesystem>

#include "editor/editor_view_state.h"
#include "editor/undo_ring.h"
#include "platform/controls/button.h"
#include "platform/controls/dialog.h"
#include "platform/testing/user_actions.h"
#include "properties/windows/preferences_folder.h"
#include "tests/properties/windows/properties_folder_fixture.h"

namespace {

class Preferences : public PropertiesFolder {
 protected:
  TPreferencesFolder* OpenSettings() {
    auto* settings = new TPreferencesFolder(folder_, &view_, &undo_);
    EXPECT_TRUE(settings->Create());
    RunUntilIdle();
    return settings;
  }
  void SetUp() override {
    PropertiesFolder::SetUp();
    edited_ = system_;
  }
  // The settings change the view options and the undo ring they are given
  // in place, beside the document: records of their own, and a system for
  // the ring's steps.
  TEditorViewState view_;
  TUndoRing undo_;
  TSystemImage edited_;
  void SaveSteps(int n) {
    for (int i = 0; i < n; ++i) ASSERT_NE(undo_.SaveUndoStep(edited_, "step"), 0);
  }
};

TEST_F(Preferences, OkCopiesThePreferencesAndCloseNothing) {
  struct Case {
    int button;
    int gridAxes;
    double stepZ;
    int undoMax;
  };
  const Case cases[] = {{IDCANCEL, 1, 0.0, 10}, {IDOK, 0, 2.5, 10}};
  Open();
  for (const Case& c : cases) {
    TPreferencesFolder* settings = OpenSettings();
    settings->SelectPageByDialog(settings->showPage);
    RunUntilIdle();
    const HWND show = settings->showPage->GetHandle();
    CheckDlgButton(show, IDC_PREFERENCE_GRID_AXES, BST_UNCHECKED);
    TypeField(show, IDC_PREFERENCE_STEP_Z, "2.5");
    SendMessage(settings->GetHandle(), WM_COMMAND, static_cast<WPARAM>(c.button), 0);
    RunUntilIdle();
    EXPECT_EQ(view_.GridAxes, c.gridAxes) << c.button;
    EXPECT_EQ(view_.AxesStepZ, c.stepZ) << c.button;
    EXPECT_EQ(undo_.NStepUndoMax, c.undoMax) << c.button;
  }
}

TEST_F(Preferences, ANewUndoMaximumLetsTheStepsGoAndKeepsTheCopyForCancel) {
  Open();
  SaveSteps(3);
  ASSERT_TRUE(std::filesystem::exists(undo_.UndoFileName(1)));
  // Ok without a change keeps the steps.
  TPreferencesFolder* settings = OpenSettings();
  SendMessage(settings->GetHandle(), WM_COMMAND, IDOK, 0);
  RunUntilIdle();
  EXPECT_TRUE(std::filesystem::exists(undo_.UndoFileName(1)));
  settings = OpenSettings();
  settings->SelectPageByDialog(settings->savePage);
  RunUntilIdle();
  TypeField(settings->savePage->GetHandle(), IDC_PREFERENCE_UNDO_MAX, "25");
  SendMessage(settings->GetHandle(), WM_COMMAND, IDOK, 0);
  RunUntilIdle();
  EXPECT_EQ(undo_.NStepUndoMax, 25);
  for (int slot = 0; slot <= 25; ++slot) EXPECT_FALSE(std::filesystem::exists(undo_.UndoFileName(slot))) << slot;
  EXPECT_TRUE(std::filesystem::exists(TSystemPropertiesFolder::CopyFileName())) << "Cancel still has its copy";
  // The ring starts anew and works.
  edited_.Surface(0)->General.Glass = "f2_schott";
  ASSERT_NE(undo_.SaveUndoStep(edited_, "after"), 0);
  EXPECT_EQ(undo_.UndoCounter, 1);
}

TEST_F(Preferences, AnUndoMaximumBelowOneIsRefused) {
  Open();
  TPreferencesFolder* settings = OpenSettings();
  settings->SelectPageByDialog(settings->savePage);
  RunUntilIdle();
  TypeField(settings->savePage->GetHandle(), IDC_PREFERENCE_UNDO_MAX, "0");
  SendMessage(settings->GetHandle(), WM_COMMAND, IDOK, 0);
  RunUntilIdle();
  EXPECT_EQ(undo_.NStepUndoMax, 10);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].rfind("Warning: Maximum Undo number must be a whole number from 1", 0), 0u);
  EXPECT_TRUE(settings->IsWindow()) << "the folder stays to be mended";
  std::string error;
  EXPECT_TRUE(SaveWindowPng(settings->GetHandle(), "gallery_settings.png", &error)) << error;
}

}  // namespace
