#pragma once
// The editor's clipboard: one program-wide system holding the elements cut
// or copied last, in memory only. Null until the first Cut or Copy.

#include "optics/image/optics_image_fwd.h"

TSystemImage* EditorClipboard();
// Replaces the clipboard by a new empty system and returns it.
TSystemImage& NewEditorClipboard();
// Empties the clipboard (when the program ends).
void ClearEditorClipboard();
