#include "editor/windows/element_library_page.h"

#include <cstring>

#include "editor/windows/element_folder.h"
#include "optics/image/system_image.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/framework/combo_box.h"
#include "platform/win/win.h"
#include "resources/new_element_ids.h"
#include "ui/dialogs/file_name.h"
#include "ui/dialogs/multi_edit.h"

DEFINE_RESPONSE_TABLE1(TElementLibrary, TComponentPage)
  EV_CHILD_NOTIFY(IDC_LIBRARY_OPEN, BN_CLICKED, CmOpenLibrary),
  EV_CHILD_NOTIFY(IDC_LIBRARY_ELEMENTS, CBN_SELCHANGE, EvSelChange),
END_RESPONSE_TABLE;

TElementLibrary::TElementLibrary(TElementFolder* folder)
    : TComponentPage(folder, IDD_ELEMENT_LIBRARY, kTextSize),
      Elements(new TComboBox(this, IDC_LIBRARY_ELEMENTS)) {
  Edits->AddEdit(IDC_LIBRARY_PATH, PathText, 'S', "%s");
  Scaling.customDext = folder->Info().BeamDiameter;
}

void TElementLibrary::SetupWindow() {
  TComponentPage::SetupWindow();
  Guard = true;
  SetFontToChildren(GetHandle(), nullptr);
}

void TElementLibrary::CmOpenLibrary() {
  TFileName dialog(this, kFilter, kFileOpen);
  const std::string path = dialog.Execute();
  if (!path.empty()) OpenLibrary(path);
}

int TElementLibrary::OpenLibrary(const std::string& path) {
  // A library that can't be read has been reported and stays as it is; the
  // page keeps what it showed.
  if (!Library.Open(path)) return 0;
  std::strncpy(PathText, path.c_str(), kTextSize - 1);
  PathText[kTextSize - 1] = '\0';
  Elements->ClearList();
  for (const std::string& title : Library.Titles()) Elements->AddString(title.c_str());
  Elements->SetSelIndex(0);
  Guard = false;
  Edits->TransferToControls();
  Guard = true;
  EvSelChange();
  return 1;
}

std::string TElementLibrary::SelectedTitle() const {
  const int i = Elements->GetSelIndex();
  return i >= 0 ? Elements->GetString(i) : std::string();
}

void TElementLibrary::EvSelChange() {
  const std::string title = SelectedTitle();
  SetDlgItemText(IDC_LIBRARY_COMMENT, title.empty() ? "" : Library.Comment(title).c_str());
  // The Scale a new component needs to keep the typed Custom Dext.
  TSystemImage component;
  if (!title.empty() && Library.Load(title, component)) {
    Scaling.SetComponentDiameter(TComponentScale::DiameterOf(component));
    ShowScale();
  }
  DrawPreview(1);
}

void TElementLibrary::BuildElement() {
  if (!Element) Element = std::make_unique<TSystemImage>();
  const std::string title = SelectedTitle();
  // Nothing chosen: an element without surfaces, which inserts nothing.
  if (title.empty()) {
    Element->Clear();
    return;
  }
  TSystemImage component;
  if (!Library.Load(title, component)) return;
  Scaling.SetComponentDiameter(TComponentScale::DiameterOf(component));
  ScaleComponent(component, Scaling.scale, *Element);
}
