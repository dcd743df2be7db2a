#include "properties/windows/spectral_table.h"

#include "platform/win/virtual_keys.h"
#include "properties/windows/properties_spectral_info_dlg.h"
#include "properties/windows/system_properties_folder.h"
#include "resources/properties_ids.h"

TSpectralTable::TSpectralTable(TPropertiesSpectralInfoDlg* page, int controlId, int rows, TFont* cellFont)
    : TWinDirectTable(page, controlId, kColumns, rows, kPerRowTable, cellFont), page_(page) {}

void TSpectralTable::CellLButtonDown(const TPoint&) { page_->UpdateWorkWavelength(); }

void TSpectralTable::CellKeyDown(UINT key, const TPoint&) {
  if (key == VK_RETURN) {
    page_->PropertiesFolder()->PostMessage(WM_COMMAND, IDC_PROPERTIES_APPLY, 0);
    return;
  }
  page_->UpdateWorkWavelength();
}
