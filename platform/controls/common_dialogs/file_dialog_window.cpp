// The file dialog on the controls of its template.
#include <algorithm>

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/common_dialogs/common_dialog_ids.h"
#include "platform/controls/common_dialogs/dialog_controls.h"
#include "platform/controls/common_dialogs/file_dialog.h"
#include "platform/controls/dialog.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/win/window.h"

namespace {

// Characters of the folder label: longer paths show their end.
constexpr std::size_t kFolderLabelLength = 26;

std::string CompactPath(const std::string& path) {
  if (path.size() <= kFolderLabelLength) return path;
  const std::string tail = path.substr(path.size() - (kFolderLabelLength - 3));
  const std::size_t slash = tail.find('/');
  return "..." + (slash == std::string::npos ? tail : tail.substr(slash));
}

std::string ListItemText(HWND dialog, int id, int index) {
  return GetItemTextString(GetDlgItem(dialog, id), LB_GETTEXTLEN, LB_GETTEXT, index);
}

}  // namespace

void FileDialog::ShowIn(HWND dialog) {
  ShowText(dialog, edt1, fileName_);
  ShowText(dialog, stc1, CompactPath(directory_));
  ShowListItems(dialog, lst2, directories_, shownDirectories_);
  ShowListItems(dialog, lst1, files_, shownFiles_);
  for (std::size_t i = 0; i < files_.size(); ++i) {
    const bool selected =
        std::find(selected_.begin(), selected_.end(), files_[i]) != selected_.end();
    SendDlgItemMessage(dialog, lst1, LB_SETSEL, selected ? TRUE : FALSE, static_cast<LPARAM>(i));
  }
  if (!filtersShown_) {
    std::vector<std::string> descriptions;
    for (const auto& filter : filters_) descriptions.push_back(filter.description);
    ShowComboItems(dialog, cmb1, descriptions);
    filtersShown_ = true;
  }
  SendDlgItemMessage(dialog, cmb1, CB_SETCURSEL, static_cast<WPARAM>(filterIndex_), 0);
  ShowControl(dialog, chx1, readOnlyShown());
  CheckDlgButton(dialog, chx1, readOnly_ ? BST_CHECKED : BST_UNCHECKED);
}

void FileDialog::Command(HWND dialog, int id, int code) {
  switch (id) {
    case edt1:
      if (code == EN_CHANGE) TypeFileName(ControlText(dialog, edt1));
      break;
    case lst1:
      if (code == LBN_SELCHANGE) {
        std::vector<std::string> names;
        const auto count = static_cast<int>(SendDlgItemMessage(dialog, lst1, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
          if (SendDlgItemMessage(dialog, lst1, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0) {
            names.push_back(ListItemText(dialog, lst1, i));
          }
        }
        SelectFiles(names);
      } else if (code == LBN_DBLCLK) {
        PressOk();
      }
      break;
    case lst2:
      if (code == LBN_DBLCLK) {
        const auto index = static_cast<int>(SendDlgItemMessage(dialog, lst2, LB_GETCURSEL, 0, 0));
        if (index >= 0) OpenDirectory(ListItemText(dialog, lst2, index));
      }
      break;
    case cmb1:
      if (code == CBN_SELCHANGE) {
        SelectFilter(static_cast<int>(SendDlgItemMessage(dialog, cmb1, CB_GETCURSEL, 0, 0)));
      }
      break;
    case chx1:
      if (code == BN_CLICKED) CheckReadOnly(IsDlgButtonChecked(dialog, chx1) == BST_CHECKED);
      break;
    default:
      break;
  }
}
