#pragma once
// TStatic: a static text control, and the base of TEdit.

#include <string>

#include "platform/framework/control.h"

class TStatic : public TControl {
 public:
  TStatic(TWindow* parent, int id, const char* title, int x, int y, int w, int h, UINT textLimit = 0,
          TModule* module = nullptr);
  TStatic(TWindow* parent, int resourceId, UINT textLimit = 0, TModule* module = nullptr);

  const char* GetClassName() override { return "Static"; }
  int GetText(char* buffer, int size) const { return GetWindowText(buffer, size); }
  std::string GetText() const { return GetWindowTextString(HWindow); }
  int GetTextLen() const { return GetWindowTextLength(); }
  void SetText(const char* text) { SetWindowText(text); }
  void Clear() { SetText(""); }

  UINT TextLimit;  // characters, terminator included; 0: none
};
