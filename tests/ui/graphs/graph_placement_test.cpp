// Graphs placed over a dialog's control, and the factories that create and
// show graphs in one call.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/framework/control.h"
#include "platform/framework/dialog.h"
#include "platform/win/win.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/window_snapshot.h"
#include "tests/fixtures/ui/ui_graph_ids.h"
#include "ui/graphs/axes.h"
#include "ui/graphs/general_graph.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kCream = RGB(255, 255, 220);

TSize ControlSize(const TDialog& dialog) {
  RECT r;
  GetWindowRect(dialog.GetDlgItem(IDC_GRAPH_AREA), &r);
  return TSize(r.right - r.left, r.bottom - r.top);
}

TEST(GraphOverControl, AGraphMadeWithTheDialogFillsItsControl) {
  TDialog dialog(nullptr, "GRAPHDLG");
  auto* graph = new TGGraph(&dialog, IDC_GRAPH_AREA, kCream, kGraphStretch);
  ASSERT_TRUE(dialog.Create());
  ASSERT_TRUE(graph->GetHandle());
  const HWND control = dialog.GetDlgItem(IDC_GRAPH_AREA);
  EXPECT_EQ(GetParent(graph->GetHandle()), control);
  EXPECT_EQ(graph->GetHostControl()->GetHandle(), control);
  EXPECT_TRUE(graph->GetStyle() & WS_CHILD);
  EXPECT_EQ(graph->GetWindowRect(), TRect(graph->GetHostControl()->GetWindowRect()));
  EXPECT_EQ(graph->GetBitmapSize(), ControlSize(dialog));
  EXPECT_EQ(graph->GetMemoryDC()->GetPixel(5, 5), kCream);
  dialog.Destroy();
}

TEST(GraphOverControl, GalleryGraphInADialog) {
  TDialog dialog(nullptr, "GRAPHDLG");
  auto* graph = new TGGraph(&dialog, IDC_GRAPH_AREA, kCream, kGraphStretch);
  ASSERT_TRUE(dialog.Create());
  graph->SetViewport(36, 8, -8, -20, 1, 1);
  graph->SetWorldWindow(-1.0, 1.0, -0.05, 0.05);
  graph->SetPen(PS_SOLID, 1, RGB(0, 0, 0));
  DrawAxes(*graph, 0.0, 2, 0.0, 2, 11);
  graph->SetPen(PS_SOLID, 1, RGB(0, 0, 200));
  for (int i = 0; i <= 100; ++i) {
    const double h = -1.0 + 0.02 * i;  // pupil height
    graph->LineTo(h, 0.04 * h * h * h - 0.01 * h, i > 0);
  }
  graph->SetFrame(60, 20, 120, 50);
  RunUntilIdle();
  std::string error;
  EXPECT_TRUE(SaveWindowPng(dialog.GetHandle(), "gallery_graph_in_dialog.png", &error)) << error;
  dialog.Destroy();
}

TEST(GraphOverControl, APositionAndANegativeSizeLeaveMarginsInsideTheControl) {
  TDialog dialog(nullptr, "GRAPHDLG");
  auto* graph = new TGraph(&dialog, IDC_GRAPH_AREA, 10, 6, -10, -6, kWhite, kGraphStretch);
  ASSERT_TRUE(dialog.Create());
  const TSize control = ControlSize(dialog);
  EXPECT_EQ(graph->GetClientSize(), TSize(control.cx - 20, control.cy - 12));
  TPoint origin(0, 0);
  graph->ClientToScreen(origin);
  graph->GetHostControl()->ScreenToClient(origin);
  EXPECT_EQ(origin, TPoint(10, 6));
  dialog.Destroy();
}

TEST(GraphOverControl, AGraphMadeAfterTheDialogIsUpIsPlacedWhenCreated) {
  TDialog dialog(nullptr, "GRAPHDLG");
  ASSERT_TRUE(dialog.Create());
  auto* graph = new TGraph(&dialog, IDC_GRAPH_AREA, kWhite, kGraphStretch);
  ASSERT_TRUE(graph->Create());
  EXPECT_EQ(GetParent(graph->GetHandle()), dialog.GetDlgItem(IDC_GRAPH_AREA));
  EXPECT_EQ(graph->GetBitmapSize(), ControlSize(dialog));
  dialog.Destroy();
}

TEST(GraphFactories, EachCreatesShowsAndPaintsItsKindOfGraph) {
  constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | kGraphStretch;
  const struct {
    const char* name;
    TGraphWindow* window;
    const char* caption;
    bool isGraph, isGeneral;
  } cases[] = {
      {"window", NewGraphWindow(nullptr, kStyle, kWhite), "", false, false},
      {"window at", NewGraphWindow(nullptr, 10, 10, 120, 80, kStyle, kWhite), "", false, false},
      {"titled window", NewGraphWindow(nullptr, "Spot", kStyle, kWhite), "Spot", false, false},
      {"titled window at", NewGraphWindow(nullptr, "Spot", 10, 10, 120, 80, kStyle, kWhite), "Spot",
       false, false},
      {"graph", NewGraph(nullptr, kStyle, kWhite), "", true, false},
      {"graph at", NewGraph(nullptr, 10, 10, 120, 80, kStyle, kWhite), "", true, false},
      {"titled graph", NewGraph(nullptr, "MTF", kStyle, kWhite), "MTF", true, false},
      {"titled graph at", NewGraph(nullptr, "MTF", 10, 10, 120, 80, kStyle, kWhite), "MTF", true,
       false},
      {"general graph", NewGGraph(nullptr, kStyle, kWhite), "", true, true},
      {"general graph at", NewGGraph(nullptr, 10, 10, 120, 80, kStyle, kWhite), "", true, true},
      {"titled general graph", NewGGraph(nullptr, "PSF", kStyle, kWhite), "PSF", true, true},
      {"titled general graph at", NewGGraph(nullptr, "PSF", 10, 10, 120, 80, kStyle, kWhite), "PSF",
       true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TGraphWindow* w = c.window;
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsCreated());
    EXPECT_TRUE(w->IsWindowVisible());
    EXPECT_EQ(GetWindowTextString(w->GetHandle()), c.caption);
    EXPECT_EQ(dynamic_cast<TGraph*>(w) != nullptr, c.isGraph);
    EXPECT_EQ(dynamic_cast<TGGraph*>(w) != nullptr, c.isGeneral);
    RECT pending;
    EXPECT_FALSE(GetUpdateRect(w->GetHandle(), &pending, FALSE)) << "painted at once";
    w->Destroy();
    delete w;
  }
}

TEST(GraphFactories, AGivenPlaceIsTheClientArea) {
  TGGraph* graph = NewGGraph(nullptr, "PSF", 30, 40, 150, 90, WS_OVERLAPPEDWINDOW | kGraphStretch, kWhite);
  EXPECT_EQ(graph->GetClientSize(), TSize(150, 90));
  EXPECT_EQ(graph->GetWindowRect().TopLeft(), TPoint(30, 40));
  graph->Destroy();
  delete graph;
}

// A graph that counts its deletions and may refuse to close.
class TCountedGraph : public TGraph {
 public:
  TCountedGraph(int* deleted, bool refuse)
      : TGraph(nullptr, 10, 10, 120, 80, WS_OVERLAPPEDWINDOW | kGraphStretch, kWhite),
        deleted_(deleted), refuse_(refuse) {}
  ~TCountedGraph() override { ++*deleted_; }
  bool CanClose() override { return !refuse_; }

 private:
  int* deleted_;
  bool refuse_;
};

TEST(GraphWindowClose, ClosedFromTheSystemMenuTheGraphDeletesItself) {
  int deleted = 0;
  auto* graph = new TCountedGraph(&deleted, false);
  ASSERT_TRUE(graph->Create());
  const HWND h = graph->GetHandle();
  SendMessage(h, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(deleted, 1);

  auto* stubborn = new TCountedGraph(&deleted, true);
  ASSERT_TRUE(stubborn->Create());
  SendMessage(stubborn->GetHandle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(IsWindow(stubborn->GetHandle()));
  EXPECT_EQ(deleted, 1);
  stubborn->Destroy();
  delete stubborn;
  EXPECT_EQ(deleted, 2);
}

}  // namespace
