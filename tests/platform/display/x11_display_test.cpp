// A real X server (Xvfb) shows a window of ours; xdotool clicks and types
// into it like a user. The messages must arrive, and the screen must show
// exactly what the headless display renders for the same window and input.
#include "platform/display/x11_display.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/display/display_choice.h"
#include "platform/display/headless_display.h"
#include "platform/controls/button.h"
#include "platform/controls/dialog.h"
#include "platform/controls/menu.h"
#include "platform/controls/message_box.h"
#include "platform/gdi/gdi.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/win.h"
#include "tests/support/x11_session.h"
#include "tests/support/x_probe.h"
#include "tests/support/x_pump.h"
#include "tests/support/xvfb_server.h"

namespace {

constexpr POINT kClickAt{30, 40};
constexpr const char* kTyped = "Cooke 42";

struct PadState {
  bool clicked = false;
  POINT click;
  std::string text;
};
PadState g_pad;

// A pad that shows what the user did: a mark where it was clicked and the
// characters typed.
LRESULT PadProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  switch (m) {
    case WM_LBUTTONDOWN:
      SetFocus(h);
      g_pad.clicked = true;
      g_pad.click = POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
      InvalidateRect(h, nullptr, TRUE);
      return 0;
    case WM_CHAR:
      g_pad.text += static_cast<char>(wp);
      InvalidateRect(h, nullptr, TRUE);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      const HDC dc = BeginPaint(h, &ps);
      TextOut(dc, 4, 4, g_pad.text.c_str(), static_cast<int>(g_pad.text.size()));
      if (g_pad.clicked) {
        const RECT mark{g_pad.click.x - 3, g_pad.click.y - 3, g_pad.click.x + 4, g_pad.click.y + 4};
        FillRect(dc, &mark, GetStockBrush(BLACK_BRUSH));
      }
      EndPaint(h, &ps);
      return 0;
    }
  }
  return DefWindowProc(h, m, wp, lp);
}

struct Scene {
  HWND frame = nullptr;
  HWND pad = nullptr;
};

// The same windows for both displays. A menu bar and a dialog join this scene
// once the controls library provides them.
Scene BuildScene() {
  static const ATOM registered = [] {
    WNDCLASS wc;
    wc.lpfnWndProc = PadProc;
    wc.hCursor = LoadCursor(nullptr, IDC_CROSS);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1));
    wc.lpszClassName = "X11TestPad";
    RegisterClass(&wc);
    wc.lpfnWndProc = DefWindowProc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1));
    wc.lpszClassName = "X11TestFrame";
    return RegisterClass(&wc);
  }();
  EXPECT_NE(registered, 0);
  g_pad = PadState{};
  Scene s;
  s.frame = CreateWindow("X11TestFrame", "Ray fan", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_CLIPCHILDREN | WS_VISIBLE,
                         60, 40, 320, 220, nullptr, nullptr, nullptr, nullptr);
  s.pad = CreateWindowEx(WS_EX_CLIENTEDGE, "X11TestPad", "", WS_CHILD | WS_VISIBLE, 12, 12, 200, 120, s.frame,
                         reinterpret_cast<HMENU>(std::intptr_t{100}), nullptr, nullptr);
  SetScrollRange(s.frame, SB_VERT, 0, 20, TRUE);
  SetScrollPos(s.frame, SB_VERT, 5, TRUE);
  return s;
}

void SaveRaster(const Raster& r, const std::string& path) { WritePng(path, r, nullptr); }

class X11Input : public X11UserSession {};

TEST_F(X11Input, ClicksAndTypingFromTheXServerReachTheWindowAndTheScreenMatchesHeadless) {
  const Scene scene = BuildScene();
  const unsigned long xid = x11->XWindowOf(scene.frame);
  ASSERT_NE(xid, 0u);
  EXPECT_TRUE(PumpUntil([&] { return probe->Viewable(xid); }));

  POINT target = kClickAt;
  ClientToScreen(scene.pad, &target);
  ASSERT_EQ(RunWithDisplay(server->DisplayName(), {"xdotool", "mousemove", std::to_string(target.x),
                                                  std::to_string(target.y), "click", "1"}), 0);
  ASSERT_TRUE(PumpUntil([] { return g_pad.clicked; }));
  EXPECT_EQ(g_pad.click.x, kClickAt.x);
  EXPECT_EQ(g_pad.click.y, kClickAt.y);
  EXPECT_EQ(GetFocus(), scene.pad);

  ASSERT_EQ(RunWithDisplay(server->DisplayName(), {"xdotool", "type", "--delay", "20", kTyped}), 0);
  EXPECT_TRUE(PumpUntil([] { return g_pad.text == kTyped; })) << "typed: " << g_pad.text;

  RunUntilIdle();
  x11->Sync();
  const Raster onScreen = probe->Grab(xid);
  SaveRaster(onScreen, "x11_screen.png");
  const Raster rendered = CaptureWindow(scene.frame);
  EXPECT_EQ(DifferentPixels(onScreen, rendered), 0);
  DestroyWindow(scene.frame);
  RunUntilIdle();
  AttachDisplay(nullptr);

  // The same window and the same input, headless.
  AttachDisplay(std::make_unique<HeadlessDisplay>());
  const Scene again = BuildScene();
  RunUntilIdle();
  Click(again.pad, kClickAt);
  ASSERT_TRUE(Type(again.pad, kTyped));
  RunUntilIdle();
  const Raster headless = CaptureWindow(again.frame);
  const int different = DifferentPixels(onScreen, headless);
  EXPECT_EQ(different, 0);
  if (different != 0) {
    SaveRaster(headless, "x11_headless.png");
  }
  DestroyWindow(again.frame);
}

TEST(X11Display, WithoutADisplayTheChoiceFailsWithAReason) {
  std::string error;
  EXPECT_FALSE(StartDisplay(DisplayChoice::X11, &error, ""));
  EXPECT_FALSE(error.empty());
}

TEST(X11Display, KeysymsMapToVirtualKeys) {
  struct Case {
    unsigned long keysym;
    int vk;
  };
  const Case cases[] = {{'a', 'A'},        {'Z', 'Z'},         {'7', '7'},           {0xFF0D, VK_RETURN},
                        {0xFF1B, VK_ESCAPE}, {0xFFBE, VK_F1},   {0xFF51, VK_LEFT},    {0xFFE1, VK_SHIFT},
                        {0xFFE3, VK_CONTROL}, {0xFFE9, VK_MENU}, {'.', VK_OEM_PERIOD}, {0x1234, 0}};
  for (const Case& c : cases) EXPECT_EQ(VirtualKeyOfKeysym(c.keysym), c.vk) << std::hex << c.keysym;
}

}  // namespace

namespace {

constexpr UINT kGlassCommand = 101;

INT_PTR GlassDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

const ControlTemplate kGlassControls[] = {
    {"Static", "Pick a glass", -1, 8, 8, 90, 10, WS_CHILD | WS_VISIBLE, 0},
    {"Button", "OK", IDOK, 30, 24, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
};
const DialogTemplate kGlassDialog{
    ResourceKey{0, "GLASSTEST"}, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0,
    20, 20, 100, 46, "Glass choice", ResourceKey{}, "", 8, "MS Sans Serif", 400, 0, kGlassControls, 2};

INT_PTR g_dialogResult = 0;

LRESULT MenuFrameProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_COMMAND && LOWORD(wp) == kGlassCommand) {
    g_dialogResult = DialogBoxIndirectParam(nullptr, &kGlassDialog, h, GlassDialogProc, 0);
    return 0;
  }
  return DefWindowProc(h, m, wp, lp);
}

// The editor's frame with a menu bar of one pop-up, Tools, whose one item
// opens the glass dialog.
HWND CreateMenuFrame() {
  static const ATOM registered = [] {
    WNDCLASS wc;
    wc.lpfnWndProc = MenuFrameProc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_APPWORKSPACE + 1));
    wc.lpszClassName = "X11TestMenuFrame";
    return RegisterClass(&wc);
  }();
  EXPECT_NE(registered, 0);
  const HMENU bar = CreateMenu();
  const HMENU tools = CreatePopupMenu();
  AppendMenu(tools, MF_STRING, kGlassCommand, "&Glass...");
  AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(tools), "&Tools");
  return CreateWindow("X11TestMenuFrame", "Optical editor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 80, 60, 360, 240,
                      nullptr, bar, nullptr, nullptr);
}

TEST_F(X11Input, AMenuCommandFromTheKeyboardOpensADialogThatShowsAsHeadlessAndIsAnswered) {
  const HWND frame = CreateMenuFrame();
  const unsigned long xid = x11->XWindowOf(frame);
  ASSERT_TRUE(PumpUntil([&] { return probe->Viewable(xid); }));
  RunUntilIdle();
  x11->Sync();
  EXPECT_EQ(DifferentPixels(probe->Grab(xid), CaptureWindow(frame)), 0) << "the menu bar";

  // Inside the dialog's loop the test looks at the dialog and answers it.
  int dialogDifferences = -2;
  std::string dialogCaption;
  SetModalLoopObserver([&](HWND window) {
    char name[32];
    GetClassName(window, name, sizeof name);
    if (std::string(name) != kDialogClassName) return;
    dialogCaption = GetWindowTextString(window);
    const unsigned long dialogX = x11->XWindowOf(window);
    PumpUntil([&] { return probe->Viewable(dialogX); });
    RunUntilIdle();
    x11->Sync();
    dialogDifferences = DifferentPixels(probe->Grab(dialogX), CaptureWindow(window));
    if (dialogDifferences != 0) SaveRaster(probe->Grab(dialogX), "x11_dialog.png");
    RunWithDisplay(server->DisplayName(), {"xdotool", "key", "Return"});
  });
  g_dialogResult = 0;
  ASSERT_EQ(RunWithDisplay(server->DisplayName(), {"xdotool", "key", "alt+t", "g"}), 0);
  EXPECT_TRUE(PumpUntil([] { return g_dialogResult != 0; }));
  SetModalLoopObserver({});
  EXPECT_EQ(dialogCaption, "Glass choice");
  EXPECT_EQ(dialogDifferences, 0);
  EXPECT_EQ(g_dialogResult, IDOK);
  EXPECT_TRUE(IsWindowEnabled(frame));
  DestroyWindow(frame);
}

}  // namespace

namespace {

TEST_F(X11Input, AMenuOpenedWithTheMouseShowsItsPopUpAsHeadlessAndChoosesTheCommand) {
  const HWND frame = CreateMenuFrame();
  ASSERT_TRUE(PumpUntil([&] { return probe->Viewable(x11->XWindowOf(frame)); }));

  // The pop-up's loop: look at it, then click its one item; the dialog that
  // follows is answered with Return.
  int popupDifferences = -2;
  bool dialogSeen = false;
  SetModalLoopObserver([&](HWND window) {
    char name[32];
    GetClassName(window, name, sizeof name);
    if (std::string(name) == kDialogClassName) {
      dialogSeen = true;
      RunWithDisplay(server->DisplayName(), {"xdotool", "key", "Return"});
      return;
    }
    if (std::string(name) != "#32768") return;
    const unsigned long popupX = x11->XWindowOf(window);
    PumpUntil([&] { return probe->Viewable(popupX); });
    RunUntilIdle();
    x11->Sync();
    popupDifferences = DifferentPixels(probe->Grab(popupX), CaptureWindow(window));
    if (popupDifferences != 0) SaveRaster(probe->Grab(popupX), "x11_popup.png");
    RECT r;
    GetWindowRect(window, &r);
    RunWithDisplay(server->DisplayName(), {"xdotool", "mousemove", std::to_string(r.left + 12),
                                          std::to_string(r.top + 10), "click", "1"});
  });
  g_dialogResult = 0;
  POINT client{0, 0};
  ClientToScreen(frame, &client);
  // "Tools" is the first item of the bar, just above the client area.
  ASSERT_EQ(RunWithDisplay(server->DisplayName(), {"xdotool", "mousemove", std::to_string(client.x + 14),
                                                  std::to_string(client.y - 8), "click", "1"}), 0);
  EXPECT_TRUE(PumpUntil([] { return g_dialogResult != 0; }));
  SetModalLoopObserver({});
  EXPECT_EQ(popupDifferences, 0);
  EXPECT_TRUE(dialogSeen);
  EXPECT_EQ(g_dialogResult, IDOK);
  DestroyWindow(frame);
}

}  // namespace

namespace {

TEST_F(X11Session, TextCopiedToTheClipboardCanBePastedByAnotherProgram) {
  WNDCLASS wc;
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = "X11TestClipboardOwner";
  RegisterClass(&wc);
  const HWND owner = CreateWindow("X11TestClipboardOwner", "Clipboard", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  nullptr, nullptr);
  ASSERT_NE(owner, nullptr);
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  SetClipboardData(CF_TEXT, "n = 1.5168");
  CloseClipboard();
  probe->AskClipboardText();
  std::optional<std::string> pasted;
  EXPECT_TRUE(PumpUntil([&] { return (pasted = probe->ClipboardReply()).has_value(); }));
  EXPECT_EQ(pasted, std::optional<std::string>("n = 1.5168"));
  DestroyWindow(owner);
}

}  // namespace
