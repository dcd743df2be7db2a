// A graph window and a tabbed folder on a real X server (Xvfb), driven with
// xdotool as a user would: a rubber frame dragged out and moved in the graph,
// folder pages switched by clicking their tabs, and a transparent graph over
// the folder. The effects are read from the program's state; the screen must
// show exactly what the program drew.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "platform/display/x11_display.h"
#include "platform/gdi/gdi.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/message_queue.h"
#include "platform/win/win.h"
#include "tests/fixtures/ui/ui_graph_ids.h"
#include "tests/support/x11_session.h"
#include "tests/support/x_probe.h"
#include "tests/support/x_pump.h"
#include "tests/support/xvfb_server.h"
#include "ui/dialogs/book_mark_folder.h"
#include "ui/graphs/axes.h"
#include "ui/graphs/curve_pen.h"
#include "ui/graphs/general_graph.h"

namespace {

constexpr std::chrono::milliseconds kFrame{40};
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

std::string Text(const TRect& r) {
  char text[64];
  std::snprintf(text, sizeof text, "(%d, %d, %d, %d)", r.left, r.top, r.right, r.bottom);
  return text;
}

// Axes and two curves, as the aberration windows draw them.
void PlotCurves(TGraph& graph) {
  graph.SetViewport(40, 10, -10, -24, 1, 1);
  graph.SetWorldWindow(-1.0, 1.0, -1.2, 1.2);
  graph.SetPen(PS_SOLID, 1, kBlack);
  DrawAxes(graph, 0.0, 2, 0.0, 2, 11);
  TCurvePen blue(&graph, RGB(0, 0, 200), 2, PS_SOLID);
  TCurvePen red(&graph, RGB(200, 0, 0), 1, PS_SOLID);
  for (int i = 0; i <= 100; ++i) {
    const double h = -1.0 + 0.02 * i;
    blue.LineTo(h, h * h * h, i > 0);
    red.LineTo(h, 0.8 * std::sin(3.0 * h), i > 0);
  }
  graph.CopyBitmapToWindow();
}

class XvfbSession : public X11UserSession {
 protected:
  bool Shows(HWND window) {
    const unsigned long xid = x11->XWindowOf(window);
    return xid && PumpUntil([&] { return probe->Viewable(xid); });
  }
  // The screen of a top-level window, once everything drawn has arrived.
  Raster Screen(HWND window, const std::string& png) {
    // What graphs draw through their own DCs goes out once a frame.
    std::this_thread::sleep_for(kFrame);
    RunUntilIdle();
    x11->Sync();
    const Raster shot = probe->Grab(x11->XWindowOf(window));
    WritePng(png, shot, nullptr);
    return shot;
  }
  int XDo(const std::vector<std::string>& args) {
    std::vector<std::string> command{std::string("xdotool")};
    command.insert(command.end(), args.begin(), args.end());
    return RunWithDisplay(server->DisplayName(), command);
  }
  // xdotool arguments for a client point of a window, on the screen.
  static std::vector<std::string> At(const TWindow& window, TPoint client) {
    window.ClientToScreen(client);
    return {std::to_string(client.x), std::to_string(client.y)};
  }
};

TEST_F(XvfbSession, TheRubberFrameIsDraggedOutAndMovedWithTheMouse) {
  TGGraph* graph = NewGGraph(nullptr, "Ray fan", 60, 50, 320, 200, WS_OVERLAPPEDWINDOW, kWhite);
  PlotCurves(*graph);
  graph->EnableFrame(1);
  ASSERT_TRUE(Shows(graph->GetHandle()));
  const Raster clean = Screen(graph->GetHandle(), "xvfb_graph.png");

  // Drag from (100, 60) to (220, 140) in the client: a frame in local pixels.
  const TPoint origin = graph->LocalToDevice(0, 0);
  std::vector<std::string> drag{"mousemove"};
  for (const std::string& a : At(*graph, TPoint(100, 60))) drag.push_back(a);
  drag.insert(drag.end(), {"mousedown", "1", "mousemove"});
  for (const std::string& a : At(*graph, TPoint(220, 140))) drag.push_back(a);
  drag.insert(drag.end(), {"mouseup", "1"});
  ASSERT_EQ(XDo(drag), 0);
  const TRect dragged(100 - origin.x, 60 - origin.y, 220 - origin.x, 140 - origin.y);
  EXPECT_TRUE(PumpUntil([&] { return graph->GetFrame() == dragged; })) << Text(graph->GetFrame());
  const Raster framed = Screen(graph->GetHandle(), "xvfb_graph_frame.png");
  EXPECT_EQ(DifferentPixels(framed, CaptureWindow(graph->GetHandle())), 0);

  // A press inside the frame moves it by the distance the mouse goes.
  std::vector<std::string> move{"mousemove"};
  for (const std::string& a : At(*graph, TPoint(150, 100))) move.push_back(a);
  move.insert(move.end(), {"mousedown", "1", "mousemove"});
  for (const std::string& a : At(*graph, TPoint(180, 80))) move.push_back(a);
  move.insert(move.end(), {"mouseup", "1"});
  ASSERT_EQ(XDo(move), 0);
  const TRect moved(dragged.left + 30, dragged.top - 20, dragged.right + 30, dragged.bottom - 20);
  EXPECT_TRUE(PumpUntil([&] { return graph->GetFrame() == moved; })) << Text(graph->GetFrame());
  const Raster after = Screen(graph->GetHandle(), "xvfb_graph_frame_moved.png");
  EXPECT_EQ(DifferentPixels(after, CaptureWindow(graph->GetHandle())), 0);

  // The frame is XORed over the plot: its dotted top edge changes the
  // screen there, and its old top edge is the plot again.
  const TPoint client = [&] {
    TPoint p(0, 0);
    graph->ClientToScreen(p);
    return p - graph->GetWindowRect().TopLeft();
  }();
  auto changedAlong = [&](int localTop) {
    const TPoint row = graph->LocalToDevice(moved.left + 2, localTop) + client;
    int changed = 0;
    for (int dx = 0; dx < 40; ++dx) changed += after.At(row.x + dx, row.y) != clean.At(row.x + dx, row.y);
    return changed;
  };
  EXPECT_GT(changedAlong(moved.top), 10);
  EXPECT_EQ(changedAlong(dragged.top), 0);
  graph->Destroy();
  delete graph;
}

// A page with a graph placed over its placeholder control.
class TCurvePage : public TBookMarkDlg {
 public:
  explicit TCurvePage(TBookMarkFolder* folder)
      : TBookMarkDlg(folder, "CURVEPAGE"),
        graph(new TGraph(this, IDC_GRAPH_AREA, kWhite, kGraphStretch)) {}
  void SetupWindow() override {
    TBookMarkDlg::SetupWindow();
    PlotCurves(*graph);
  }
  TGraph* graph;
};

TEST_F(XvfbSession, FolderPagesSwitchByTheirTabsAndTheGraphPageShowsItsCurves) {
  auto* folder = new TBookMarkFolder(nullptr, "GRAPHFOLDER", IDC_PAGE_FRAME, 1);
  auto* curves = new TCurvePage(folder);
  auto* notes = new TBookMarkDlg(folder, "NOTESPAGE");
  folder->AddPage(curves, " Curves ");
  folder->AddPage(notes, " Notes ");
  ASSERT_TRUE(folder->Create());
  ASSERT_TRUE(Shows(folder->GetHandle()));
  ASSERT_EQ(folder->CurrentPage(), curves);
  const Raster first = Screen(folder->GetHandle(), "xvfb_folder_curves.png");
  EXPECT_EQ(DifferentPixels(first, CaptureWindow(folder->GetHandle())), 0);

  auto clickTab = [&](int index) {
    const TRect tab = folder->Info(index).TabRect;
    std::vector<std::string> click{"mousemove"};
    for (const std::string& a : At(*folder, TPoint((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2)))
      click.push_back(a);
    click.insert(click.end(), {"click", "1"});
    return XDo(click);
  };
  ASSERT_EQ(clickTab(1), 0);
  EXPECT_TRUE(PumpUntil([&] { return folder->CurrentPage() == notes; }));
  EXPECT_TRUE(notes->IsWindowVisible());
  EXPECT_FALSE(curves->IsWindowVisible());
  const Raster second = Screen(folder->GetHandle(), "xvfb_folder_notes.png");
  EXPECT_EQ(DifferentPixels(second, CaptureWindow(folder->GetHandle())), 0);

  ASSERT_EQ(clickTab(0), 0);
  EXPECT_TRUE(PumpUntil([&] { return folder->CurrentPage() == curves; }));
  EXPECT_TRUE(curves->graph->IsWindowVisible());
  const Raster back = Screen(folder->GetHandle(), "xvfb_folder_curves_again.png");
  EXPECT_EQ(DifferentPixels(back, CaptureWindow(folder->GetHandle())), 0);
  EXPECT_EQ(DifferentPixels(back, first), 0) << "the graph page looks as it did";
  folder->Destroy();
  delete folder;
}

TEST_F(XvfbSession, MadeTransparentFromItsPopupMenuTheGraphShowsTheFolderUnderIt) {
  auto* folder = new TBookMarkFolder(nullptr, "GRAPHFOLDER", IDC_PAGE_FRAME, 1);
  auto* notes = new TBookMarkDlg(folder, "NOTESPAGE");
  folder->AddPage(notes, " Notes ");
  ASSERT_TRUE(folder->Create());
  ASSERT_TRUE(Shows(folder->GetHandle()));
  const TRect under = folder->GetWindowRect();

  TGGraph* graph = NewGGraph(nullptr, "Overlay", under.left + 40, under.top + 30, 200, 120,
                             WS_POPUP | WS_CAPTION | kGraphStretch | kGraphPopupMenu, kWhite);
  PlotCurves(*graph);
  ASSERT_TRUE(Shows(graph->GetHandle()));
  // The right button opens the graph's menu; inside its loop the keyboard
  // goes down past "Duplicate" to "Transparent" and chooses it.
  std::string chosenFrom;
  SetModalLoopObserver([&](HWND window) {
    char name[32];
    GetClassName(window, name, sizeof name);
    if (std::string(name) != "#32768") return;
    PumpUntil([&] { return probe->Viewable(x11->XWindowOf(window)); });
    Screen(window, "xvfb_graph_menu.png");
    chosenFrom = name;
    XDo({"key", "Down", "Down", "Return"});
  });
  std::vector<std::string> rightClick{"mousemove"};
  for (const std::string& a : At(*graph, TPoint(100, 60))) rightClick.push_back(a);
  rightClick.insert(rightClick.end(), {"click", "3"});
  ASSERT_EQ(XDo(rightClick), 0);
  EXPECT_TRUE(PumpUntil([&] { return graph->IsTransparent(); }));
  SetModalLoopObserver({});
  EXPECT_EQ(chosenFrom, "#32768");
  EXPECT_TRUE(PumpUntil([&] { return graph->IsWindowVisible(); }));
  ASSERT_TRUE(Shows(graph->GetHandle()));
  const Raster overlay = Screen(graph->GetHandle(), "xvfb_transparent_graph.png");
  EXPECT_EQ(DifferentPixels(overlay, CaptureWindow(graph->GetHandle())), 0);
  // Where the plot is white the folder shows through, as it is on the screen.
  const Raster folderShot = CaptureWindow(folder->GetHandle());
  TPoint corner(2, 2);
  graph->ClientToScreen(corner);
  const TPoint inGraph = corner - graph->GetWindowRect().TopLeft();
  const TPoint inFolder = corner - under.TopLeft();
  EXPECT_EQ(overlay.At(inGraph.x, inGraph.y), folderShot.At(inFolder.x, inFolder.y));
  graph->Destroy();
  delete graph;
  folder->Destroy();
  delete folder;
}

}  // namespace
