#pragma once
// TOEditor: the program's plain-text editor window: a decorated frame whose
// client is a TOEditFile, with a tool bar of the file, clipboard, search,
// print and exit commands, a status bar showing the caret's line and column,
// and printing (a banner and a title on the first page). It can run modal
// over its parent. Other parts open it on files of their own; the report
// text window derives from it.

#include <string>

#include "platform/framework/decorated_frame.h"
#include "platform/framework/gadget_window.h"
#include "ui/graphs/o_font.h"
#include "ui/text/o_edit_file.h"

constexpr int kEditorDefaultWidth = 480;
constexpr int kEditorDefaultHeight = 310;

class TOControlBar;

class TOEditor : public TDecoratedFrame {
 public:
  TOEditor(TWindow* parent, const char* title, const char* text, const char* fileName, int x = 0,
           int y = 0, int width = 0, int height = 0);

  const char* GetClassName() override { return "OEditor"; }
  void SetupWindow() override;

  void SetFilter(const char* filter);
  void SetDirectory(const char* directory);
  const std::string& GetFilter() const { return filter_; }
  const std::string& GetDirectory() const { return directory_; }
  // The directory for the file dialogs, null when none is set.
  char* DirectoryBuffer() { return directory_.empty() ? nullptr : directory_.data(); }
  void SetPrintFont(const TOFont& font);
  void SetPrintBanner(int on) { printBanner_ = on; }
  void SetPrintTitle(int on) { printTitle_ = on; }
  int GetPrintBanner() const { return printBanner_; }
  int GetPrintTitle() const { return printTitle_; }
  bool HasCustomPrintFont() const { return customPrintFont_ != 0; }
  TOFont& GetPrintFont() { return printFont_; }
  void SetStatusText(const char* text);
  std::string GetStatusText() const;
  TOEditFile* EditFile() const { return editFile_; }
  TOControlBar* ToolBar() const { return toolBar_; }

  // Disables the parent's window and dispatches messages until this
  // editor's window is destroyed; returns IDCANCEL.
  int RunModal();
  int IsModal() const { return modal_; }

  // Prints the text through the print dialog; false when cancelled or failed.
  bool CmPrint();
  void CmExit();
  void CeHasText(TCommandEnabler& ce);
  void EvDestroy();

 protected:
  TOEditFile* editFile_;
  std::string filter_;
  std::string directory_;
  TStatusBar* status_;
  TOControlBar* toolBar_;
  TOFont printFont_{nullptr, 12, 0, 0};
  int customPrintFont_ = 0;
  int printBanner_ = 1;
  int printTitle_ = 1;
  int modal_ = 0;

  DECLARE_RESPONSE_TABLE(TOEditor);
};
