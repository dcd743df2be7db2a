#pragma once
// TConfigurationCommands: the editor's commands on the configurations of
// the system: switching to the base, the previous or the next one (no undo
// step: the shown configuration is where the user looks, not an edit), and
// inserting, adding and deleting one (each an undo step, after a question).

class TEditorSession;
class TOpticalEditor;
class TSystemImage;

class TConfigurationCommands {
 public:
  TConfigurationCommands(TEditorSession& session, TOpticalEditor& frame) : session_(session), frame_(frame) {}

  // Runs the command when it is one of the group's; false for any other.
  bool Command(int id);

 private:
  void CmInsertConfiguration();
  void CmAddConfiguration();
  void CmDeleteConfiguration();
  // Stores the shown configuration, then steps to another.
  void SwitchConfiguration(void (TSystemImage::*step)());
  // A new configuration was made: the caption and the palette show it.
  void ShowNewConfiguration();

  TEditorSession& session_;
  TOpticalEditor& frame_;
};
