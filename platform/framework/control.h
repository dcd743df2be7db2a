#pragma once
// TControl: the base of the control objects. A control is made by its own
// Create (after its parent's window exists) or, constructed with only a
// resource id, bound to that control of its parent dialog's template when
// the dialog is set up.

#include "platform/framework/window.h"

class TControl : public TWindow {
 public:
  TControl(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TModule* module = nullptr);
  TControl(TWindow* parent, int resourceId, TModule* module = nullptr);

  bool Create() override;
};
