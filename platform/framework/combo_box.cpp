#include "platform/framework/combo_box.h"

#include "platform/controls/combo_box.h"

TComboBox::TComboBox(TWindow* parent, int id, int x, int y, int w, int h, DWORD style, UINT textLimit,
                     TModule* module)
    : TControl(parent, id, nullptr, x, y, w, h, module), TextLimit(textLimit) {
  Attr.Style |= style | WS_VSCROLL;
}

TComboBox::TComboBox(TWindow* parent, int resourceId, UINT textLimit, TModule* module)
    : TControl(parent, resourceId, module), TextLimit(textLimit) {}

void TComboBox::SetupWindow() {
  TControl::SetupWindow();
  if (TextLimit > 0) SendMessage(CB_LIMITTEXT, TextLimit - 1);
}

int TComboBox::AddString(const char* text) {
  return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}
int TComboBox::InsertString(const char* text, int index) {
  return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}
int TComboBox::DeleteString(int index) { return static_cast<int>(SendMessage(CB_DELETESTRING, static_cast<WPARAM>(index))); }
void TComboBox::ClearList() { SendMessage(CB_RESETCONTENT); }
int TComboBox::GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
int TComboBox::FindString(const char* prefix, int startIndex) const {
  return static_cast<int>(SendMessage(CB_FINDSTRING, static_cast<WPARAM>(startIndex), reinterpret_cast<LPARAM>(prefix)));
}
int TComboBox::GetString(char* buffer, int index) const {
  return static_cast<int>(SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
}
std::string TComboBox::GetString(int index) const {
  return GetItemTextString(HWindow, CB_GETLBTEXTLEN, CB_GETLBTEXT, index);
}
int TComboBox::GetStringLen(int index) const {
  return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index)));
}
std::uintptr_t TComboBox::GetItemData(int index) const {
  return static_cast<std::uintptr_t>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(index)));
}
int TComboBox::SetItemData(int index, std::uintptr_t data) {
  return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}
int TComboBox::GetSelIndex() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
int TComboBox::SetSelIndex(int index) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index))); }
int TComboBox::SetSelString(const char* prefix, int startIndex) {
  return static_cast<int>(SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(startIndex), reinterpret_cast<LPARAM>(prefix)));
}
void TComboBox::ShowList(bool show) { SendMessage(CB_SHOWDROPDOWN, show); }
