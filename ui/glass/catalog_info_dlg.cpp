#include "ui/glass/catalog_info_dlg.h"

#include <string>

#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "resources/glass_chooser_ids.h"
#include "ui/glass/glass_folder.h"
#include "ui/glass/glass_transparency.h"

TCatalogInfoDlg::TCatalogInfoDlg(TGlassFolder* folder) : TBookMarkDlg(folder, "LocationGlassDlg") {}

int TCatalogInfoDlg::EnterPage() {
  auto* folder = dynamic_cast<TGlassFolder*>(Parent);
  TGlassCatalog* catalogs = ProgramGlassCatalog();
  if (!catalogs) return 1;
  const STRING& catalog = folder->ChosenCatalog;
  catalogs->SetCatalog(catalog.c_str());
  double smallest = 0.0, largest = 0.0;
  SpectralRangeOf(*folder->System, &smallest, &largest);
  SetDlgItemText(IDC_CATALOG_NAME, catalog.c_str());
  SetDlgItemText(IDC_INFO_TYPE, "Standard");
  SetDlgItemText(IDC_INFO_COUNT, std::to_string(catalogs->GetGlassCount()).c_str());
  SetDlgItemText(IDC_INFO_TRANSPARENT,
                 std::to_string(CountTransparentGlasses(*catalogs, smallest, largest)).c_str());
  return 1;
}
