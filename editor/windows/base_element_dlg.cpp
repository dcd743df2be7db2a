#include "editor/windows/base_element_dlg.h"

#include <cstring>

#include "editor/beam_fit.h"
#include "editor/element_glass.h"
#include "editor/windows/element_folder.h"
#include "editor/windows/element_glass_folder.h"
#include "editor/windows/element_preview.h"
#include "foundation/element_records.h"
#include "optics/image/system_image.h"
#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "resources/new_element_ids.h"
#include "ui/dialogs/multi_edit.h"

DEFINE_RESPONSE_TABLE1(TBaseElementDlg, TColorDlg)
  EV_CHILD_NOTIFY(IDC_ELEMENT_GLASS, EN_UPDATE, GlassUpdated),
  EV_CHILD_NOTIFY(IDC_ELEMENT_CATALOG, BN_CLICKED, CatalogClicked),
  EV_WM_DESTROY,
END_RESPONSE_TABLE;

TBaseElementDlg::TBaseElementDlg(TElementFolder* folder, int resId, int hasGlass, int textLength)
    : TColorDlg(folder, resId), Folder(folder), HasGlass(hasGlass),
      Edits(std::make_unique<TMultiEdit>(this, 8, textLength)) {
  if (HasGlass) Edits->AddEdit(IDC_ELEMENT_GLASS, GlassText, 'S', "%s");
}

TBaseElementDlg::~TBaseElementDlg() = default;

void TBaseElementDlg::SetupWindow() {
  TColorDlg::SetupWindow();
  Edits->SetupColors(kFocusFieldColor, kFocusFieldTextColor);
  if (HasGlass) {
    std::strncpy(GlassText, Glass.c_str(), kGlassTextSize - 1);
    Edits->TransferToControl(GlassText, 0);
    Edits->TransferFromControl(GlassText, 0);
  }
  RefractiveIndex = 1.0;
}

void TBaseElementDlg::EvDestroy() {
  Element.reset();
  TColorDlg::EvDestroy();
}

void TBaseElementDlg::ReadGlass() {
  if (!HasGlass || !Edits) return;
  Edits->TransferFromControl(GlassText, 0);
  GlassText[kGlassTextSize - 1] = '\0';
  Glass = GlassText;
  const TSystemImage* copy = Folder->Info().SystemCopy;
  const double lambdaW = copy ? copy->Info.LambdaW : TSpectralInfo{}.wavelength;
  RefractiveIndex = GlassIndex(Glass, lambdaW, &Refusal);
}

void TBaseElementDlg::ChooseGlass() {
  TSystemImage* copy = Folder->Info().SystemCopy;
  if (copy == nullptr) return;
  TElementGlassFolder(this, copy, Folder->Info().InsertionIndex + 1, &Glass).Execute();
  std::strncpy(GlassText, Glass.c_str(), kGlassTextSize - 1);
  GlassText[kGlassTextSize - 1] = '\0';
  Edits->TransferToControl(GlassText, 0);
  ReadGlass();
}

const TSurface* TBaseElementDlg::TemplateSurface() const {
  const TSystemImage* copy = Folder->Info().SystemCopy;
  const int i = Folder->Info().InsertionIndex + 1;
  return copy && i >= 0 && i < copy->Count() ? copy->Surface(i) : nullptr;
}

double TBaseElementDlg::HalfBeam() const { return 0.5 * Folder->Info().BeamDiameter; }

bool TBaseElementDlg::StartBuild(bool readFields) {
  TSystemImage* copy = Folder->Info().SystemCopy;
  if (copy == nullptr || TemplateSurface() == nullptr) return false;
  if (!Element) {
    Element = std::make_unique<TSystemImage>();
    Element->Assign(*copy, 1);
    TOpticalSystemInformation& info = Element->Info;
    // A failed allocation has been reported; the element then keeps the
    // copy's lines, so it is never traced without a wavelength.
    if (info.Spectrum.Allocate(1, 1)) info.Spectrum[0] = TSpectralInfo{copy->Info.LambdaW, 1.0};
    info.LambdaW = copy->Info.LambdaW;
    info.DrawAllRays = 1;
  }
  Element->Clear();
  if (readFields) Edits->TransferFromControls();
  Folder->ReadFields();
  return true;
}

void TBaseElementDlg::BuildElement() { StartBuild(); }

int TBaseElementDlg::FitToBeam() {
  if (!Element) return 0;
  const int fitted = ::FitToBeam(*Element, Folder->Info(), FitMode, &Folder->DBeam);
  if (fitted) Folder->ShowFields();
  return fitted;
}

void TBaseElementDlg::DrawPreview(int rebuild) {
  TEditGraph* preview = Folder->Info().Preview;
  if (preview == nullptr) return;
  if (rebuild) BuildElement();
  if (!Element) return;
  DrawElementPreview(*preview, *Element, Folder->Info());
}
