// What the window manager and other programs see of our windows and do to
// them on a real X server (Xvfb): sizes given from outside (xdotool, a
// window manager's maximise) reach the window as WM_SIZE and a repaint, an
// icon made from outside is the window's own minimise, the window names its
// owner, and shared images leave no segment behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/win.h"
#include "tests/support/child_process.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/x11_session.h"
#include "tests/support/x_probe.h"
#include "tests/support/x_pump.h"
#include "tests/support/xvfb_server.h"
#include "tests/support/window_manager.h"

namespace {

constexpr COLORREF kClientColor = RGB(0, 128, 0);

std::vector<SIZE> g_sizes;     // the client sizes of every WM_SIZE
std::vector<WPARAM> g_kinds;   // and their kinds (SIZE_MINIMIZED, ...)

// A frame whose client is painted green to its edges and that records its sizes.
LRESULT SizedProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  switch (m) {
    case WM_SIZE:
      g_sizes.push_back(SIZE{LOWORD(lp), HIWORD(lp)});
      g_kinds.push_back(wp);
      break;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      const HDC dc = BeginPaint(h, &ps);
      RECT client;
      GetClientRect(h, &client);
      const HBRUSH green = CreateSolidBrush(kClientColor);
      FillRect(dc, &client, green);
      DeleteObject(green);
      EndPaint(h, &ps);
      return 0;
    }
  }
  return DefWindowProc(h, m, wp, lp);
}

HWND CreateSizedFrame(const char* title) {
  static const ATOM registered = [] {
    WNDCLASS wc;
    wc.lpfnWndProc = SizedProc;
    wc.lpszClassName = "X11TestSizedFrame";
    return RegisterClass(&wc);
  }();
  EXPECT_NE(registered, 0);
  g_sizes.clear();
  g_kinds.clear();
  return CreateWindow("X11TestSizedFrame", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 40, 260, 180, nullptr,
                      nullptr, nullptr, nullptr);
}

RECT WindowRectOf(HWND h) {
  RECT r;
  GetWindowRect(h, &r);
  return r;
}

SIZE ClientSizeOf(HWND h) {
  RECT r;
  GetClientRect(h, &r);
  return SIZE{r.right, r.bottom};
}

// The window took the size the X server gives it: its rectangle, its last
// WM_SIZE, and a screen that shows its own picture at that size, the client
// green to the bottom-right corner.
void ExpectShownAtServerSize(const XProbe& probe, X11Display& x11, HWND frame, int width, int height) {
  const unsigned long xid = x11.XWindowOf(frame);
  const RECT r = WindowRectOf(frame);
  EXPECT_EQ(r.right - r.left, width);
  EXPECT_EQ(r.bottom - r.top, height);
  const std::optional<RECT> onServer = probe.Geometry(xid);
  ASSERT_TRUE(onServer.has_value());
  EXPECT_EQ(onServer->left, r.left);
  EXPECT_EQ(onServer->top, r.top);
  ASSERT_FALSE(g_sizes.empty());
  const SIZE client = ClientSizeOf(frame);
  EXPECT_EQ(g_sizes.back().cx, client.cx);
  EXPECT_EQ(g_sizes.back().cy, client.cy);
  RunUntilIdle();
  x11.Sync();
  const Raster shown = probe.Grab(xid);
  ASSERT_EQ(shown.width, width);
  ASSERT_EQ(shown.height, height);
  EXPECT_EQ(DifferentPixels(shown, CaptureWindow(frame)), 0);
  POINT corner{client.cx - 1, client.cy - 1};
  ClientToScreen(frame, &corner);
  EXPECT_EQ(shown.At(corner.x - r.left, corner.y - r.top), 0x008000u);
}

class X11Sizes : public X11UserSession {
 protected:
  // Openbox on the server, managing windows; null when it cannot start.
  std::unique_ptr<ChildProcess> StartOpenbox(const ScratchDirectory& scratch) {
    EXPECT_TRUE(OnPath("openbox")) << "openbox is needed to try a window manager";
    if (!OnPath("openbox")) return nullptr;
    auto openbox = ::StartOpenbox(server->DisplayName(), scratch.path());
    const bool running = openbox && probe->WindowManagerRunning();
    EXPECT_TRUE(running);
    return running ? std::move(openbox) : nullptr;
  }
  int XDo(const std::string& command, unsigned long xid) {
    return RunWithDisplay(server->DisplayName(), {"xdotool", command, std::to_string(xid)});
  }
};

bool Minimized(HWND h) { return IsIconic(h) && (GetWindowLong(h, GWL_STYLE) & WS_MINIMIZE) != 0; }
bool Restored(HWND h) { return !IsIconic(h) && (GetWindowLong(h, GWL_STYLE) & WS_MINIMIZE) == 0; }

// An icon made by the window manager (or, without one, by another program
// unmapping the window) is the window's own minimise: IsIconic, WS_MINIMIZE
// and WM_SIZE follow it. Brought back from outside, or restored by the
// program, the window is on the screen again as it was.
TEST_F(X11Sizes, AnIconMadeFromOutsideIsTheWindowsOwnMinimiseAndARestoreShowsItAgain) {
  struct Case {
    bool windowManager;
    const char* minimise;  // the xdotool command that makes an icon
    const char* bringBack;  // and the one that brings it back
  };
  // Without a window manager first: a window manager leaves its mark on the
  // screen when it ends.
  for (const Case c : {Case{false, "windowunmap", "windowmap"}, Case{true, "windowminimize", "windowactivate"}}) {
    SCOPED_TRACE(c.minimise);
    const ScratchDirectory scratch;
    std::unique_ptr<ChildProcess> openbox;
    if (c.windowManager) {
      openbox = StartOpenbox(scratch);
      ASSERT_TRUE(openbox);
    }
    const HWND frame = CreateSizedFrame("Spot diagram");
    const unsigned long xid = x11->XWindowOf(frame);
    ASSERT_TRUE(PumpUntil([&] { return probe->Viewable(xid); }));
    RunUntilIdle();
    const RECT placed = WindowRectOf(frame);

    ASSERT_EQ(XDo(c.minimise, xid), 0);
    ASSERT_TRUE(PumpUntil([&] { return Minimized(frame); }));
    ASSERT_FALSE(g_kinds.empty());
    EXPECT_EQ(g_kinds.back(), static_cast<WPARAM>(SIZE_MINIMIZED));
    EXPECT_FALSE(probe->Viewable(xid));

    ASSERT_EQ(XDo(c.bringBack, xid), 0);
    EXPECT_TRUE(PumpUntil([&] { return Restored(frame) && probe->Viewable(xid); }));
    EXPECT_EQ(g_kinds.back(), static_cast<WPARAM>(SIZE_RESTORED));

    ASSERT_EQ(XDo(c.minimise, xid), 0);
    ASSERT_TRUE(PumpUntil([&] { return Minimized(frame); }));
    ShowWindow(frame, SW_RESTORE);
    EXPECT_TRUE(Restored(frame));
    EXPECT_TRUE(PumpUntil([&] { return probe->Viewable(xid); }));
    RunUntilIdle();
    EXPECT_TRUE(Restored(frame));
    ExpectShownAtServerSize(*probe, *x11, frame, placed.right - placed.left, placed.bottom - placed.top);

    // The program's own hide is no icon.
    ShowWindow(frame, SW_HIDE);
    EXPECT_TRUE(PumpUntil([&] { return !probe->Viewable(xid); }));
    RunUntilIdle();
    EXPECT_TRUE(Restored(frame));
    DestroyWindow(frame);
    RunUntilIdle();
  }
}

TEST_F(X11Sizes, ASizeGivenByAnotherProgramResizesAndRepaintsTheWindow) {
  const HWND frame = CreateSizedFrame("Spot diagram");
  const unsigned long xid = x11->XWindowOf(frame);
  ASSERT_TRUE(PumpUntil([&] { return probe->Viewable(xid); }));
  RunUntilIdle();
  struct Case {
    int width, height;
  };
  // Larger, then smaller than at first.
  for (const Case c : {Case{420, 310}, Case{200, 150}}) {
    ASSERT_EQ(RunWithDisplay(server->DisplayName(), {"xdotool", "windowsize", std::to_string(xid),
                                                    std::to_string(c.width), std::to_string(c.height)}),
              0);
    ASSERT_TRUE(PumpUntil([&] {
      const RECT r = WindowRectOf(frame);
      return r.right - r.left == c.width && r.bottom - r.top == c.height;
    })) << c.width << " x " << c.height;
    ExpectShownAtServerSize(*probe, *x11, frame, c.width, c.height);
  }
  DestroyWindow(frame);
}

TEST_F(X11Sizes, AWindowManagersMaximiseFillsTheScreenWithTheRepaintedWindow) {
  const ScratchDirectory scratch;
  const std::unique_ptr<ChildProcess> openbox = StartOpenbox(scratch);
  ASSERT_TRUE(openbox);

  const HWND frame = CreateSizedFrame("Aberrations");
  const unsigned long xid = x11->XWindowOf(frame);
  ASSERT_TRUE(PumpUntil([&] { return probe->Viewable(xid); }));
  RunUntilIdle();
  probe->RequestMaximize(xid);
  const SIZE screen = ScreenSize();
  ASSERT_TRUE(PumpUntil([&] {
    const RECT r = WindowRectOf(frame);
    return r.right - r.left == screen.cx && r.bottom - r.top == screen.cy;
  }));
  ExpectShownAtServerSize(*probe, *x11, frame, screen.cx, screen.cy);
  DestroyWindow(frame);
  RunUntilIdle();
}

class X11Owner : public X11Session {};

TEST_F(X11Owner, TheWindowNamesItsProgramClassAndProcessAndItsTitleOnceInUtf8) {
  // "Lentille é.os" in the program's Windows-1252.
  const HWND frame = CreateSizedFrame("Lentille \xE9.os");
  const unsigned long xid = x11->XWindowOf(frame);
  ASSERT_TRUE(PumpUntil([&] { return probe->Viewable(xid); }));

  const std::optional<XProbe::TextProperty> name = probe->Text(xid, "_NET_WM_NAME");
  ASSERT_TRUE(name.has_value());
  EXPECT_EQ(name->type, "UTF8_STRING");
  EXPECT_EQ(name->bytes, "Lentille \xC3\xA9.os");

  const std::optional<XProbe::TextProperty> wmClass = probe->Text(xid, "WM_CLASS");
  ASSERT_TRUE(wmClass.has_value());
  EXPECT_EQ(wmClass->type, "STRING");
  EXPECT_EQ(wmClass->bytes, std::string(program_invocation_short_name) + '\0' + "Ruv" + '\0');

  EXPECT_EQ(probe->Cardinal(xid, "_NET_WM_PID"), std::optional<long>(getpid()));
  char host[256] = {};
  ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
  const std::optional<XProbe::TextProperty> machine = probe->Text(xid, "WM_CLIENT_MACHINE");
  ASSERT_TRUE(machine.has_value());
  EXPECT_EQ(machine->bytes, host);
  DestroyWindow(frame);
}

// Palettes and modeless dialogs are owned windows: like a window manager's
// transients they stay above their owner, also when there is no window
// manager and the owner is raised again (a new title, a click).
TEST_F(X11Owner, OwnedWindowsStayAboveTheirOwnerWhenItIsRaised) {
  ASSERT_FALSE(probe->WindowManagerRunning());
  const HWND frame = CreateSizedFrame("Owner");
  const HWND palette = CreateWindow("X11TestSizedFrame", "Palette", WS_POPUP | WS_CAPTION | WS_VISIBLE, 80, 70,
                                    90, 60, frame, nullptr, nullptr, nullptr);
  const unsigned long owner = x11->XWindowOf(frame), owned = x11->XWindowOf(palette);
  ASSERT_TRUE(PumpUntil([&] { return probe->Viewable(owner) && probe->Viewable(owned); }));
  auto above = [&] {
    const std::vector<unsigned long> order = probe->StackingOrder();
    const auto o = std::find(order.begin(), order.end(), owner);
    const auto p = std::find(order.begin(), order.end(), owned);
    return o != order.end() && p != order.end() && p > o;
  };
  EXPECT_TRUE(above());
  for (const char* title : {"Owner, renamed", "Owner again"}) {
    SetWindowText(frame, title);
    RunUntilIdle();
    x11->Sync();
    EXPECT_TRUE(above()) << title;
  }
  DestroyWindow(palette);
  DestroyWindow(frame);
  RunUntilIdle();
}

// Without a window manager our stacking is the server's: a new title leaves
// a frame where it lies, and a frame brought to the front lifts its owned
// windows in their own order, so a tool tip stays over its shadow.
TEST_F(X11Owner, StackingFollowsOnlyWindowsBroughtToTheFront) {
  ASSERT_FALSE(probe->WindowManagerRunning());
  const HWND back = CreateSizedFrame("Back");
  const HWND front = CreateSizedFrame("Front");
  const DWORD popup = WS_POPUP | WS_VISIBLE;
  const HWND shadow = CreateWindow("X11TestSizedFrame", "", popup, 84, 74, 60, 20, back, nullptr, nullptr, nullptr);
  const HWND hint = CreateWindow("X11TestSizedFrame", "", popup, 80, 70, 60, 20, back, nullptr, nullptr, nullptr);
  const std::vector<HWND> all{back, front, shadow, hint};
  ASSERT_TRUE(PumpUntil([&] {
    return std::all_of(all.begin(), all.end(), [&](HWND w) { return probe->Viewable(x11->XWindowOf(w)); });
  }));
  // Where each window lies in the server's stacking, bottom first.
  auto level = [&](HWND w) {
    x11->Sync();
    const std::vector<unsigned long> order = probe->StackingOrder();
    return std::find(order.begin(), order.end(), x11->XWindowOf(w)) - order.begin();
  };
  SetWindowPos(front, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  RunUntilIdle();
  ASSERT_GT(level(front), level(back));
  SetWindowText(back, "Back, renamed");
  RunUntilIdle();
  EXPECT_GT(level(front), level(back));
  SetWindowPos(back, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  RunUntilIdle();
  EXPECT_GT(level(back), level(front));
  EXPECT_GT(level(shadow), level(back));
  EXPECT_GT(level(hint), level(shadow));
  for (HWND w : {hint, shadow, front, back}) DestroyWindow(w);
  RunUntilIdle();
}

// The shared-memory segments this process created, by id, with their
// permission bits, as the kernel lists them.
std::map<long, unsigned> OurSegments() {
  std::ifstream list("/proc/sysvipc/shm");
  std::string line;
  std::getline(list, line);  // the column titles
  std::map<long, unsigned> modes;
  while (std::getline(list, line)) {
    std::istringstream fields(line);
    long key = 0, id = 0, size = 0;
    int creator = 0;
    std::string perms;
    fields >> key >> id >> perms >> size >> creator;
    if (creator == getpid()) modes[id] = static_cast<unsigned>(std::stoul(perms, nullptr, 8));
  }
  return modes;
}

TEST_F(X11Owner, SharedImagesAreMarkedForRemovalOnceAttachedAndGoWithTheWindow) {
  constexpr unsigned kMarkedForRemoval = 01000;  // SHM_DEST
  // Servers of earlier tests may still be ending, holding their segments.
  const std::map<long, unsigned> before = OurSegments();
  const HWND frame = CreateSizedFrame("Shared");
  ASSERT_TRUE(PumpUntil([&] { return probe->Viewable(x11->XWindowOf(frame)); }));
  SetWindowPos(frame, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
  RunUntilIdle();
  x11->Sync();
  // A local Xvfb shares memory; each image's segment is listed while
  // attached, already marked, so a crash leaves none behind.
  std::vector<long> ours;
  for (const auto& [id, mode] : OurSegments()) {
    if (before.count(id)) continue;
    ours.push_back(id);
    EXPECT_NE(mode & kMarkedForRemoval, 0u) << std::oct << mode;
  }
  EXPECT_EQ(ours.size(), 1u) << "the resized window's image only";
  DestroyWindow(frame);
  RunUntilIdle();
  x11->Sync();
  const std::map<long, unsigned> after = OurSegments();
  for (const long id : ours) EXPECT_EQ(after.count(id), 0u) << id;
}

}  // namespace
