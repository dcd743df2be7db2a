#pragma once
// TFileCommands: New, Open, Save and Save as of the edited system, and the
// loader they, the start-up, the recent files and the recovery share. A
// load that fails keeps the system being edited and its name; a save that
// fails keeps the old file whole and the system marked modified.

#include <string>

class TEditorSession;
class TOpticalEditor;

class TFileCommands {
 public:
  TFileCommands(TEditorSession& session, TOpticalEditor& frame);

  // Runs the command when it is one of the group's; false for any other.
  bool Command(int id);

  // nameMode 0: the name recorded in the file, 1: the path. Non-zero when
  // the system was loaded and its first undo snapshot written. told, when
  // given, says whether the user has already heard why a file was not
  // loaded.
  int LoadSystem(const std::string& path, int draw, int nameMode, bool* told = nullptr);
  void CmNewSystem();
  // False when the write failed (the modified flag then stays).
  bool CmSaveSystem();
  // "Save Optical System?" for a modified system: false on Cancel.
  bool AskToSave();
  // Where the file dialogs start: the folder of the system being edited,
  // for an untitled one the folder of the file opened last.
  std::string DialogDirectory() const;

 private:
  void CmOpenSystem();
  bool CmSaveSystemAs();
  // Writes the system to path (null: its own name), says so when it cannot
  // and refreshes; true when written.
  bool SaveSystemTo(const char* path);

  TEditorSession& session_;
  TOpticalEditor& frame_;
  // The folder of the file opened last; at first the "os" folder of the
  // program directory.
  std::string systemsDirectory_;
};
