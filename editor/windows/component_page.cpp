#include "editor/windows/component_page.h"

#include "platform/controls/edit.h"
#include "resources/new_element_ids.h"
#include "ui/dialogs/multi_edit.h"

DEFINE_RESPONSE_TABLE1(TComponentPage, TBaseElementDlg)
  EV_CHILD_NOTIFY(IDC_LIBRARY_CUSTOM_DEXT, EN_UPDATE, CustomDextChanged),
  EV_CHILD_NOTIFY(IDC_LIBRARY_SCALE, EN_UPDATE, ScaleChanged),
END_RESPONSE_TABLE;

TComponentPage::TComponentPage(TElementFolder* folder, int resId, int textLength)
    : TBaseElementDlg(folder, resId, 0, textLength) {
  Edits->AddEdit(IDC_LIBRARY_CUSTOM_DEXT, &Scaling.customDext, 'd', "%g");
  Edits->AddEdit(IDC_LIBRARY_SCALE, &Scaling.scale, 'd', "%g");
}

void TComponentPage::ShowScale() {
  const bool guard = Guard;
  Guard = false;
  Edits->TransferToControl(&Scaling.customDext, 0);
  Edits->TransferToControl(&Scaling.scale, 0);
  Guard = guard;
}

void TComponentPage::CustomDextChanged() {
  if (!Guard) return;
  Guard = false;
  double value = Scaling.customDext;
  Edits->TransferFromControl(&value, IDC_LIBRARY_CUSTOM_DEXT);
  Scaling.SetCustomDext(value);
  Edits->TransferToControl(&Scaling.scale, 0);
  Guard = true;
  DrawPreview(1);
}

void TComponentPage::ScaleChanged() {
  if (!Guard) return;
  Guard = false;
  double value = Scaling.scale;
  Edits->TransferFromControl(&value, IDC_LIBRARY_SCALE);
  Scaling.SetScale(value);
  Edits->TransferToControl(&Scaling.customDext, 0);
  Guard = true;
  DrawPreview(1);
}
