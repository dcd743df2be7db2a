#pragma once
// TOEditFile: the text of an editor window: a multi-line edit over a file.
// Saving writes a temporary file beside the target and renames it over the
// old one only when complete, so a failed save keeps the old file. It keeps
// the caret's line and character index for the editor's status readout.

#include <string>

#include "platform/framework/edit.h"

class TOEditor;

class TOEditFile : public TEdit {
 public:
  TOEditFile(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
             const char* fileName, TModule* module = nullptr);

  void SetupWindow() override;
  bool CanClose() override;

  const std::string& GetFileName() const { return FileName; }
  void SetFileName(const std::string& name) { FileName = name; }
  // Replaces the text by the file's; false (text unchanged) when it can't be read.
  bool Read(const std::string& fileName);
  // Writes the text to the file through a temporary and a rename.
  bool Write(const std::string& fileName);
  // When the text changed: asks whether to save it (Yes saves, No drops it,
  // Cancel keeps it); true when the text may be replaced.
  bool CanClear();

  // Finds text after the selection (or from the start), selects it; false
  // when it is not there.
  bool Search(const std::string& text, bool matchCase);
  bool SearchNext();

  void CmFileNew();
  void CmFileSave();
  // Saves under a new name; on failure says so and keeps the old name.
  bool SaveAs(const std::string& fileName);
  bool OpenFile(const std::string& fileName);

  void UpdateCaret();
  void UpdateStatus();
  bool SetCaret(int index);
  void GoToLine(int line);
  std::string StatusText() const;

  void EvKeyDown(UINT key, UINT repeatCount, UINT flags);
  void EvLButtonDown(UINT modKeys, TPoint& point);

  TOEditor* Editor = nullptr;
  int CaretLine = 0;
  int CaretIndex = 0;

 private:
  std::string FileName;
  std::string lastSearch_;
  bool lastMatchCase_ = false;

  DECLARE_RESPONSE_TABLE(TOEditFile);
};
