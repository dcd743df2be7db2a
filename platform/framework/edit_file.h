#pragma once
// TEditFile: a multi-line edit (with find and replace) that holds a text
// file: new, open, save and save as, with the question before changed text
// is dropped. Its response table answers the standard file commands. The
// open and save dialogs start from FileData: its filter, initial directory
// and default extension are the owner's to set.

#include <string>

#include "platform/framework/edit_search.h"
#include "platform/framework/open_save_dialog.h"

constexpr int CM_FILENEW = 24331;
constexpr int CM_FILEOPEN = 24332;
constexpr int CM_FILESAVE = 24333;
constexpr int CM_FILESAVEAS = 24334;

class TEditFile : public TEditSearch {
 public:
  TEditFile(TWindow* parent = nullptr, int id = 0, const char* text = nullptr, int x = 0, int y = 0, int w = 0,
            int h = 0, const char* fileName = nullptr, TModule* module = nullptr);
  ~TEditFile() override;

  void SetupWindow() override;
  bool CanClose() override;

  const char* GetFileName() const { return FileName; }
  void SetFileName(const char* fileName);
  // The file's text into the edit; false (with a message) when it can't be read.
  bool Read(const char* fileName = nullptr);
  // The edit's text to the file, through a temporary beside it; false (with
  // a message) when it can't be written, and the old file stays whole.
  bool Write(const char* fileName = nullptr);
  // True when the text may be dropped: unchanged, saved, or the user says so.
  bool CanClear();
  void NewFile();
  // True when a chosen file was read; a cancelled dialog or a refused
  // question keeps the text.
  bool Open();
  bool Save();
  // True when the text was written under the chosen name, which it then has.
  bool SaveAs();

  void CmFileNew() { NewFile(); }
  void CmFileOpen() { Open(); }
  void CmFileSave() { Save(); }
  void CmFileSaveAs() { SaveAs(); }

  char* FileName = nullptr;  // owned; null for a new text
  TOpenSaveDialog::TData FileData;

 private:
  std::string Text(UINT id, const char* fallback) const;
  int Tell(const std::string& text, UINT type);

  DECLARE_RESPONSE_TABLE(TEditFile);
};
