#include "platform/framework/button.h"

#include "platform/controls/button.h"

TButton::TButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h, bool isDefault,
                 TModule* module)
    : TControl(parent, id, text, x, y, w, h, module) {
  Attr.Style |= isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

TButton::TButton(TWindow* parent, int resourceId, TModule* module) : TControl(parent, resourceId, module) {}

TCheckBox::TCheckBox(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TWindow* group,
                     TModule* module)
    : TButton(parent, id, title, x, y, w, h, false, module), Group(group) {
  Attr.Style = (Attr.Style & ~BS_TYPEMASK) | BS_AUTOCHECKBOX;
}

TCheckBox::TCheckBox(TWindow* parent, int resourceId, TWindow* group, TModule* module)
    : TButton(parent, resourceId, module), Group(group) {}

UINT TCheckBox::GetCheck() const { return static_cast<UINT>(SendMessage(BM_GETCHECK)); }

void TCheckBox::SetCheck(UINT check) { SendMessage(BM_SETCHECK, check); }

void TCheckBox::Toggle() {
  const DWORD type = GetStyle() & BS_TYPEMASK;
  const UINT states = type == BS_3STATE || type == BS_AUTO3STATE ? 3 : 2;
  SetCheck((GetCheck() + 1) % states);
}

TRadioButton::TRadioButton(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
                           TWindow* group, TModule* module)
    : TCheckBox(parent, id, title, x, y, w, h, group, module) {
  Attr.Style = (Attr.Style & ~(BS_TYPEMASK | WS_TABSTOP)) | BS_AUTORADIOBUTTON;
}

TRadioButton::TRadioButton(TWindow* parent, int resourceId, TWindow* group, TModule* module)
    : TCheckBox(parent, resourceId, group, module) {}

void TButton::Click() { SendMessage(BM_CLICK); }
