#include "platform/controls/help_viewer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/controls/message_box.h"
#include "platform/win/window.h"
#include "tests/platform/controls/headless_screen.h"
#include "tests/support/scratch_directory.h"

namespace {

HWND Viewer() { return FindWindow("RuvHelpViewer", nullptr); }

std::string ShownText() { return GetWindowTextString(GetWindow(Viewer(), GW_CHILD)); }

class HelpViewerTest : public ::testing::Test {
 protected:
  HelpViewerTest() { UseHeadlessScreen(); }
  ~HelpViewerTest() override {
    WinHelp(nullptr, nullptr, HELP_QUIT, 0);
    SetMessageBoxAnswerer({});
  }
  ScratchDirectory scratch_;
};

TEST_F(HelpViewerTest, TopicsShowInOneViewerTitledByTheFileUntilQuit) {
  const std::string file = scratch_ / "ruv.hlp";
  std::ofstream(file) << "binary help";
  std::ofstream(scratch_ / "examples.txt") << "Cooke triplet\nDouble Gauss\n";

  ASSERT_TRUE(WinHelp(nullptr, file.c_str(), HELP_CONTEXT, 300));
  const HWND viewer = Viewer();
  ASSERT_TRUE(viewer);
  EXPECT_TRUE(IsWindowVisible(viewer));
  EXPECT_EQ(GetWindowTextString(viewer), "ruv.hlp");
  EXPECT_EQ(ShownText().substr(0, ShownText().find('\r')), "Help topic 300 of " + file);

  ASSERT_TRUE(WinHelp(nullptr, (scratch_ / "examples.hlp").c_str(), HELP_CONTEXT, 3060));
  EXPECT_EQ(Viewer(), viewer);
  EXPECT_EQ(GetWindowTextString(viewer), "examples.hlp");
  EXPECT_EQ(ShownText(), "Cooke triplet\r\nDouble Gauss\r\n");

  ASSERT_TRUE(WinHelp(nullptr, file.c_str(), HELP_CONTENTS, 0));
  EXPECT_EQ(ShownText().substr(0, ShownText().find('\r')), "Help contents of " + file);

  EXPECT_TRUE(WinHelp(nullptr, file.c_str(), HELP_QUIT, 0));
  EXPECT_FALSE(IsWindow(viewer));
  EXPECT_FALSE(Viewer());
}

TEST_F(HelpViewerTest, AMissingHelpFileIsReportedAndOpensNoViewer) {
  std::string reported;
  SetMessageBoxAnswerer([&](const MessageBoxRequest& r) {
    reported = r.text;
    return IDOK;
  });
  const std::string file = scratch_ / "ruv.hlp";
  EXPECT_FALSE(WinHelp(nullptr, file.c_str(), HELP_CONTEXT, 2000));
  EXPECT_EQ(reported, "Cannot find the help file " + file + ".");
  EXPECT_FALSE(Viewer());
}

}  // namespace
