#pragma once
// The entry points through which the windows of the lower layers open the
// windows of the layers above them. The program makes its editor frame with
// the editor's hooks and installs the others at start-up; tests that drive
// the whole frame do the same.

#include "editor/editor_hooks.h"

// The editor frame's: properties, analyses, synthesis, animation and
// reports, the 3-D view and the component library's 3-D view.
TEditorHooks ProgramEditorHooks();
// The 3-D viewers' movies, the synthesis folder's 3-D plots and the
// lens-array page's 3-D view.
void InstallViewerEntryPoints();
