#pragma once
// TButton, TCheckBox and TRadioButton: the button controls as objects.

#include "platform/framework/control.h"

class TButton : public TControl {
 public:
  TButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h, bool isDefault = false,
          TModule* module = nullptr);
  TButton(TWindow* parent, int resourceId, TModule* module = nullptr);
  const char* GetClassName() override { return "Button"; }
  void Click();
};

class TCheckBox : public TButton {
 public:
  TCheckBox(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TWindow* group = nullptr,
            TModule* module = nullptr);
  TCheckBox(TWindow* parent, int resourceId, TWindow* group = nullptr, TModule* module = nullptr);

  UINT GetCheck() const;
  void SetCheck(UINT check);
  void Check() { SetCheck(1); }
  void Uncheck() { SetCheck(0); }
  void Toggle();
  bool IsChecked() const { return GetCheck() == 1; }

  TWindow* Group;
};

class TRadioButton : public TCheckBox {
 public:
  TRadioButton(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
               TWindow* group = nullptr, TModule* module = nullptr);
  TRadioButton(TWindow* parent, int resourceId, TWindow* group = nullptr, TModule* module = nullptr);
};
