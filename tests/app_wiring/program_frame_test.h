#pragma once
// The editor frame as the program makes it: with the program's hooks and
// the viewers' entry points installed.

#include "app/wiring/editor_wiring.h"
#include "tests/editor/windows/editor_frame_support.h"

class ProgramFrameTest : public EditorFrameTest {
 protected:
  void SetUp() override {
    EditorFrameTest::SetUp();
    InstallViewerEntryPoints();
    hooks = ProgramEditorHooks();
  }
};
