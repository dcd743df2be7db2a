#include "tests/support/x11_session.h"

#include <string>

#include "platform/display/display_choice.h"
#include "platform/testing/run_queue.h"
#include "platform/win/display.h"
#include "tests/support/child_process.h"

void X11Session::SetUp() {
  if (!XvfbServer::Installed()) GTEST_SKIP() << "Xvfb is not installed";
  server = std::make_unique<XvfbServer>();
  ASSERT_TRUE(server->Running()) << server->Error();
  probe = std::make_unique<XProbe>(server->DisplayName());
  ASSERT_TRUE(probe->Connected());
  std::string error;
  ASSERT_TRUE(StartDisplay(DisplayChoice::X11, &error, server->DisplayName().c_str())) << error;
  x11 = dynamic_cast<X11Display*>(CurrentDisplay());
  ASSERT_NE(x11, nullptr);
}

void X11Session::TearDown() {
  // Messages a test leaves behind (a destroyed window's last ones) are
  // handled while the display they were meant for is still attached.
  RunUntilIdle();
  AttachDisplay(nullptr);
}

void X11UserSession::SetUp() {
  X11Session::SetUp();
  if (IsSkipped() || HasFatalFailure()) return;
  ASSERT_TRUE(OnPath("xdotool")) << "xdotool is needed to act on the X server";
}
