#include "platform/framework/list_box.h"

#include "platform/controls/list_box.h"

TListBox::TListBox(TWindow* parent, int id, int x, int y, int w, int h, TModule* module)
    : TControl(parent, id, nullptr, x, y, w, h, module) {
  Attr.Style |= LBS_STANDARD;
}

TListBox::TListBox(TWindow* parent, int resourceId, TModule* module) : TControl(parent, resourceId, module) {}

int TListBox::AddString(const char* text) {
  return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}
int TListBox::InsertString(const char* text, int index) {
  return static_cast<int>(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}
int TListBox::DeleteString(int index) { return static_cast<int>(SendMessage(LB_DELETESTRING, static_cast<WPARAM>(index))); }
void TListBox::ClearList() { SendMessage(LB_RESETCONTENT); }
int TListBox::GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }
int TListBox::FindString(const char* prefix, int startIndex) const {
  return static_cast<int>(SendMessage(LB_FINDSTRING, static_cast<WPARAM>(startIndex), reinterpret_cast<LPARAM>(prefix)));
}
int TListBox::FindExactString(const char* text, int startIndex) const {
  return static_cast<int>(SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(startIndex), reinterpret_cast<LPARAM>(text)));
}
int TListBox::GetString(char* buffer, int index) const {
  return static_cast<int>(SendMessage(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
}
std::string TListBox::GetString(int index) const {
  return GetItemTextString(HWindow, LB_GETTEXTLEN, LB_GETTEXT, index);
}
int TListBox::GetStringLen(int index) const {
  return static_cast<int>(SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(index)));
}
std::uintptr_t TListBox::GetItemData(int index) const {
  return static_cast<std::uintptr_t>(SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(index)));
}
int TListBox::SetItemData(int index, std::uintptr_t data) {
  return static_cast<int>(SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}
int TListBox::GetTopIndex() const { return static_cast<int>(SendMessage(LB_GETTOPINDEX)); }
int TListBox::SetTopIndex(int index) { return static_cast<int>(SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(index))); }
int TListBox::GetSelIndex() const { return static_cast<int>(SendMessage(LB_GETCURSEL)); }
int TListBox::SetSelIndex(int index) { return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(index))); }
int TListBox::SetSelString(const char* prefix, int startIndex) {
  return static_cast<int>(SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(startIndex), reinterpret_cast<LPARAM>(prefix)));
}
int TListBox::GetSelCount() const { return static_cast<int>(SendMessage(LB_GETSELCOUNT)); }
int TListBox::GetSelIndexes(int* indexes, int maxCount) const {
  return static_cast<int>(SendMessage(LB_GETSELITEMS, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(indexes)));
}
int TListBox::SetSel(int index, bool select) {
  return static_cast<int>(SendMessage(LB_SETSEL, select, index));
}
