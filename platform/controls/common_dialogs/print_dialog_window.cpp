// The print and print-setup dialogs on the controls of their templates.
#include <map>
#include <vector>

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/common_dialogs/common_dialog_ids.h"
#include "platform/controls/common_dialogs/dialog_controls.h"
#include "platform/controls/common_dialogs/paper_sizes.h"
#include "platform/controls/common_dialogs/print_dialog.h"
#include "platform/controls/dialog.h"
#include "platform/controls/edit.h"
#include "platform/win/focus.h"
#include "platform/win/window.h"

namespace {

struct HookedDialog {
  LPPRINTHOOKPROC hook;
  WNDPROC previous;
};

std::map<HWND, HookedDialog>& HookedDialogs() {
  static std::map<HWND, HookedDialog> dialogs;
  return dialogs;
}

// A hook that returns non-zero has handled the message, and the dialog
// doesn't see it.
LRESULT HookedDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto found = HookedDialogs().find(dialog);
  if (found == HookedDialogs().end()) return DefWindowProc(dialog, message, wParam, lParam);
  const HookedDialog hooked = found->second;
  const UINT_PTR handled = hooked.hook(dialog, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    HookedDialogs().erase(found);
    SetWindowLongPtr(dialog, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(hooked.previous));
  } else if (handled) {
    return static_cast<LRESULT>(handled);
  }
  return CallWindowProc(hooked.previous, dialog, message, wParam, lParam);
}

}  // namespace

LPPRINTHOOKPROC PrintDialog::Hook() const {
  if (setup_) return (pd_.Flags & PD_ENABLESETUPHOOK) ? pd_.lpfnSetupHook : nullptr;
  return (pd_.Flags & PD_ENABLEPRINTHOOK) ? pd_.lpfnPrintHook : nullptr;
}

void PrintDialog::InstallHook(HWND dialog) {
  hooked_ = true;
  const LPPRINTHOOKPROC hook = Hook();
  if (!hook) return;
  const auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtr(dialog, GWL_WNDPROC));
  HookedDialogs()[dialog] = HookedDialog{hook, previous};
  SetWindowLongPtr(dialog, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&HookedDialogProc));
  hook(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(GetFocus()), reinterpret_cast<LPARAM>(&pd_));
}

void PrintDialog::ShowIn(HWND dialog) {
  ShowControls(dialog);
  // The first filling is the dialog's initialisation.
  if (!hooked_) InstallHook(dialog);
}

void PrintDialog::ShowControls(HWND dialog) {
  ShowText(dialog, stc1, printer());
  if (setup_) {
    CheckRadioButton(dialog, rad1, rad2, orientation() == DMORIENT_LANDSCAPE ? rad2 : rad1);
    if (SendDlgItemMessage(dialog, cmb2, CB_GETCOUNT, 0, 0) == 0) {
      std::vector<std::string> names;
      for (const auto& size : PaperSizes()) names.emplace_back(size.name);
      ShowComboItems(dialog, cmb2, names);
    }
    for (std::size_t i = 0; i < PaperSizes().size(); ++i) {
      if (PaperSizes()[i].id == paperSize()) SendDlgItemMessage(dialog, cmb2, CB_SETCURSEL, i, 0);
    }
    return;
  }
  const int checked = range_ == Range::Pages ? rad3 : range_ == Range::Selection ? rad2 : rad1;
  CheckRadioButton(dialog, rad1, rad3, checked);
  EnableControl(dialog, rad2, !(pd_.Flags & PD_NOSELECTION));
  for (int id : {rad3, stc2, edt1, stc3, edt2})
    EnableControl(dialog, id, !(pd_.Flags & PD_NOPAGENUMS));
  ShowText(dialog, edt1, from_);
  ShowText(dialog, edt2, to_);
  ShowText(dialog, edt3, copies_);
  CheckDlgButton(dialog, chx2, collate_ ? BST_CHECKED : BST_UNCHECKED);
}

void PrintDialog::Command(HWND dialog, int id, int code) {
  if (setup_) {
    if (code == BN_CLICKED && (id == rad1 || id == rad2)) {
      SelectOrientation(id == rad2 ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
    } else if (id == cmb2 && code == CBN_SELCHANGE) {
      const LRESULT index = SendDlgItemMessage(dialog, cmb2, CB_GETCURSEL, 0, 0);
      if (index >= 0 && static_cast<std::size_t>(index) < PaperSizes().size()) {
        SelectPaper(PaperSizes()[static_cast<std::size_t>(index)].id);
      }
    }
    return;
  }
  switch (id) {
    case rad1:
    case rad2:
    case rad3:
      if (code == BN_CLICKED) {
        SelectRange(id == rad1 ? Range::All : id == rad2 ? Range::Selection : Range::Pages);
      }
      break;
    case edt1:
      if (code == EN_CHANGE) TypeFromPage(ControlText(dialog, edt1));
      break;
    case edt2:
      if (code == EN_CHANGE) TypeToPage(ControlText(dialog, edt2));
      break;
    case edt3:
      if (code == EN_CHANGE) TypeCopies(ControlText(dialog, edt3));
      break;
    case chx2:
      if (code == BN_CLICKED) CheckCollate(IsDlgButtonChecked(dialog, chx2) == BST_CHECKED);
      break;
    case psh1:
      if (code == BN_CLICKED) PressSetup();
      break;
    default:
      break;
  }
}
