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
  // The modal dialog of a command from above: the preferences folder
  // (CM_SETTINGS), the Narcissus analysis (CM_NARCISSUS), printing the
  // system report (CM_PRINT). Its result (IDOK, IDCANCEL), or -1 when the
  // build has none for the command.
  std::function<int(TOpticalEditor&, int command)> RunDialog;
  // The modeless window of an analysis command (CM_SPOT_DIAGRAM,
  // CM_ABERRATIONS, CM_PSF_MTF, CM_IMAGE_SYNTHESIS, CM_3D_IMAGE,
  // CM_GENERAL_PARAMETERS), made and
  // created with the editor's frame as parent; null when it cannot be.
  std::function<TWindow*(TOpticalEditor&, int command)> OpenWindow;
  // Before the command's window is destroyed: it keeps its settings.
  std::function<void(int command, TWindow& window)> SaveWindowSettings;
};

TEditorHooks& EditorHooks();
