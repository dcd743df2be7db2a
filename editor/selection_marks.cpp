#include "editor/selection_marks.h"

void MarkWholeElements(TSystemImage& system) {
  if (!system.SelectionFlag || system.HitSurface >= 0) return;
  for (int e = 0; e < system.ElementCount(); ++e) {
    TOpticalElement& element = system.Elements[e];
    bool all = element.Count() > 0;
    for (int k = 0; k < element.Count(); ++k)
      all = all && element.Surface(k)->EditData && element.Surface(k)->EditData->Selected;
    element.Selected = all ? 1 : 0;
  }
}
