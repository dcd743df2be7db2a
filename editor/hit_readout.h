#pragma once
// What the editing view shows of a hit test: the text of the frame's status
// bar and the kind of cursor over what was found.

#include "editor/editor_selection.h"
#include "foundation/points.h"
#include "foundation/string_class.h"
#include "optics/image/optics_image_fwd.h"

struct THitTestResult {
  enum class Cursor { Arrow, Lens, Surface };
  STRING StatusText;
  Cursor CursorKind = Cursor::Arrow;
};

// The readout of the selection's hit after TEditorSelection::HitTest:
// "Cursor:" with the world point readout, then the element found and the
// surface (counted from 1 in the whole system) when one alone was hit.
THitTestResult DescribeHit(const TSystemImage& system, const TEditorSelection& selection,
                           DPOINT readout);
