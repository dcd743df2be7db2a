#pragma once
// The window in which the workbench shows the system it was started on, until
// the editor frame takes its place: one top-level frame captioned
// "<file name> - ruv" whose client is the editing view of the system.

#include "editor/system_document.h"

// Shows the document's system on the attached display and runs the message
// loop until the user closes the window; returns the loop's exit code (0
// after a close). The view redraws when the document changes.
int RunSystemWindow(TSystemDocument& document);
