// The configurations of the system: switching between them, inserting,
// adding and deleting one.
#include "editor/edit_graph.h"
#include "editor/optical_editor.h"
#include "platform/controls/message_box.h"

void TOpticalEditor::SwitchConfiguration(void (TSystemImage::*step)()) {
  if (view_->IsFrameEnabled()) view_->EnableFrame(0);
  document_.Restore([step](TSystemImage& s) {
    s.StoreConfiguration(-1);
    (s.*step)();
    return true;
  });
  lastAppliedConfiguration_ = System().CurrentConfiguration;
  CmRefresh();
}

void TOpticalEditor::CmBaseConfiguration() { SwitchConfiguration(&TSystemImage::BaseConfiguration); }

void TOpticalEditor::CmPreviousConfiguration() { SwitchConfiguration(&TSystemImage::PreviousConfiguration); }

void TOpticalEditor::CmNextConfiguration() { SwitchConfiguration(&TSystemImage::NextConfiguration); }

void TOpticalEditor::CmInsertConfiguration() {
  SetButtonState(CM_INSERT_CONFIGURATION, 1);
  const bool yes = ::MessageBox(HWindow, "New configuration will be created.", "New configuration",
                                MB_YESNO | MB_ICONQUESTION) == IDYES;
  if (yes) {
    document_.Apply(
        [](TSystemImage& s) {
          s.StoreConfiguration(-1);
          s.InsertConfiguration(s.CurrentConfiguration);
          return true;
        },
        STRING("Insert new configuration"));
    UpdateEditorCaption();
    ShowPaletteConfigurations(1);
    SetFocus();
    CmRefresh();
  }
  SetButtonState(CM_INSERT_CONFIGURATION, 0);
}

void TOpticalEditor::CmAddConfiguration() {
  // A No leaves the system as it was: no configuration and no undo step.
  const bool yes = ::MessageBox(HWindow, "New configuration will be created.", "New configuration",
                                MB_YESNO | MB_ICONQUESTION) == IDYES;
  if (!yes) return;
  document_.Apply(
      [](TSystemImage& s) {
        s.StoreConfiguration(-1);
        s.ApplyConfiguration(s.ConfigurationCount() - 1);
        s.InsertConfiguration(s.CurrentConfiguration);
        return true;
      },
      STRING("Add new configuration"));
  UpdateEditorCaption();
  ShowPaletteConfigurations(1);
  SetFocus();
  CmRefresh();
}

void TOpticalEditor::CmDeleteConfiguration() {
  if (::MessageBox(HWindow, "Current configuration will be deleted.", "Delete configuration",
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  document_.Apply(
      [](TSystemImage& s) {
        s.DeleteConfiguration(s.CurrentConfiguration);
        return true;
      },
      STRING("Delete configuration"));
  CmRefresh();
}
