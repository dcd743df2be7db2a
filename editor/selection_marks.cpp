#include "editor/selection_marks.h"

#include "optics/image/optical_element.h"
#include "optics/image/system_image.h"

void MarkWholeElements(TSystemImage& system, const TEditorSelection& selection) {
  if (!selection.SelectionFlag || selection.HitSurface >= 0) return;
  for (int e = 0; e < system.ElementCount(); ++e) {
    TOpticalElement& element = system.Elements[e];
    bool all = element.Count() > 0;
    for (int k = 0; k < element.Count(); ++k)
      all = all && element.Surface(k)->EditData && element.Surface(k)->EditData->Selected;
    element.Selected = all ? 1 : 0;
  }
}
