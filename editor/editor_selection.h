#pragma once
// TEditorSelection: what the user picked in the editing view, beside the
// design and never part of it or of its file. The marks themselves stay on
// the system's elements and surfaces (TSystemImage's marks); this record says
// whether there is a selection, which element (and surface of it) the last
// hit test found, and where the drag began. Its operations change the record
// and the marks together; points and rectangles are in world units.

#include "foundation/points.h"
#include "optics/image/system_image.h"

struct TEditorSelection {
  // Clears the marks of a former selection, then marks what lies at p: the
  // whole element, or the one surface of it under p (HitElement, HitSurface;
  // -1 for none). A hit makes p the drag origin. tolerance: half the width
  // of a surface's thin band (one pixel of the view).
  void HitTest(TSystemImage& system, DPOINT p, double tolerance);
  // Marks every element that the rectangle touches and whose full height it
  // covers; never clears marks.
  void SelectInRect(TSystemImage& system, const TWorldRect& r);
  // mode > 0 moves the selection by p minus the drag origin; mode 0 moves
  // nothing. Lens tubes are rebuilt. A hit surface that no longer fits the
  // system ends the selection.
  void MoveSelection(TSystemImage& system, int mode, DPOINT p);
  // Clears every mark and the hit indices.
  void ClearSelection(TSystemImage& system);
  // Deletes the selected elements whole (TSystemImage::DeleteSelection);
  // nothing is selected then.
  void DeleteSelection(TSystemImage& system);
  // The selected surfaces into destination (TSystemImage::CopySelection);
  // nothing without a selection. CutSelection deletes them then.
  void CopySelection(const TSystemImage& system, TSystemImage& destination) const;
  void CutSelection(TSystemImage& system, TSystemImage& destination);
  // Nothing selected, nothing hit, whatever marks the system keeps (a new
  // set of surfaces came in, or the marked ones are gone). The drag origin
  // stays: it is where the last press was.
  void Forget();

  int SelectionFlag = 0;
  int HitElement = -1;
  int HitSurface = -1;  // index inside the hit element, -1: the whole element
  DPOINT DragOrigin;    // world point of the last successful hit test
};
