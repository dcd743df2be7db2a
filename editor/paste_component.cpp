#include "editor/paste_component.h"

#include "editor/element_folder.h"
#include "editor/system_clipboard.h"
#include "optics/image/system_image.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/win/win.h"
#include "resources/new_element_ids.h"
#include "ui/dialogs/multi_edit.h"

DEFINE_RESPONSE_TABLE1(TPasteComponent, TBaseElementDlg)
  EV_CHILD_NOTIFY(IDC_LIBRARY_CUSTOM_DEXT, EN_UPDATE, CustomDextChanged),
  EV_CHILD_NOTIFY(IDC_LIBRARY_SCALE, EN_UPDATE, ScaleChanged),
END_RESPONSE_TABLE;

TPasteComponent::TPasteComponent(TElementFolder* folder)
    : TBaseElementDlg(folder, IDD_PASTE_COMPONENT, 0), Source(std::make_unique<TSystemImage>()) {
  Edits->AddEdit(IDC_LIBRARY_CUSTOM_DEXT, &Scaling.customDext, 'd', "%g");
  Edits->AddEdit(IDC_LIBRARY_SCALE, &Scaling.scale, 'd', "%g");
  Scaling.scale = 1.0;
}

TPasteComponent::~TPasteComponent() = default;

void TPasteComponent::SetupWindow() {
  TBaseElementDlg::SetupWindow();
  GetSystemFromClipboard(*Source, GetHandle());
  Source->EnsureEditData();
  Source->BuildElements();
  const double diameter = TComponentScale::DiameterOf(*Source);
  Scaling.customDext = diameter;
  Scaling.SetComponentDiameter(diameter);
  Edits->TransferToControls();
  Guard = true;
  BuildElement();
  SetFontToChildren(GetHandle(), nullptr);
}

void TPasteComponent::CustomDextChanged() {
  if (!Guard) return;
  Guard = false;
  double value = Scaling.customDext;
  Edits->TransferFromControl(&value, IDC_LIBRARY_CUSTOM_DEXT);
  Scaling.SetCustomDext(value);
  Edits->TransferToControl(&Scaling.scale, 0);
  Guard = true;
  DrawPreview(1);
}

void TPasteComponent::ScaleChanged() {
  if (!Guard) return;
  Guard = false;
  double value = Scaling.scale;
  Edits->TransferFromControl(&value, IDC_LIBRARY_SCALE);
  Scaling.SetScale(value);
  Edits->TransferToControl(&Scaling.customDext, 0);
  Guard = true;
  DrawPreview(1);
}

void TPasteComponent::BuildElement() {
  if (!Element) Element = std::make_unique<TSystemImage>();
  // Every build starts from the clipboard's unscaled geometry.
  ScaleComponent(*Source, Scaling.scale, *Element);
}
