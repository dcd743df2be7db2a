#pragma once
// TOEditFile: the text of an editor window, the framework's edit file with a
// fixed-pitch font. It keeps the caret's line and character index for the
// editor's status readout, and its open and save dialogs start from the
// editor's filter and directory, which follows every file it opens or saves.

#include <string>

#include "platform/framework/edit_file.h"

class TOEditor;

class TOEditFile : public TEditFile {
 public:
  TOEditFile(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
             const char* fileName, TModule* module = nullptr);

  void SetupWindow() override;
  bool DoSearch() override;

  void CmFileNew();
  void CmFileOpen();
  // An unnamed, changed text asks for a name first.
  void CmFileSave();
  void CmFileSaveAs();

  void UpdateCaret();
  void UpdateStatus();
  bool SetCaret(int index);
  void GoToLine(int line);
  // "  Lin= %-4d  Col= %-4d" of the caret, both counted from 1.
  std::string StatusText() const;

  void EvKeyDown(UINT key, UINT repeatCount, UINT flags);
  void EvLButtonDown(UINT modKeys, TPoint& point);

  TOEditor* Editor = nullptr;
  int CaretLine = 0;
  int CaretIndex = 0;

 private:
  // The editor's filter, directory and the text extension into the dialog data.
  void PrepareFileData();
  void FollowDirectory();
  void CaretToStart();

  DECLARE_RESPONSE_TABLE(TOEditFile);
};
