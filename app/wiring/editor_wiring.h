#pragma once
// The entry points through which the editor frame opens the windows of the
// layers above it: properties, analyses, synthesis, animation and reports,
// the 3-D views and their movies, the synthesis folder's 3-D plots and the
// lens-array page's 3-D view. The program installs them at start-up; tests
// that drive the whole frame install them too.

void InstallEditorHooks();
