// Bitmap buttons and the hint bar, headless.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/dc.h"
#include "platform/framework/decorated_frame.h"
#include "platform/framework/gadget.h"
#include "platform/gdi/gdi.h"
#include "platform/testing/run_queue.h"
#include "platform/win/cursor.h"
#include "platform/win/win.h"
#include "tests/fixtures/ui/ui_dialog_ids.h"
#include "ui/dialogs/bitmap_button.h"
#include "ui/dialogs/color_dialog.h"
#include "ui/dialogs/message_queue.h"
#include "ui/dialogs/o_control_bar.h"

namespace {

constexpr COLORREF kUp = RGB(192, 192, 192);
constexpr COLORREF kDown = RGB(64, 64, 64);

class TButtonsDialog : public TColorDlg {
 public:
  TButtonsDialog() : TColorDlg(nullptr, "BTNDLG") {
    toggle = new TBtn(this, IDC_TOGGLE);
    plain = new TBtn(this, IDC_PLAIN);
    modeTwo = new TBtn(this, IDC_MODE_TWO);
    // Only the upper-left half of the face takes clicks.
    polygon = new TBtn(this, IDC_POLYGON, kTriangle, 3);
  }
  void SetupWindow() override {
    TColorDlg::SetupWindow();
    toggle->LoadBitmaps(1, 0, IDB_TOGGLE_UP);
    plain->LoadBitmaps(0, 0);  // 1216 ...: the control id + 1000
    modeTwo->LoadBitmaps(0, 2, IDB_TOGGLE_UP);
    polygon->LoadBitmaps(0, 1, IDB_TOGGLE_UP);
  }
  LRESULT Record(WPARAM id, LPARAM) {
    received.push_back(static_cast<int>(id));
    return 0;
  }
  LRESULT Pressed(WPARAM id, LPARAM l) {
    kinds.push_back(WM_BTN_PRESSED);
    return Record(id, l);
  }
  LRESULT Released(WPARAM id, LPARAM l) {
    kinds.push_back(WM_BTN_RELEASED);
    return Record(id, l);
  }
  LRESULT Hovered(WPARAM id, LPARAM) {
    hovered.push_back(static_cast<int>(id));
    return 0;
  }
  static constexpr POINT kTriangle[] = {{0, 0}, {12, 0}, {0, 12}};
  TBtn *toggle, *plain, *modeTwo, *polygon;
  std::vector<int> received;
  std::vector<UINT> kinds;
  std::vector<int> hovered;
  DECLARE_RESPONSE_TABLE(TButtonsDialog);
};
DEFINE_RESPONSE_TABLE1(TButtonsDialog, TColorDlg)
  EV_MESSAGE(WM_BTN_PRESSED, Pressed),
  EV_MESSAGE(WM_BTN_RELEASED, Released),
  EV_MESSAGE(WM_BTN_HOVERED, Hovered),
END_RESPONSE_TABLE;

COLORREF Shown(TBtn& b) {
  TClientDC dc(b.GetHandle());
  return dc.GetPixel(3, 3);
}

void Press(TBtn& b, TPoint p) { b.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y)); }
void Move(TBtn& b, TPoint p, UINT keys = MK_LBUTTON) { b.SendMessage(WM_MOUSEMOVE, keys, MAKELPARAM(p.x, p.y)); }
void Lift(TBtn& b, TPoint p) { b.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y)); }

TEST(BitmapButton, ToggleFlipsOnEachPressAndSendsNothingOnRelease) {
  TButtonsDialog d;
  ASSERT_TRUE(d.Create());
  PumpMessages();
  TBtn& b = *d.toggle;
  EXPECT_EQ(Shown(b), kUp);
  Press(b, {4, 4});
  Lift(b, {4, 4});
  PumpMessages();
  EXPECT_EQ(b.GetState(), 1);
  EXPECT_EQ(Shown(b), kDown);
  EXPECT_EQ(d.kinds, (std::vector<UINT>{WM_BTN_PRESSED}));
  Press(b, {4, 4});
  Lift(b, {4, 4});
  PumpMessages();
  EXPECT_EQ(b.GetState(), 0);
  EXPECT_EQ(Shown(b), kUp);
  EXPECT_EQ(d.kinds, (std::vector<UINT>{WM_BTN_PRESSED, WM_BTN_RELEASED}));
  d.Destroy();
}

TEST(BitmapButton, APlainButtonReleasedOutsideSendsNoRelease) {
  TButtonsDialog d;
  ASSERT_TRUE(d.Create());
  TBtn& b = *d.plain;
  Press(b, {4, 4});
  EXPECT_EQ(Shown(b), kDown);
  Move(b, {400, 400});
  EXPECT_EQ(Shown(b), kUp);  // follows the mouse
  Lift(b, {400, 400});
  PumpMessages();
  EXPECT_EQ(d.kinds, (std::vector<UINT>{WM_BTN_PRESSED}));
  Press(b, {4, 4});
  Lift(b, {4, 4});
  PumpMessages();
  EXPECT_EQ(d.kinds, (std::vector<UINT>{WM_BTN_PRESSED, WM_BTN_PRESSED, WM_BTN_RELEASED}));
  d.Destroy();
}

TEST(BitmapButton, ModeTwoShowsTheUpBitmapWhileDisabledAndRefusesPresses) {
  TButtonsDialog d;
  ASSERT_TRUE(d.Create());
  TBtn& b = *d.modeTwo;
  b.SetState(-1);
  EXPECT_EQ(Shown(b), kUp);
  Press(b, {4, 4});
  PumpMessages();
  EXPECT_TRUE(d.kinds.empty());
  d.Destroy();
}

TEST(BitmapButton, MessagesReachTheDialogBeforeThePressReturns) {
  TButtonsDialog d;
  ASSERT_TRUE(d.Create());
  Press(*d.plain, {4, 4});
  EXPECT_EQ(d.kinds, (std::vector<UINT>{WM_BTN_PRESSED}));
  EXPECT_EQ(d.received, (std::vector<int>{IDC_PLAIN}));
  Lift(*d.plain, {4, 4});
  EXPECT_EQ(d.kinds, (std::vector<UINT>{WM_BTN_PRESSED, WM_BTN_RELEASED}));
  d.Destroy();
}

TEST(BitmapButton, ThePolygonIsTheClickArea) {
  TButtonsDialog d;
  ASSERT_TRUE(d.Create());
  TBtn& b = *d.polygon;
  ASSERT_TRUE(b.GetClientRect().Contains(TPoint(10, 10)));
  Press(b, {10, 10});  // inside the face, outside the triangle
  Lift(b, {10, 10});
  EXPECT_TRUE(d.kinds.empty());
  Press(b, {3, 3});
  EXPECT_EQ(b.GetState(), 1);
  Move(b, {10, 10});  // leaving the triangle lifts the button
  EXPECT_EQ(b.GetState(), 0);
  Lift(b, {10, 10});
  EXPECT_EQ(d.kinds, (std::vector<UINT>{WM_BTN_PRESSED}));
  d.Destroy();
}

TEST(BitmapButton, TheMouseComingOntoAnotherButtonIsToldOnce) {
  TButtonsDialog d;
  ASSERT_TRUE(d.Create());
  Move(*d.plain, {4, 4}, 0);  // whatever an earlier button left behind
  d.hovered.clear();
  Move(*d.toggle, {4, 4}, 0);
  Move(*d.toggle, {5, 5}, 0);
  Move(*d.plain, {4, 4}, 0);
  EXPECT_EQ(d.hovered, (std::vector<int>{IDC_TOGGLE, IDC_PLAIN}));
  EXPECT_TRUE(d.kinds.empty());
  d.Destroy();
}

// ---- hints ----

class HintBar : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new TDecoratedFrame(nullptr, "Palette", new TWindow(static_cast<TWindow*>(nullptr)));
    frame->Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    frame->Attr.X = 100, frame->Attr.Y = 100, frame->Attr.W = 300, frame->Attr.H = 200;
    bar = new TOControlBar(frame);
    frame->Insert(*bar, TDecoratedFrame::Top);
    bar->Insert(*new TButtonGadget(MAKEINTRESOURCE(IDB_ZOOM), CM_ZOOM_IN, TButtonGadget::Command, true));
    bar->Insert(*new TButtonGadget(MAKEINTRESOURCE(IDB_ZOOM), CM_NO_HINT, TButtonGadget::Command, true));
    bar->Insert(*new TButtonGadget(MAKEINTRESOURCE(IDB_ZOOM), 0, TButtonGadget::Command, true));
    ASSERT_TRUE(frame->Create());
    bar->SetHintsOn(1);
    bar->SetHintAnyWindow(1);
    PumpMessages();
  }
  void TearDown() override {
    frame->Destroy();
    delete frame;
  }
  POINT OnGadget(int index) {
    TGadget* g = bar->FirstGadget();
    for (int i = 0; i < index && g; ++i) g = bar->NextGadget(*g);
    if (!g) return POINT{0, 0};
    const TRect r = g->GetBounds();
    TPoint p((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    bar->ClientToScreen(p);
    return p;
  }
  void Ticks(POINT at, int n) {
    for (int i = 0; i < n; ++i) bar->HintTick(at);
  }
  TDecoratedFrame* frame;
  TOControlBar* bar;
};

TEST_F(HintBar, AHintAppearsAfterTheMouseRestsFiveTicks) {
  const POINT at = OnGadget(0);
  Ticks(at, 6);  // the first tick only notes the gadget
  EXPECT_FALSE(bar->Hint);
  bar->HintTick(at);
  ASSERT_TRUE(bar->Hint);
  EXPECT_EQ(bar->HintText, "Zoom in");
  EXPECT_TRUE(IsWindowVisible(bar->Hint->GetHandle()));
  const TRect r = bar->Hint->GetWindowRect();
  EXPECT_EQ(r.top, at.y + 17);
  HDC dc = GetWindowDC(bar->Hint->GetHandle());
  std::string error;
  EXPECT_TRUE(WriteDcPng(dc, "gallery_hint.png", &error)) << error;
  ReleaseDC(bar->Hint->GetHandle(), dc);
  bar->HintTick(POINT{5, 5});  // off the bar: the hint goes
  EXPECT_FALSE(bar->Hint);
}

TEST_F(HintBar, GadgetsWithoutAStringOrAnIdentifierShowNoHint) {
  for (int gadget : {1, 2}) {
    const POINT at = OnGadget(gadget);
    Ticks(at, 10);
    EXPECT_FALSE(bar->Hint) << gadget;
  }
}

TEST_F(HintBar, WithoutAnyWindowTheFramesClientMustHoldTheFocus) {
  bar->SetHintAnyWindow(0);
  const POINT at = OnGadget(0);
  SetFocus(bar->GetHandle());
  Ticks(at, 10);
  EXPECT_FALSE(bar->Hint);
  EXPECT_EQ(bar->HintTicks, 0);
  SetFocus(frame->GetClientWindow()->GetHandle());
  Ticks(at, 5);
  EXPECT_FALSE(bar->Hint);
  bar->HintTick(at);
  EXPECT_TRUE(bar->Hint);
}

TEST(HintTimer, TheBarsTimerShowsTheHintAfterHalfASecondOfRest) {
  UseTestClock(true);
  auto* frame = new TDecoratedFrame(nullptr, "Palette", new TWindow(static_cast<TWindow*>(nullptr)));
  frame->Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
  frame->Attr.X = 100, frame->Attr.Y = 100, frame->Attr.W = 300, frame->Attr.H = 200;
  auto* bar = new TOControlBar(frame);
  frame->Insert(*bar, TDecoratedFrame::Top);
  bar->Insert(*new TButtonGadget(MAKEINTRESOURCE(IDB_ZOOM), CM_ZOOM_IN, TButtonGadget::Command, true));
  ASSERT_TRUE(frame->Create());
  bar->SetHintsOn(1);
  bar->SetHintAnyWindow(1);
  TGadget* gadget = bar->FirstGadget();
  ASSERT_NE(gadget, nullptr);
  const TRect g = gadget->GetBounds();
  TPoint at((g.left + g.right) / 2, (g.top + g.bottom) / 2);
  bar->ClientToScreen(at);
  SetCursorPos(at.x, at.y);
  AdvanceClock(650);  // one tick notes the gadget, five count the rest
  EXPECT_FALSE(bar->Hint);
  AdvanceClock(100);
  ASSERT_TRUE(bar->Hint);
  EXPECT_EQ(bar->HintText, "Zoom in");
  SetCursorPos(5, 5);
  AdvanceClock(100);
  EXPECT_FALSE(bar->Hint);
  frame->Destroy();
  delete frame;
  UseTestClock(false);
}

TEST_F(HintBar, APressDropsTheHint) {
  const POINT at = OnGadget(0);
  Ticks(at, 7);
  ASSERT_TRUE(bar->Hint);
  TPoint p(at);
  bar->ScreenToClient(p);
  bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  EXPECT_FALSE(bar->Hint);
  EXPECT_EQ(bar->HintTicks, 0);
  bar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
}

TEST(HintWindow, StaysOnTheScreenAtTheRightEdge) {
  const int screen = GetSystemMetrics(SM_CXSCREEN);
  TShowHelpWnd hint(nullptr, screen - 3, 100, "Rotate the system", RGB(255, 255, 64), RGB(64, 64, 64));
  ASSERT_TRUE(hint.Create());
  EXPECT_EQ(hint.GetWindowRect().right, screen);
  ASSERT_NE(hint.Shadow, nullptr);
  EXPECT_EQ(hint.Shadow->GetWindowRect().left, hint.GetWindowRect().left + 4);
  hint.Destroy();
}

}  // namespace
