#include "platform/framework/control.h"

#include "platform/controls/control_classes.h"

TControl::TControl(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TModule* module)
    : TWindow(parent, title, module) {
  Attr.Id = id;
  Attr.X = x, Attr.Y = y, Attr.W = w, Attr.H = h;
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP;
}

TControl::TControl(TWindow* parent, int resourceId, TModule* module) : TWindow(parent, nullptr, module) {
  Attr.Id = resourceId;
  SetFlag(wfFromResource);
}

bool TControl::Create() {
  RegisterControlClasses();
  return TWindow::Create();
}
