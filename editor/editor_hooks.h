#pragma once
// How the editor frame opens the windows of the subsystems above it
// (properties, analyses, synthesis, optimisation, 3-D view): each gives the
// frame an entry point when the program starts, so that the editor's layer
// depends on none of them. A hook that is not set means the window is not
// part of this build; its command says so.

#include <functional>

class TOpticalEditor;
class TWindow;

struct TEditorHooks {
  // The modeless Properties folder on the editor's document, made and
  // created; null when it cannot be.
  std::function<TWindow*(TOpticalEditor&)> OpenProperties;
  // The modal preferences folder; its result (IDOK, IDCANCEL).
  std::function<int(TOpticalEditor&)> RunSettings;
};

TEditorHooks& EditorHooks();
