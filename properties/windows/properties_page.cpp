#include "properties/windows/properties_page.h"

#include "optics/image/system_image.h"
#include "properties/windows/page_colors.h"
#include "properties/windows/system_properties_folder.h"

TPropertiesPage::TPropertiesPage(TSystemPropertiesFolder* folder, const char* resId)
    : TBookMarkDlg(folder, resId), folder_(folder) {}

TSystemImage& TPropertiesPage::System() const { return *folder_->system; }

int TPropertiesPage::CurrentSurface() const {
  const int row = folder_->SelectedSurface();
  return row >= 0 && row < System().Count() ? row : -1;
}

void TPropertiesPage::SystemChanged() const { folder_->SystemChanged(); }

void TPropertiesPage::SetControlColors() {
  TBookMarkDlg::SetControlColors();
  TextColor = PropertiesTextColor(CtlType, CtlId, TextColor);
}
