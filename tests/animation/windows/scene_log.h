#pragma once
// The scenes of the 3-D viewers made from now on, one after each refresh of
// a viewer: the solids as the viewer holds them, for a test to compare; and
// the editor's viewer opened as the program opens it.

#include <vector>

#include "editor/editor_fwd.h"

class TWindow;

using TSceneLog = std::vector<std::vector<std::vector<float>>>;

// Every viewer made after this call logs into log; StopLoggingScenes ends it.
void LogViewerScenes(TSceneLog& log);
void StopLoggingScenes();

// The editor's "3D Image" window as the program opens it: a viewer that
// follows the document and tells the editor when it closes.
TWindow* OpenEditorViewer3D(TOpticalEditor& editor);
