#pragma once
// TElementTitleDlg: "Inserted component", the title and the comment of a
// component of the library. Execute returns IDOK with both strings
// overwritten by the fields, or IDCANCEL with both unchanged.

#include <memory>
#include <string>

#include "ui/dialogs/color_dialog.h"

class TMultiEdit;

class TElementTitleDlg : public TColorDlg {
 public:
  // What the fields keep, terminator included. Both buffers take the
  // longer size, as the bound fields share one text length.
  static constexpr int kTitleSize = 80;
  static constexpr int kCommentSize = 255;

  TElementTitleDlg(TWindow* parent, std::string& title, std::string& comment);
  ~TElementTitleDlg() override;

  void SetupWindow() override;
  void CmOk();
  void CmCancel();
  void EvDestroy();

 private:
  std::string& Title;
  std::string& Comment;
  char TitleText[kCommentSize] = {};
  char CommentText[kCommentSize] = {};
  std::unique_ptr<TMultiEdit> Edits;

  DECLARE_RESPONSE_TABLE(TElementTitleDlg);
};
