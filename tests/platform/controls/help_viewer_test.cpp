#include "platform/controls/help_viewer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/controls/message_box.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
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

// Whether the viewer's text shows in a fixed pitch: narrow and wide letters
// take the same room.
bool ShownInFixedPitch() {
  const HWND text = GetWindow(Viewer(), GW_CHILD);
  const auto font = reinterpret_cast<HGDIOBJ>(SendMessage(text, WM_GETFONT, 0, 0));
  HDC dc = GetDC(text);
  const HGDIOBJ old = SelectObject(dc, font);
  SIZE narrow{}, wide{};
  GetTextExtentPoint32(dc, "iiii", 4, &narrow);
  GetTextExtentPoint32(dc, "WWWW", 4, &wide);
  SelectObject(dc, old);
  ReleaseDC(text, dc);
  return narrow.cx == wide.cx;
}

TEST_F(HelpViewerTest, TextInColumnsShowsInAFixedPitch) {
  const struct {
    const char* text;
    bool columns;
  } cases[] = {
      {"File\n  New system          a new system\n  Open system         reads a file\n", true},
      {"The editor shows the optical system.\n  Click an element to select it.\n", false},
  };
  for (const auto& c : cases) {
    std::ofstream(scratch_ / "ruv.txt") << c.text;
    ASSERT_TRUE(WinHelp(nullptr, (scratch_ / "ruv.hlp").c_str(), HELP_CONTENTS, 0));
    EXPECT_EQ(ShownInFixedPitch(), c.columns) << c.text;
  }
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
