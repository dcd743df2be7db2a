#pragma once
// TComboBox: a combo box control as an object.

#include <string>

#include "platform/framework/control.h"

class TComboBox : public TControl {
 public:
  TComboBox(TWindow* parent, int id, int x, int y, int w, int h, DWORD style, UINT textLimit = 0,
            TModule* module = nullptr);
  TComboBox(TWindow* parent, int resourceId, UINT textLimit = 0, TModule* module = nullptr);
  const char* GetClassName() override { return "ComboBox"; }
  void SetupWindow() override;

  int AddString(const char* text);
  int InsertString(const char* text, int index);
  int DeleteString(int index);
  void ClearList();
  int GetCount() const;
  int FindString(const char* prefix, int startIndex = -1) const;
  int GetString(char* buffer, int index) const;
  std::string GetString(int index) const;
  int GetStringLen(int index) const;
  std::uintptr_t GetItemData(int index) const;
  int SetItemData(int index, std::uintptr_t data);
  int GetSelIndex() const;
  int SetSelIndex(int index);
  int SetSelString(const char* prefix, int startIndex = -1);
  void ShowList(bool show = true);
  void HideList() { ShowList(false); }
  std::string GetText() const { return GetWindowTextString(HWindow); }
  void SetText(const char* text) { SetWindowText(text); }

  UINT TextLimit;
};
