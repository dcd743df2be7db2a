#include "editor/windows/configuration_commands.h"

#include "editor/windows/edit_graph.h"
#include "editor/windows/editor_session.h"
#include "editor/windows/optical_editor.h"
#include "platform/controls/message_box.h"

bool TConfigurationCommands::Command(int id) {
  switch (id) {
    case CM_BASE_CONFIGURATION: SwitchConfiguration(&TSystemImage::BaseConfiguration); return true;
    case CM_PREVIOUS_CONFIGURATION: SwitchConfiguration(&TSystemImage::PreviousConfiguration); return true;
    case CM_NEXT_CONFIGURATION: SwitchConfiguration(&TSystemImage::NextConfiguration); return true;
    case CM_INSERT_CONFIGURATION: CmInsertConfiguration(); return true;
    case CM_ADD_CONFIGURATION: CmAddConfiguration(); return true;
    case CM_DELETE_CONFIGURATION: CmDeleteConfiguration(); return true;
    default: return false;
  }
}

void TConfigurationCommands::SwitchConfiguration(void (TSystemImage::*step)()) {
  TEditGraph& view = *frame_.View();
  if (view.IsFrameEnabled()) view.EnableFrame(0);
  session_.Document().Restore([step](TSystemImage& s) {
    s.StoreConfiguration(-1);
    (s.*step)();
    return true;
  });
  frame_.CmRefresh();
}

void TConfigurationCommands::ShowNewConfiguration() {
  frame_.UpdateEditorCaption();
  frame_.ShowPaletteConfigurations(1);
  frame_.SetFocus();
  frame_.CmRefresh();
}

void TConfigurationCommands::CmInsertConfiguration() {
  frame_.SetButtonState(CM_INSERT_CONFIGURATION, 1);
  const bool yes = ::MessageBox(frame_.GetHandle(), "New configuration will be created.", "New configuration",
                                MB_YESNO | MB_ICONQUESTION) == IDYES;
  if (yes) {
    session_.Document().Apply(
        [](TSystemImage& s) {
          s.StoreConfiguration(-1);
          s.InsertConfiguration(s.CurrentConfiguration);
          return true;
        },
        STRING("Insert new configuration"));
    ShowNewConfiguration();
  }
  frame_.SetButtonState(CM_INSERT_CONFIGURATION, 0);
}

void TConfigurationCommands::CmAddConfiguration() {
  // A No leaves the system as it was: no configuration and no undo step.
  const bool yes = ::MessageBox(frame_.GetHandle(), "New configuration will be created.", "New configuration",
                                MB_YESNO | MB_ICONQUESTION) == IDYES;
  if (!yes) return;
  session_.Document().Apply(
      [](TSystemImage& s) {
        s.StoreConfiguration(-1);
        s.ApplyConfiguration(s.ConfigurationCount() - 1);
        s.InsertConfiguration(s.CurrentConfiguration);
        return true;
      },
      STRING("Add new configuration"));
  ShowNewConfiguration();
}

void TConfigurationCommands::CmDeleteConfiguration() {
  if (::MessageBox(frame_.GetHandle(), "Current configuration will be deleted.", "Delete configuration",
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  session_.Document().Apply(
      [](TSystemImage& s) {
        s.DeleteConfiguration(s.CurrentConfiguration);
        return true;
      },
      STRING("Delete configuration"));
  frame_.CmRefresh();
}
