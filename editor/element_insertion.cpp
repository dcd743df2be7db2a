#include "editor/element_insertion.h"

#include "editor/system_document.h"
#include "foundation/element_records.h"
#include "optics/image/system_image.h"

namespace {

// One spectral line at the working wavelength; an allocation failure has
// been reported by Mem and leaves the list empty.
void UseOneWavelength(TSystemImage& system, double lambdaW) {
  TOpticalSystemInformation& info = system.Info;
  if (info.Spectrum.Allocate(1, 1)) info.Spectrum[0] = TSpectralInfo{lambdaW, 1.0};
  info.LambdaW = lambdaW;
}

}  // namespace

void InsertElementImage(TSystemImage& edited, TSystemImage& element,
                        const TInsertedElementInfo& info, double lambdaW) {
  UseOneWavelength(element, lambdaW);
  edited.DeleteSurface(info.InsertionIndex + 1);
  edited.InsertElement(&element, info.InsertionIndex, info.Z, info.Y, info.AutoAlign);
}

TElementInsertion::TElementInsertion(TSystemDocument& document, const TInsertedElementInfo& info)
    : document_(document), insertionIndex_(info.InsertionIndex),
      copy_(std::make_unique<TSystemImage>()) {
  copy_->Assign(document_.System(), 1);
  UseOneWavelength(*copy_, document_.System().Info.LambdaW);
}

void TElementInsertion::RestoreFromCopy(TSystemImage& edited, TEditorSelection& selection) {
  const Mem<TSpectralInfo> spectrum = edited.Info.Spectrum;
  const double lambdaW = edited.Info.LambdaW;
  edited.Clear();
  selection.Forget();
  edited.Assign(*copy_, 1);
  edited.Info.Spectrum = spectrum;
  edited.Info.LambdaW = lambdaW;
}

void TElementInsertion::ApplyTo(TSystemImage& edited, TEditorSelection& selection,
                                TSystemImage& element, const TInsertedElementInfo& info) {
  const STRING name = edited.Name;
  if (copy_) RestoreFromCopy(edited, selection);
  edited.EnsureEditData();
  edited.BuildElements(0);
  // A page that built nothing (the library page with no component chosen)
  // leaves the system as the folder found it, its flat surface included.
  if (element.Count() > 0) {
    TInsertedElementInfo placed = info;
    placed.InsertionIndex = insertionIndex_;
    InsertElementImage(edited, element, placed, copy_ ? copy_->Info.LambdaW : edited.Info.LambdaW);
  }
  edited.EnsureEditData();
  edited.BuildElements(0);
  edited.Name = name;
}

void TElementInsertion::Apply(TSystemImage& element, const TInsertedElementInfo& info) {
  document_.Restore([&](TSystemImage& edited, TEditorSelection& selection) {
    ApplyTo(edited, selection, element, info);
    return true;
  });
}

int TElementInsertion::Ok(TSystemImage& element, const TInsertedElementInfo& info) {
  const bool applied = document_.Apply(
      [&](TSystemImage& edited, TEditorSelection& selection) {
        ApplyTo(edited, selection, element, info);
        selection.ClearSelection(edited);
        return true;
      },
      STRING(kUndoLabel));
  copy_.reset();
  return applied ? 1 : 0;
}

void TElementInsertion::Cancel() {
  document_.Restore([&](TSystemImage& edited, TEditorSelection& selection) {
    if (copy_) {
      const STRING name = edited.Name;
      RestoreFromCopy(edited, selection);
      edited.DeleteSurface(insertionIndex_ + 1);
      edited.EnsureEditData();
      edited.BuildElements(0);
      edited.Name = name;
    }
    selection.ClearSelection(edited);
    return true;
  });
  copy_.reset();
}
