#pragma once
// THelpCommands: the editor's commands that open the folders and boxes
// around the edited system: the Properties folder (a toggle, which the
// editing commands also call when a new element wants its properties), the
// Settings folder, the help file, the examples' help and the About box.

enum class TPropertiesNotice;
class TEditorSession;
class TOpticalEditor;

class THelpCommands {
 public:
  THelpCommands(TEditorSession& session, TOpticalEditor& frame) : session_(session), frame_(frame) {}

  // Runs the command when it is one of the group's; false for any other.
  bool Command(int id);

  // Opens the Properties folder, or closes (restores, when minimised) the
  // one that is open.
  void CmProperties();
  // The open Properties folder hears of a replaced system.
  void TellProperties(TPropertiesNotice notice);
  // The Properties folder was open after the last CmProperties: its button
  // is down and "Edit as table" checked.
  bool PropertiesShown() const { return propertiesShown_; }

 private:
  void CmSettings();
  void CmHelpContents();
  void CmHelpExamples();
  void CmAbout();

  TEditorSession& session_;
  TOpticalEditor& frame_;
  bool propertiesShown_ = false;
};
