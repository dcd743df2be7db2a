// The editor frame on a real X server (Xvfb) under a window manager
// (openbox): "Edit as table" brings back a Properties folder that the window
// manager made an icon, and closes a folder that is shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/wiring/editor_wiring.h"
#include "editor/command_ids.h"
#include "editor/editor_hooks.h"
#include "platform/display/display_choice.h"
#include "platform/display/x11_display.h"
#include "platform/win/display.h"
#include "tests/editor/windows/editor_frame_support.h"
#include "tests/support/child_process.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/window_manager.h"
#include "tests/support/x_probe.h"
#include "tests/support/x_pump.h"
#include "tests/support/xvfb_server.h"

namespace {

class EditorOnX : public EditorFrameTest {
 protected:
  void SetUp() override {
    if (!XvfbServer::Installed()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(OnPath("xdotool")) << "xdotool is needed to act on the X server";
    ASSERT_TRUE(OnPath("openbox")) << "openbox is needed to make icons as a window manager does";
    EditorFrameTest::SetUp();
    InstallViewerEntryPoints();
    hooks = ProgramEditorHooks();
    server = std::make_unique<XvfbServer>();
    ASSERT_TRUE(server->Running()) << server->Error();
    probe = std::make_unique<XProbe>(server->DisplayName());
    ASSERT_TRUE(probe->Connected());
    std::string error;
    ASSERT_TRUE(StartDisplay(DisplayChoice::X11, &error, server->DisplayName().c_str())) << error;
    x11 = dynamic_cast<X11Display*>(CurrentDisplay());
    ASSERT_NE(x11, nullptr);
    windowManager = StartOpenbox(server->DisplayName(), scratch.path());
    ASSERT_NE(windowManager, nullptr);
  }
  void TearDown() override {
    if (server) {
      // The frame's last messages are handled while its display is there.
      EditorFrameTest::TearDown();
      AttachDisplay(nullptr);
    }
  }
  bool Shown(HWND window) const { return probe->Viewable(x11->XWindowOf(window)); }

  const ScratchDirectory scratch;
  std::unique_ptr<XvfbServer> server;
  std::unique_ptr<XProbe> probe;
  X11Display* x11 = nullptr;
  std::unique_ptr<ChildProcess> windowManager;
};

TEST_F(EditorOnX, EditAsTableBringsBackAFolderMadeAnIconAndClosesAShownOne) {
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  ASSERT_TRUE(PumpUntil([&] { return Shown(editor.GetHandle()); }));
  Command(CM_EDIT_AS_TABLE);
  const HWND folder = ::FindWindow(nullptr, "Properties");
  ASSERT_NE(folder, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return Shown(folder); }));

  ASSERT_EQ(RunWithDisplay(server->DisplayName(),
                           {"xdotool", "windowminimize", std::to_string(x11->XWindowOf(folder))}),
            0);
  ASSERT_TRUE(PumpUntil([&] { return ::IsIconic(folder) && !Shown(folder); }));

  Command(CM_EDIT_AS_TABLE);
  // The window manager may have made the frame an icon with its folder; it
  // comes back with it.
  EXPECT_TRUE(PumpUntil([&] { return Shown(folder) && Shown(editor.GetHandle()); }));
  EXPECT_FALSE(::IsIconic(editor.GetHandle()));
  EXPECT_TRUE(::IsWindow(folder));
  EXPECT_FALSE(::IsIconic(folder));
  EXPECT_TRUE(::IsWindowVisible(folder));
  EXPECT_TRUE(editor.IsItemChecked(CM_EDIT_AS_TABLE));

  Command(CM_EDIT_AS_TABLE);
  EXPECT_FALSE(::IsWindow(folder));
  EXPECT_EQ(::FindWindow(nullptr, "Properties"), nullptr);
  EXPECT_FALSE(editor.IsItemChecked(CM_EDIT_AS_TABLE));
}

}  // namespace
