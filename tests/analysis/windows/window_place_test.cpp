// Where the analysis windows open over the editor: a window that keeps a
// place opens there; one without opens just below the editor's menu bar,
// inside its client area, so that the next click on the menu reaches it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "analysis/windows/easy_aberrations_dlg.h"
#include "analysis/windows/narciss_dlg.h"
#include "analysis/windows/spot_diagram.h"
#include "platform/controls/menu.h"
#include "tests/analysis/windows/analysis_window_fixture.h"

namespace {

class AnalysisWindowPlace : public AnalysisWindowTest {
 protected:
  void SetUp() override {
    AnalysisWindowTest::SetUp();
    HMENU bar = ::CreateMenu();
    ::AppendMenu(bar, MF_STRING, 1, "&File");
    ::SetMenu(Editor.GetHandle(), bar);
    ::MoveWindow(Editor.GetHandle(), kEditorLeft, kEditorTop, 700, 500, FALSE);
    Open("infrared_scanner");
    turned_ = Document.System();
    ASSERT_EQ(turned_.TurnSystem(), 1);
  }
  // The editor's client origin on the screen, found without the windows'
  // own placing: the top-left of the editor's window, then its frame and
  // menu bar.
  TPoint BelowMenuBar() const {
    POINT origin{0, 0};
    ::ClientToScreen(Editor.GetHandle(), &origin);
    return TPoint(origin.x, origin.y);
  }
  static constexpr int kEditorLeft = 140, kEditorTop = 90;
  TSystemImage turned_;
  TNarcissParameters narcissus_;
};

struct Opened {
  const char* window;
  std::function<std::unique_ptr<TWindow>()> open;
};

TEST_F(AnalysisWindowPlace, WindowsWithoutAPlaceOpenBelowTheMenuBar) {
  TSpotParameters spot;
  spot.Position[0] = spot.Position[1] = -1;  // the reader's value without a key
  narcissus_ = DefaultNarcissParameters(turned_, nullptr);
  const Opened cases[] = {
      {"spot diagram", [&] { return std::make_unique<TSpotDiagram>(&Editor, Document, spot); }},
      {"aberrations", [&] { return std::make_unique<TShowEasyAberrationsDlg>(&Editor, Document, nullptr, Settings()); }},
      {"narcissus", [&] { return std::make_unique<TNarcissDlg>(&Editor, &turned_, &narcissus_, 1); }},
  };
  const TPoint below = BelowMenuBar();
  ASSERT_GT(below.y, kEditorTop + ::GetSystemMetrics(SM_CYMENU) - 1);
  for (const Opened& c : cases) {
    std::unique_ptr<TWindow> window = c.open();
    ASSERT_TRUE(window->Create()) << c.window;
    RunUntilIdle();
    const TRect r = window->GetWindowRect();
    EXPECT_GE(r.left, below.x) << c.window;
    EXPECT_GE(r.top, below.y) << c.window;
    if (std::string(c.window) != "narcissus") EXPECT_EQ(r.TopLeft(), below) << c.window;
    window->Destroy();
  }
}

TEST_F(AnalysisWindowPlace, AKeptPlaceIsKept) {
  TSpotParameters spot;
  spot.Position[0] = 30;
  spot.Position[1] = 20;
  TSpotDiagram window(&Editor, Document, spot);
  ASSERT_TRUE(window.Create());
  EXPECT_EQ(window.GetWindowRect().TopLeft(), TPoint(30, 20));
  window.Destroy();
}

}  // namespace
