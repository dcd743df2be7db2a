#pragma once
// A test on a private X server: Xvfb started, a second connection that looks
// at the screen as another program would, and our display attached to the
// server; the display is detached again when the test ends. Where Xvfb is not
// installed the test is skipped.

#include <gtest/gtest.h>

#include <memory>

#include "platform/display/x11_display.h"
#include "tests/support/x_probe.h"
#include "tests/support/xvfb_server.h"

class X11Session : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::unique_ptr<XvfbServer> server;
  std::unique_ptr<XProbe> probe;
  X11Display* x11 = nullptr;
};

// A session the test drives as a user would, through xdotool; a machine with
// Xvfb but without xdotool fails the test rather than skipping it, so that
// the input paths are never left untried unnoticed.
class X11UserSession : public X11Session {
 protected:
  void SetUp() override;
};
