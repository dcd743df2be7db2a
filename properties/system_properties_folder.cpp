#include "properties/system_properties_folder.h"

#include <cstdio>

#include "optics/image/system_image.h"
#include "platform/controls/message_box.h"
#include "platform/system/temporary_directory.h"
#include "platform/win/win.h"
#include "properties/properties_surfaces_dlg.h"
#include "ui/dialogs/color_dialog.h"

namespace {

// Reads the file's values but keeps the edited system's own name.
constexpr int kKeepSystemName = 2;

}  // namespace

DEFINE_RESPONSE_TABLE1(TSystemPropertiesFolder, TBookMarkFolder)
  EV_COMMAND(IDOK, CmOk),
  EV_COMMAND(IDCANCEL, CmCancel),
  EV_WM_DESTROY,
END_RESPONSE_TABLE;

TSystemPropertiesFolder::TSystemPropertiesFolder(TWindow* parent, TSystemImage* system_)
    : TBookMarkFolder(parent, "PropertiesFolderDlg", IDC_PAGE_FRAME, 1), system(system_) {
  surfacesPage = new TPropertiesSurfacesDlg(this);
  AddPage(surfacesPage, " Surfaces ");
  SetStartPage(surfacesPage);
  SetSystemPropertiesFolder(this);
}

TSystemPropertiesFolder::~TSystemPropertiesFolder() { Unregister(); }

void TSystemPropertiesFolder::Unregister() {
  if (SystemPropertiesFolder() == this) SetSystemPropertiesFolder(nullptr);
}

std::string TSystemPropertiesFolder::CopyFileName() { return TemporaryDirectory() + "/~~system.tmp"; }

void TSystemPropertiesFolder::SetupWindow() {
  TBookMarkFolder::SetupWindow();
  system->Write(CopyFileName().c_str());
  RefreshPages();
  SetFontToChildren(GetHandle(), nullptr);
  surfacesPage->RestoreGridFont();
}

void TSystemPropertiesFolder::RefreshPages() {
  if (CurrentPage() == surfacesPage) surfacesPage->FillTable();
  const int n = system->ConfigurationCount();
  if (n < 2) {
    SetCaption("Properties");
    return;
  }
  char caption[64];
  std::snprintf(caption, sizeof caption, "Properties. Configuration: %d/%d.", system->CurrentConfiguration + 1, n);
  SetCaption(caption);
}

void TSystemPropertiesFolder::CommitCurrentPage() {
  if (CurrentPage() == surfacesPage) surfacesPage->CommitTable(1);
}

int TSystemPropertiesFolder::SelectedSurface() { return surfacesPage->GetCurrentRow(); }

void TSystemPropertiesFolder::CommitTable(int flag) { surfacesPage->CommitTable(flag); }

void TSystemPropertiesFolder::FillTable() {
  // The chooser refills the table after it wrote a glass into the system.
  edited = 1;
  surfacesPage->FillTable();
}

void TSystemPropertiesFolder::RefreshTableWindow() { surfacesPage->RefreshTableWindow(); }

void TSystemPropertiesFolder::CmOk() {
  CommitCurrentPage();
  RefreshPages();
  system->SaveUndoStep("Change properties");
  if (edited) system->Modified = 1;
  Destroy(IDOK);
}

void TSystemPropertiesFolder::CmCancel() {
  system->ApplyConfiguration(0);
  const std::string copy = CopyFileName();
  if (system->Read(copy.c_str(), kKeepSystemName) && system->Count() > 0) system->ClearSelection();
  std::remove(copy.c_str());
  Destroy(IDCANCEL);
}

void TSystemPropertiesFolder::EvDestroy() {
  std::remove(CopyFileName().c_str());
  Unregister();
  TBookMarkFolder::EvDestroy();
}
