#pragma once
// TListBox: a list box control as an object.

#include <string>

#include "platform/framework/control.h"

class TListBox : public TControl {
 public:
  TListBox(TWindow* parent, int id, int x, int y, int w, int h, TModule* module = nullptr);
  TListBox(TWindow* parent, int resourceId, TModule* module = nullptr);
  const char* GetClassName() override { return "ListBox"; }

  int AddString(const char* text);
  int InsertString(const char* text, int index);
  int DeleteString(int index);
  void ClearList();
  int GetCount() const;
  int FindString(const char* prefix, int startIndex = -1) const;
  int FindExactString(const char* text, int startIndex = -1) const;
  int GetString(char* buffer, int index) const;
  std::string GetString(int index) const;
  int GetStringLen(int index) const;
  std::uintptr_t GetItemData(int index) const;
  int SetItemData(int index, std::uintptr_t data);
  int GetTopIndex() const;
  int SetTopIndex(int index);
  // Single selection.
  int GetSelIndex() const;
  int SetSelIndex(int index);
  int SetSelString(const char* prefix, int startIndex = -1);
  // Multiple selection.
  int GetSelCount() const;
  int GetSelIndexes(int* indexes, int maxCount) const;
  int SetSel(int index, bool select);
};
