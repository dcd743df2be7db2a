#pragma once
// The editor frame's animations and report recording: TEditorAnimation and
// TReportRecording on the frame, its palette buttons, check marks, refresh
// and abort poller. The program hands MakeEditorAnimations to the frame's
// hooks at start-up.

#include <memory>

#include "editor/editor_fwd.h"
#include "editor/editor_hooks.h"

std::unique_ptr<TEditorAnimations> MakeEditorAnimations(TOpticalEditor& editor);
