#include "platform/controls/common_dialogs/dialog_controls.h"

#include "platform/controls/combo_box.h"
#include "platform/controls/list_box.h"
#include "platform/win/message_queue.h"
#include "platform/win/window.h"

void ShowText(HWND dialog, int id, const std::string& text) {
  if (ControlText(dialog, id) != text) SetDlgItemText(dialog, id, text.c_str());
}

std::string ControlText(HWND dialog, int id) {
  return GetWindowTextString(GetDlgItem(dialog, id));
}

void ShowListItems(HWND dialog, int id, const std::vector<std::string>& items,
                   std::vector<std::string>& shown) {
  if (items == shown) return;
  SendDlgItemMessage(dialog, id, LB_RESETCONTENT, 0, 0);
  for (const auto& item : items) {
    SendDlgItemMessage(dialog, id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  }
  shown = items;
}

void ShowComboItems(HWND dialog, int id, const std::vector<std::string>& items) {
  SendDlgItemMessage(dialog, id, CB_RESETCONTENT, 0, 0);
  for (const auto& item : items) {
    SendDlgItemMessage(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  }
}

void ShowControl(HWND dialog, int id, bool visible) {
  ShowWindow(GetDlgItem(dialog, id), visible ? SW_SHOW : SW_HIDE);
}

void EnableControl(HWND dialog, int id, bool enabled) {
  EnableWindow(GetDlgItem(dialog, id), enabled ? TRUE : FALSE);
}
