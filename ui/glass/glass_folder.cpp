#include "ui/glass/glass_folder.h"

#include <algorithm>

#include "foundation/not_enough_memory.h"
#include "optics/glass/glass_name.h"
#include "optics/system/optical_system.h"
#include "platform/controls/help_viewer.h"
#include "platform/controls/message_box.h"
#include "platform/system/program_directory.h"
#include "platform/win/win.h"
#include "resources/glass_chooser_ids.h"
#include "ui/dialogs/message_queue.h"
#include "ui/glass/catalog_info_dlg.h"
#include "ui/glass/choose_glass_dlg.h"
#include "ui/glass/glass_property_dlg.h"
#include "ui/glass/properties_link.h"

namespace {

constexpr double kDefaultLambda = 0.54;  // micrometres
constexpr double kDefaultWeight = 1.0;
constexpr DWORD kHelpContext = 500;  // the topic of the glass chooser in the program's help

}  // namespace

DEFINE_RESPONSE_TABLE1(TGlassFolder, TBookMarkFolder)
  EV_COMMAND(IDOK, CmOk),
  EV_COMMAND(IDCANCEL, CmCancel),
  EV_COMMAND(IDC_GLASS_HELP, CmHelp),
  EV_WM_DESTROY,
END_RESPONSE_TABLE;

TGlassFolder::TGlassFolder(TWindow* parent, TOpticalSystem* system, int surfaceIndex, int* result,
                           TSystemPropertiesLink* properties)
    : TBookMarkFolder(parent, "ChooseGlassFolder", IDC_PAGE_FRAME, 1),
      SurfaceIndex(surfaceIndex),
      System(system),
      Result(result),
      Properties(properties) {
  GlassPage = new TChooseGlassDlg(this);
  PropertyPage = new TGlassPropertyDlg(this);
  InfoPage = new TCatalogInfoDlg(this);
  AddPage(GlassPage, " Glass ");
  AddPage(PropertyPage, " Property ");
  AddPage(InfoPage, " Catalog Info ");
}

void TGlassFolder::SetupWindow() {
  // The pages fill their lists from the spectrum during the base set-up, so
  // an empty spectrum gets its line first.
  Mem<TSpectralInfo>& spectrum = System->Info.Spectrum;
  if (spectrum.Count() == 0) {
    if (spectrum.Allocate(1, 1)) {
      spectrum[0].wavelength = kDefaultLambda;
      spectrum[0].weight = kDefaultWeight;
    } else {
      ShowNotEnoughMemory();
    }
  }
  const std::string& glass = System->Surface(SurfaceIndex)->General.Glass;
  ChosenGlass = GlassNameOf(glass);
  ChosenCatalog = CatalogNameOf(glass);
  GlassPage->SetChosen(ChosenCatalog.c_str(), ChosenGlass.c_str());
  TBookMarkFolder::SetupWindow();
  SetFontToChildren(GetHandle(), nullptr);
}

void TGlassFolder::UpdateGlassList() {
  SelectPageByDialog(GlassPage);
  GlassPage->FillCatalogList();
}

int TGlassFolder::InsideProperties() const {
  return Properties && Properties->glassFolder == this;
}

void TGlassFolder::Close() {
  if (InsideProperties()) Properties->glassFolder = nullptr;
  Show(SW_HIDE);
  // An Escape pressed to close the folder must not abort the next computation.
  TMessageQueue queue;
  queue.Start();
  queue.CheckUserAbort();
  queue.ResetUserAbort(0);
  if (Properties) Properties->RefreshTableWindow();
}

void TGlassFolder::CmOk() {
  if (Result) {
    // Inside the properties the chooser works on the table's active row, as
    // "Copy" does: the properties folder writes it into the system it edits.
    const STRING glass = ChosenCatalog.empty() ? ChosenGlass : ChosenGlass + "_" + ChosenCatalog;
    if (InsideProperties())
      Properties->WriteGlass(Properties->SelectedSurface(), glass);
    else if (SurfaceIndex >= 0 && SurfaceIndex < System->Count())
      System->Surface(SurfaceIndex)->General.Glass = glass;
    *Result = CurrentIndex();
  }
  Close();
  TDialog::CmOk();
}

void TGlassFolder::CmCancel() {
  Close();
  TDialog::CmCancel();
}

void TGlassFolder::CmHelp() {
  const std::string helpFile = ProgramDirectory() + "/ruv.hlp";
  WinHelp(GetHandle(), helpFile.c_str(), HELP_CONTEXT, kHelpContext);
}

void TGlassFolder::EvDestroy() {
  if (InsideProperties()) Properties->glassFolder = nullptr;
  TBookMarkFolder::EvDestroy();
}

void SpectralRangeOf(const TOpticalSystem& system, double* smallest, double* largest) {
  const Mem<TSpectralInfo>& spectrum = system.Info.Spectrum;
  const int count = spectrum.Count();
  *smallest = *largest = 0.0;
  for (int i = 0; i < count; ++i) {
    const double lambda = spectrum[i].wavelength;
    if (i == 0 || lambda < *smallest) *smallest = lambda;
    if (i == 0 || lambda > *largest) *largest = lambda;
  }
}
