#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/framework/decorated_frame.h"
#include "platform/framework/gadget_window.h"
#include "platform/resources/resource_name.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/display.h"
#include "platform/win/message_queue.h"
#include "tests/fixtures/resources/controls_ids.h"
#include "tests/platform/controls/headless_screen.h"

namespace {

class TBarFrame : public TDecoratedFrame {
 public:
  TBarFrame() : TDecoratedFrame(nullptr, "Bars", new TWindow(nullptr), true) {
    Attr.X = Attr.Y = 0;
    Attr.W = 400, Attr.H = 300;
    Tools = new TControlBar(this);
    Tools->Insert(*new TButtonGadget(MAKEINTRESOURCE(IDB_TINY), CM_FIRST));
    Tools->Insert(*new TSeparatorGadget(6));
    Tools->Insert(*new TButtonGadget(MAKEINTRESOURCE(IDB_TINY), CM_SECOND));
    Insert(*Tools, Top);
    Status = new TStatusBar(this);
    Insert(*Status, Bottom);
  }
  void CmFirst() { ++firsts; }
  void CeSecond(TCommandEnabler& ce) { ce.Enable(false); }
  void CmSecond() { ++seconds; }
  TControlBar* Tools;
  TStatusBar* Status;
  int firsts = 0;
  int seconds = 0;
  DECLARE_RESPONSE_TABLE(TBarFrame);
};
DEFINE_RESPONSE_TABLE1(TBarFrame, TDecoratedFrame)
  EV_COMMAND(CM_FIRST, CmFirst),
  EV_COMMAND(CM_SECOND, CmSecond),
  EV_COMMAND_ENABLE(CM_SECOND, CeSecond),
END_RESPONSE_TABLE;

TEST(DecoratedFrame, BarsTakeTheEdgesAndTheClientTheRest) {
  UseHeadlessScreen();
  TBarFrame frame;
  ASSERT_TRUE(frame.Create());
  frame.Show(SW_SHOW);
  RunUntilIdle();
  const TRect client = frame.GetClientRect();
  auto inFrame = [&](TWindow* w) {
    TRect r = w->GetWindowRect();
    TPoint tl = r.TopLeft(), br = r.BottomRight();
    frame.ScreenToClient(tl);
    frame.ScreenToClient(br);
    return TRect(tl, br);
  };
  const TRect tools = inFrame(frame.Tools), status = inFrame(frame.Status), body = inFrame(frame.GetClientWindow());
  EXPECT_EQ(tools.top, 0);
  EXPECT_EQ(tools.Width(), client.Width());
  EXPECT_EQ(tools.Height(), frame.Tools->GetDesiredSize().cy);
  EXPECT_EQ(status.bottom, client.bottom);
  EXPECT_EQ(body.top, tools.bottom);
  EXPECT_EQ(body.bottom, status.top);
  EXPECT_GT(status.Height(), 10) << "room for a line of text";
}

TEST(DecoratedFrame, ButtonGadgetsSendCommandsAndFollowTheirEnablers) {
  UseHeadlessScreen();
  TBarFrame frame;
  ASSERT_TRUE(frame.Create());
  frame.Show(SW_SHOW);
  RunUntilIdle();
  TGadget* first = frame.Tools->GadgetWithId(CM_FIRST);
  TGadget* second = frame.Tools->GadgetWithId(CM_SECOND);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(first->GetEnabled()) << "a command with a handler and no enabler is available";
  EXPECT_FALSE(second->GetEnabled());
  Click(frame.Tools->HWindow, first->GetBounds().TopLeft().OffsetBy(3, 3));
  Click(frame.Tools->HWindow, second->GetBounds().TopLeft().OffsetBy(3, 3));
  RunUntilIdle();
  EXPECT_EQ(frame.firsts, 1);
  EXPECT_EQ(frame.seconds, 0) << "a greyed gadget sends nothing";
}

TEST(DecoratedFrame, AQuickSecondPressOnAGadgetIsASecondCommand) {
  UseHeadlessScreen();
  TBarFrame frame;
  ASSERT_TRUE(frame.Create());
  frame.Show(SW_SHOW);
  RunUntilIdle();
  const TPoint on = frame.Tools->GadgetWithId(CM_FIRST)->GetBounds().TopLeft().OffsetBy(3, 3);
  Click(frame.Tools->HWindow, on);
  Click(frame.Tools->HWindow, on);
  RunUntilIdle();
  EXPECT_EQ(frame.firsts, 2);
}

// The pixels of a window's capture around a point, one letter each: 'F'
// face, 'W' white, 'D' dark grey, 'R' red, 'G' green, '?' anything else.
std::vector<std::string> Letters(const Raster& shot, TPoint at, int size) {
  std::vector<std::string> rows;
  for (int y = at.y; y < at.y + size; ++y) {
    std::string row;
    for (int x = at.x; x < at.x + size; ++x) {
      switch (shot.At(x, y)) {
        case 0xC0C0C0: row += 'F'; break;
        case 0xFFFFFF: row += 'W'; break;
        case 0x808080: row += 'D'; break;
        case 0xFF0000: row += 'R'; break;
        case 0x00FF00: row += 'G'; break;
        default: row += '?';
      }
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(DecoratedFrame, AGreyedButtonShowsItsPictureEmbossed) {
  UseHeadlessScreen();
  TBarFrame frame;
  ASSERT_TRUE(frame.Create());
  frame.Show(SW_SHOW);
  RunUntilIdle();
  const Raster shot = CaptureWindow(frame.Tools->HWindow);
  // The 2 x 2 picture (red, green) sits in the middle of each 23 x 22 button.
  const TPoint inButton(10, 10);
  const TRect first = frame.Tools->GadgetWithId(CM_FIRST)->GetBounds();
  const TRect second = frame.Tools->GadgetWithId(CM_SECOND)->GetBounds();
  EXPECT_EQ(Letters(shot, first.TopLeft() + inButton, 3), (std::vector<std::string>{"RGF", "RGF", "FFF"}));
  // Greyed, its ink is dark grey over a white copy one pixel down and right.
  EXPECT_EQ(Letters(shot, second.TopLeft() + inButton, 3), (std::vector<std::string>{"DDF", "DDW", "FWW"}));
}

TEST(DecoratedFrame, MenuSelectionShowsTheItemsHintAndRestoresTheText) {
  UseHeadlessScreen();
  TBarFrame frame;
  ASSERT_TRUE(frame.Create());
  frame.Status->SetText("Ready");
  TTextGadget* text = dynamic_cast<TTextGadget*>(frame.Status->FirstGadget());
  ASSERT_NE(text, nullptr);
  frame.SendMessage(WM_MENUSELECT, MAKEWPARAM(CM_FIRST, 0), reinterpret_cast<LPARAM>(frame.GetMenu()));
  EXPECT_STREQ(text->GetText(), "Do the first thing");
  frame.Status->SetText("Saved");
  EXPECT_STREQ(text->GetText(), "Do the first thing") << "the hint stays while the menu is open";
  frame.SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  EXPECT_STREQ(text->GetText(), "Saved");
}

}  // namespace
