#include "ui/glass/choose_glass_dlg.h"

#include <cstring>
#include <memory>

#include "foundation/mem.h"
#include "foundation/file_list.h"
#include "foundation/path_utilities.h"
#include "optics/glass/glass_catalog.h"
#include "optics/glass/glass_name.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/system/optical_system.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/list_box.h"
#include "platform/controls/message_box.h"
#include "platform/win/win.h"
#include "resources/glass_chooser_ids.h"
#include "ui/dialogs/dialog_utilities.h"
#include "ui/glass/glass_folder.h"
#include "ui/glass/glass_transparency.h"
#include "ui/glass/listed_names.h"
#include "ui/glass/properties_link.h"

namespace {

void CopyName(char* buffer, int length, const std::string& name) {
  std::strncpy(buffer, name.c_str(), static_cast<size_t>(length));
  buffer[length] = '\0';
}

// A catalog holds hundreds of glasses: the list takes them with its redraw
// off, so that it and its bar paint once, not once per glass.
class RedrawOff {
 public:
  explicit RedrawOff(HWND list) : list_(list) { SendMessage(list_, WM_SETREDRAW, FALSE, 0); }
  ~RedrawOff() { SendMessage(list_, WM_SETREDRAW, TRUE, 0); }
  RedrawOff(const RedrawOff&) = delete;
  RedrawOff& operator=(const RedrawOff&) = delete;

 private:
  HWND list_;
};

}  // namespace

DEFINE_RESPONSE_TABLE1(TChooseGlassDlg, TBookMarkDlg)
  EV_CHILD_NOTIFY(IDC_CATALOG_NAME, CBN_SELCHANGE, CatalogChanged),
  EV_CHILD_NOTIFY(IDC_GLASS_LIST, LBN_SELCHANGE, GlassChanged),
  EV_COMMAND(IDC_SHOW_TRANSPARENT, CmTransparent),
  EV_COMMAND(IDC_SHOW_ALL, CmAll),
  EV_COMMAND(IDC_GLASS_COPY, CmCopy),
END_RESPONSE_TABLE;

TChooseGlassDlg::TChooseGlassDlg(TGlassFolder* folder) : TBookMarkDlg(folder, "ChooseGlassDlg") {}

TGlassFolder* TChooseGlassDlg::GlassFolder() const { return dynamic_cast<TGlassFolder*>(Parent); }

void TChooseGlassDlg::SetChosen(const char* catalog, const char* glass) {
  CopyName(CatalogName, kCatalogLength, catalog);
  CopyName(GlassName, kGlassLength, glass);
}

void TChooseGlassDlg::SetupWindow() {
  TBookMarkDlg::SetupWindow();
  CheckDlgButton(ShowAll ? IDC_SHOW_ALL : IDC_SHOW_TRANSPARENT, BST_CHECKED);
  FillCatalogList();
}

void TChooseGlassDlg::FillCatalogList() {
  char catalog[kCatalogLength + 1] = {};
  GetDlgItemText(IDC_CATALOG_NAME, catalog, sizeof catalog);
  char glass[kGlassLength + 1] = {};
  const LRESULT selected = SendDlgItemMessage(IDC_GLASS_LIST, LB_GETCURSEL);
  if (selected >= 0)
    SendDlgItemMessage(IDC_GLASS_LIST, LB_GETTEXT, static_cast<WPARAM>(selected),
                       reinterpret_cast<LPARAM>(glass));
  SendDlgItemMessage(IDC_CATALOG_NAME, CB_RESETCONTENT);

  double smallest = 0.0, largest = 0.0;
  SpectralRangeOf(*GlassFolder()->System, &smallest, &largest);
  TGlassCatalog* catalogs = ProgramGlassCatalog();
  Mem<STRING> files;
  const int count = catalogs ? ListFilesByMask(GlassCatalogDirectory(), "*.?gc", &files) : 0;
  for (int i = 0; i < count; ++i) {
    const STRING name = ListedForm(GetFileBaseName(files[i]));
    catalogs->SetCatalog(name.c_str());
    if (catalogs->IsValid() && CountTransparentGlasses(*catalogs, smallest, largest) > 0)
      SendDlgItemMessage(IDC_CATALOG_NAME, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
  if (catalog[0]) SendDlgItemMessage(IDC_CATALOG_NAME, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>(catalog));
  FillGlassList();
  if (glass[0]) SendDlgItemMessage(IDC_GLASS_LIST, LB_SELECTSTRING, static_cast<WPARAM>(-1),
                                   reinterpret_cast<LPARAM>(glass));
  EnableCopy();
}

void TChooseGlassDlg::FillGlassList() {
  char catalog[kCatalogLength + 1] = {};
  GetDlgItemText(IDC_CATALOG_NAME, catalog, sizeof catalog);
  const RedrawOff filling(GetDlgItem(IDC_GLASS_LIST));
  SendDlgItemMessage(IDC_GLASS_LIST, LB_RESETCONTENT);
  TGlassCatalog* catalogs = ProgramGlassCatalog();
  if (!catalogs || !catalog[0]) return;
  catalogs->SetCatalog(catalog);
  if (!catalogs->IsValid()) return;
  GlassFolder()->ChosenCatalog = catalog;
  double smallest = 0.0, largest = 0.0;
  SpectralRangeOf(*GlassFolder()->System, &smallest, &largest);
  TGlassNameCursor cursor = catalogs->FirstGlassName();
  while (cursor.Position < cursor.EntryCount) {
    const STRING name = catalogs->GetNextGlassName(cursor);
    std::unique_ptr<TGlassInfo> glass = catalogs->CreateGlassInfo(name.c_str());
    if (glass && (ShowAll || IsTransparentOver(*glass, smallest, largest))) {
      const STRING listed = ListedGlassName(name);
      SendDlgItemMessage(IDC_GLASS_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(listed.c_str()));
    }
  }
}

int TChooseGlassDlg::EnterPage() {
  TGlassFolder* folder = GlassFolder();
  STRING catalog = CatalogName, glass = GlassName;
  if (folder->InsideProperties()) {
    const int surface = folder->Properties->SelectedSurface();
    if (surface != folder->SurfaceIndex && surface >= 0 && surface < folder->System->Count()) {
      const std::string& text = folder->System->Surface(surface)->General.Glass;
      catalog = CatalogNameOf(text);
      glass = GlassNameOf(text);
    }
  }
  SelectGlass(catalog.c_str(), glass.c_str());
  return 1;
}

void TChooseGlassDlg::SelectGlass(const char* catalog, const char* glass) {
  if (catalog[0]) {
    const STRING listed = ListedForm(catalog);
    if (SendDlgItemMessage(IDC_CATALOG_NAME, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>(listed.c_str())) < 0)
      SendDlgItemMessage(IDC_CATALOG_NAME, CB_SETCURSEL, 0);
    FillGlassList();
    STRING name = ListedForm(glass);
    if (SendDlgItemMessage(IDC_GLASS_LIST, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>(name.c_str())) < 0) {
      // The surface may name a glass by another of its names.
      TGlassCatalog* catalogs = ProgramGlassCatalog();
      if (catalogs) {
        const STRING other = CatalogGlassName(glass);
        name = ListedGlassName(catalogs->GetListedName(other.c_str(), listed.c_str()));
      }
    }
    const LRESULT at = name.empty() ? -1 : SendDlgItemMessage(IDC_GLASS_LIST, LB_FINDSTRINGEXACT,
                                                              static_cast<WPARAM>(-1),
                                                              reinterpret_cast<LPARAM>(name.c_str()));
    SendDlgItemMessage(IDC_GLASS_LIST, LB_SETCURSEL, static_cast<WPARAM>(at));
  } else {
    SendDlgItemMessage(IDC_CATALOG_NAME, CB_SETCURSEL, 0);
    FillGlassList();
  }
  ReadSelection();
  EnableCopy();
}

void TChooseGlassDlg::ReadSelection() {
  char catalog[kCatalogLength + 1] = {};
  GetDlgItemText(IDC_CATALOG_NAME, catalog, sizeof catalog);
  const LRESULT selected = SendDlgItemMessage(IDC_GLASS_LIST, LB_GETCURSEL);
  if (selected < 0 || !catalog[0]) return;
  char glass[kGlassLength + 1] = {};
  if (SendDlgItemMessage(IDC_GLASS_LIST, LB_GETTEXTLEN, static_cast<WPARAM>(selected)) > kGlassLength)
    return;
  SendDlgItemMessage(IDC_GLASS_LIST, LB_GETTEXT, static_cast<WPARAM>(selected),
                     reinterpret_cast<LPARAM>(glass));
  SetChosen(catalog, glass);
  GlassFolder()->ChosenCatalog = CatalogName;
  GlassFolder()->ChosenGlass = GlassName;
}

void TChooseGlassDlg::EnableCopy() {
  EnableDlgItem(GetHandle(), IDC_GLASS_COPY, SendDlgItemMessage(IDC_GLASS_LIST, LB_GETCURSEL) >= 0);
}

int TChooseGlassDlg::LeavePage() {
  ReadSelection();
  return 1;
}

void TChooseGlassDlg::CatalogChanged() {
  FillGlassList();
  EnableCopy();
}

void TChooseGlassDlg::GlassChanged() {
  ReadSelection();
  EnableCopy();
}

void TChooseGlassDlg::CmTransparent() {
  ShowAll = 0;
  FillGlassList();
  EnableCopy();
}

void TChooseGlassDlg::CmAll() {
  ShowAll = 1;
  FillGlassList();
  EnableCopy();
}

void TChooseGlassDlg::CmCopy() {
  if (SendDlgItemMessage(IDC_CATALOG_NAME, CB_GETCURSEL) < 0) {
    SendDlgItemMessage(IDC_CATALOG_NAME, CB_SETCURSEL, 0);
    FillGlassList();
  }
  if (SendDlgItemMessage(IDC_GLASS_LIST, LB_GETCURSEL) < 0)
    SendDlgItemMessage(IDC_GLASS_LIST, LB_SETCURSEL, 0);
  ReadSelection();
  TGlassFolder* folder = GlassFolder();
  TGlassCatalog* catalogs = ProgramGlassCatalog();
  double shortest = 0.0, longest = 0.0;
  if (catalogs) {
    catalogs->SetCatalog(CatalogName);
    const STRING name = CatalogGlassName(GlassName);
    if (std::unique_ptr<TGlassInfo> glass = catalogs->CreateGlassInfo(name.c_str())) {
      shortest = glass->GetLambdaMin();
      longest = glass->GetLambdaMax();
    }
  }
  double smallest = 0.0, largest = 0.0;
  SpectralRangeOf(*folder->System, &smallest, &largest);
  if (smallest < shortest || largest > longest) {
    ::MessageBox(GetHandle(), "This glass is not transparent\n in your spectral range!", "Warning",
               MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  const STRING text = STRING(GlassName) + "_" + CatalogName;
  if (folder->InsideProperties()) {
    TSystemPropertiesLink* properties = folder->Properties;
    properties->WriteGlass(properties->SelectedSurface(), text);
  } else {
    folder->ChosenGlass = GlassName;
    folder->ChosenCatalog = CatalogName;
    folder->PostMessage(WM_COMMAND, IDOK);
  }
}
