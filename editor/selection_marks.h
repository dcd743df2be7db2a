#pragma once
// Regrouping the surfaces into elements (TSystemImage::BuildElements) makes
// new elements without marks, while the surfaces keep theirs: this marks
// again every element all of whose surfaces the user's selection holds.
// Nothing while one surface alone is selected.

#include "editor/editor_selection.h"
#include "optics/image/optics_image_fwd.h"

void MarkWholeElements(TSystemImage& system, const TEditorSelection& selection);
