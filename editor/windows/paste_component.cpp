#include "editor/windows/paste_component.h"

#include "editor/editor_clipboard.h"
#include "editor/windows/element_folder.h"
#include "optics/image/system_image.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/win/win.h"
#include "resources/new_element_ids.h"
#include "ui/dialogs/multi_edit.h"

TPasteComponent::TPasteComponent(TElementFolder* folder)
    : TComponentPage(folder, IDD_PASTE_COMPONENT), Source(std::make_unique<TSystemImage>()) {}

TPasteComponent::~TPasteComponent() = default;

void TPasteComponent::SetupWindow() {
  TComponentPage::SetupWindow();
  if (TSystemImage* clipboard = EditorClipboard()) Source->Assign(*clipboard, 1);
  Source->EnsureEditData();
  Source->BuildElements();
  const double diameter = TComponentScale::DiameterOf(*Source);
  Scaling.customDext = diameter;
  Scaling.SetComponentDiameter(diameter);
  ShowScale();
  Guard = true;
  BuildElement();
  SetFontToChildren(GetHandle(), nullptr);
}

void TPasteComponent::BuildElement() {
  if (!Element) Element = std::make_unique<TSystemImage>();
  // Every build starts from the clipboard's unscaled geometry.
  ScaleComponent(*Source, Scaling.scale, *Element);
}
