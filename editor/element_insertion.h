#pragma once
// What the "Insert element" folder does to the edited system, without its
// window. The interactive insertion has already placed a flat surface after
// the insertion index; the folder keeps a copy of the system as it was when
// it opened. Apply starts again from that copy every time, so only the last
// applied element stays; Ok applies once more and records one undo step
// "New element"; Cancel gives back the system as it was before the
// insertion began (the copy without the flat surface). Every change goes
// through the document, so the views follow each one.

#include <memory>

#include "editor/document_subscription.h"
#include "editor/editor_selection.h"
#include "editor/inserted_element_info.h"
#include "optics/image/optics_image_fwd.h"

// Inserts the element image in place of the flat surface after the
// insertion index, its first surface at (Z, Y); the element's spectrum
// becomes the one line lambdaW.
void InsertElementImage(TSystemImage& edited, TSystemImage& element,
                        const TInsertedElementInfo& info, double lambdaW);

class TElementInsertion {
 public:
  static constexpr char kUndoLabel[] = "New element";

  TElementInsertion(TSystemDocument& document, const TInsertedElementInfo& info);

  // The folder's copy of the system, with the one working wavelength; the
  // pages build their elements against it. Null after Ok or Cancel.
  TSystemImage* SystemCopy() { return copy_.get(); }

  // info: the placement as the folder's fields hold it now (Z, Y, auto
  // align). An element without surfaces inserts nothing.
  void Apply(TSystemImage& element, const TInsertedElementInfo& info);
  // Non-zero when the change and its undo step were made.
  int Ok(TSystemImage& element, const TInsertedElementInfo& info);
  void Cancel();

 private:
  // The edited system as the copy holds it, keeping its own spectrum.
  void RestoreFromCopy(TSystemImage& edited, TEditorSelection& selection);
  void ApplyTo(TSystemImage& edited, TEditorSelection& selection, TSystemImage& element,
               const TInsertedElementInfo& info);

  TSystemDocument& document_;
  int insertionIndex_;
  std::unique_ptr<TSystemImage> copy_;
};
