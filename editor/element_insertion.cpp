#include "editor/element_insertion.h"

#include "foundation/element_records.h"

namespace {

// One spectral line at the working wavelength; an allocation failure has
// been reported by Mem and leaves the list empty.
void UseOneWavelength(TSystemImage& system, double lambdaW) {
  TOpticalSystemInformation& info = system.Info;
  if (info.Spectrum.Allocate(1, 1)) info.Spectrum.data[0] = TSpectralInfo{lambdaW, 1.0};
  info.LambdaW = lambdaW;
}

}  // namespace

void InsertElementImage(TSystemImage& edited, TSystemImage& element,
                        const TInsertedElementInfo& info, double lambdaW) {
  UseOneWavelength(element, lambdaW);
  edited.DeleteSurface(info.InsertionIndex + 1);
  edited.InsertElement(&element, info.InsertionIndex, info.Z, info.Y, info.AutoAlign);
}

TElementInsertion::TElementInsertion(TSystemImage& edited, const TInsertedElementInfo& info)
    : edited_(edited), info_(info), copy_(std::make_unique<TSystemImage>()) {
  copy_->Assign(edited_, 1);
  UseOneWavelength(*copy_, edited_.Info.LambdaW);
}

void TElementInsertion::RestoreFromCopy() {
  const Mem<TSpectralInfo> spectrum = edited_.Info.Spectrum;
  const double lambdaW = edited_.Info.LambdaW;
  edited_.Clear();
  edited_.Assign(*copy_, 1);
  edited_.Info.Spectrum = spectrum;
  edited_.Info.LambdaW = lambdaW;
}

void TElementInsertion::Apply(TSystemImage& element) {
  const STRING name = edited_.Name;
  if (copy_) RestoreFromCopy();
  edited_.EnsureEditData();
  edited_.BuildElements(0);
  // A page that built nothing (the library page with no component chosen)
  // leaves the system as the folder found it, its flat surface included.
  if (element.Count() > 0)
    InsertElementImage(edited_, element, info_, copy_ ? copy_->Info.LambdaW : edited_.Info.LambdaW);
  edited_.EnsureEditData();
  edited_.BuildElements(0);
  edited_.Name = name;
}

int TElementInsertion::Ok(TSystemImage& element) {
  Apply(element);
  const int saved = edited_.SaveUndoStep(STRING(kUndoLabel));
  copy_.reset();
  edited_.ClearSelection();
  return saved;
}

void TElementInsertion::Cancel() {
  if (copy_) {
    const STRING name = edited_.Name;
    RestoreFromCopy();
    edited_.DeleteSurface(info_.InsertionIndex + 1);
    edited_.EnsureEditData();
    edited_.BuildElements(0);
    edited_.Name = name;
    copy_.reset();
  }
  edited_.ClearSelection();
}
