#include "editor/windows/element_title_dialog.h"

#include <cstring>

#include "foundation/typed_items.h"
#include "platform/controls/edit.h"
#include "platform/controls/message_box.h"  // IDOK, IDCANCEL
#include "resources/new_element_ids.h"
#include "ui/dialogs/multi_edit.h"

namespace {


void CopyInto(char* buffer, int size, const std::string& text) {
  std::strncpy(buffer, text.c_str(), static_cast<std::size_t>(size) - 1);
  buffer[size - 1] = '\0';
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TElementTitleDlg, TColorDlg)
  EV_COMMAND(IDOK, CmOk),
  EV_COMMAND(IDCANCEL, CmCancel),
  EV_WM_DESTROY,
END_RESPONSE_TABLE;

TElementTitleDlg::TElementTitleDlg(TWindow* parent, std::string& title, std::string& comment)
    : TColorDlg(parent, IDD_ELEMENT_TITLE),
      Title(title),
      Comment(comment),
      Edits(std::make_unique<TMultiEdit>(this, 2, kCommentSize)) {
  CopyInto(TitleText, kTitleSize, title);
  CopyInto(CommentText, kCommentSize, comment);
  Edits->AddEdit(IDC_ELEMENT_TITLE, TitleText, 'S', "%s");
  Edits->AddEdit(IDC_LIBRARY_COMMENT, CommentText, 'S', "%s");
}

TElementTitleDlg::~TElementTitleDlg() = default;

void TElementTitleDlg::SetupWindow() {
  TColorDlg::SetupWindow();
  Edits->SetupColors(kFocusFieldColor, kFocusFieldTextColor);
  Edits->TransferToControls();
  // The library keeps a record name of this many characters: the field takes
  // no more, rather than cutting the title unseen.
  SendDlgItemMessage(IDC_ELEMENT_TITLE, EM_LIMITTEXT, static_cast<WPARAM>(TItemHandler::kNameSize));
  SetFontToChildren(GetHandle(), nullptr);
}

void TElementTitleDlg::CmOk() {
  Edits->TransferFromControls();
  TitleText[kTitleSize - 1] = '\0';
  Title = TitleText;
  Comment = CommentText;
  TColorDlg::CmOk();
}

void TElementTitleDlg::CmCancel() { TColorDlg::CmCancel(); }

void TElementTitleDlg::EvDestroy() {
  Edits.reset();
  TColorDlg::EvDestroy();
}
