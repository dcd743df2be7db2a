#include "ui/glass/glass_property_dlg.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "foundation/double_sorting.h"
#include "optics/glass/glass_catalog.h"
#include "optics/glass/glass_name.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/system/optical_system.h"
#include "platform/controls/combo_box.h"
#include "platform/win/win.h"
#include "resources/glass_chooser_ids.h"
#include "ui/glass/glass_folder.h"
#include "ui/glass/listed_names.h"

namespace {

// The blue and red lines against which Abbe number and partial dispersion
// are taken, micrometres.
constexpr double kLambdaF = 0.486;
constexpr double kLambdaC = 0.656;
constexpr int kLambdaTextLength = 30;

void SetGeneral(const TDialog& dialog, int id, double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", value);
  dialog.SetDlgItemText(id, text);
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TGlassPropertyDlg, TBookMarkDlg)
  EV_CHILD_NOTIFY(IDC_PROPERTY_LAMBDA, CBN_SELCHANGE, LambdaSelected),
  EV_CHILD_NOTIFY(IDC_PROPERTY_LAMBDA, CBN_EDITCHANGE, LambdaEdited),
END_RESPONSE_TABLE;

TGlassPropertyDlg::TGlassPropertyDlg(TGlassFolder* folder) : TBookMarkDlg(folder, "GlassPropertyDlg") {}

TGlassFolder* TGlassPropertyDlg::GlassFolder() const { return dynamic_cast<TGlassFolder*>(Parent); }

void TGlassPropertyDlg::SetupWindow() {
  TBookMarkDlg::SetupWindow();
  // Copied here rather than at construction: the folder gives an empty
  // spectrum its line before the pages are set up.
  const Mem<TSpectralInfo>& spectrum = GlassFolder()->System->Info.Spectrum;
  const int count = spectrum.Count();
  if (!Lambdas.Allocate(count, 1)) return;
  for (int i = 0; i < count; ++i) Lambdas[i] = spectrum[i].wavelength;
  SortDoublesAscending(Lambdas);
  for (int i = 0; i < count; ++i) {
    char text[32];
    std::snprintf(text, sizeof text, "%-7.3f", Lambdas[i]);
    SendDlgItemMessage(IDC_PROPERTY_LAMBDA, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  // With three lines or more the middle of the spectrum is the usual choice.
  SendDlgItemMessage(IDC_PROPERTY_LAMBDA, CB_SETCURSEL, count >= 3 ? 1 : 0);
}

int TGlassPropertyDlg::EnterPage() {
  Refresh();
  return 1;
}

void TGlassPropertyDlg::Refresh() {
  char text[kLambdaTextLength + 1] = {};
  GetDlgItemText(IDC_PROPERTY_LAMBDA, text, sizeof text);
  Refresh(std::atof(text));
}

void TGlassPropertyDlg::LambdaSelected() {
  const LRESULT selected = SendDlgItemMessage(IDC_PROPERTY_LAMBDA, CB_GETCURSEL);
  if (selected >= 0 && selected < Lambdas.Count()) Refresh(Lambdas[selected]);
}

void TGlassPropertyDlg::LambdaEdited() { Refresh(); }

void TGlassPropertyDlg::Refresh(double lambda) {
  TGlassFolder* folder = GlassFolder();
  TGlassCatalog* catalogs = ProgramGlassCatalog();
  if (!catalogs) return;
  catalogs->SetCatalog(folder->ChosenCatalog.c_str());
  std::unique_ptr<TGlassInfo> glass =
      catalogs->CreateGlassInfo(CatalogGlassName(folder->ChosenGlass).c_str());
  if (!glass) return;
  SetDlgItemText(IDC_PROPERTY_GLASS, folder->ChosenGlass.c_str());
  char range[64];
  std::snprintf(range, sizeof range, "%7.3f - %7.3f", glass->GetLambdaMin(), glass->GetLambdaMax());
  SetDlgItemText(IDC_PROPERTY_RANGE, range);
  const TOpticalSystemInformation& info = folder->System->Info;
  const double n = std::fabs(glass->GetIndexInAir(lambda, info.Temperature, info.Pressure));
  double nu = 0.0, p = 0.0;
  if (n > 1.0) {
    const double lambdas[] = {lambda, kLambdaF, kLambdaC};
    glass->GetAbbeNumber(3, lambdas, &nu, &p);
  }
  char index[64];
  std::snprintf(index, sizeof index, "%-9.6f", n);
  SetDlgItemText(IDC_PROPERTY_N, index);
  SetGeneral(*this, IDC_PROPERTY_NU, nu);
  SetGeneral(*this, IDC_PROPERTY_P, p);
  SetGeneral(*this, IDC_PROPERTY_DENSITY, glass->GetDensity());
}
