// The editing view driven by the mouse in each of the frame's mouse modes:
// dragging the element under the pointer moves it by the pointer's way in
// world units as one undo step, a rubber band selects, a zoom rectangle
// keeps the client's aspect and becomes the drawing window, and a drag
// without a tool pans.
#include <cmath>

#include "editor_frame_host.h"
#include "editor/system_document.h"
#include "optics/image/system_image.h"
#include "platform/framework/scroll_bar.h"
#include "tests/support/tolerances.h"

namespace {

using EditViewMouse = EditorFrameHost;

TEST_F(EditViewMouse, DraggingTheElementUnderThePointerMovesItAsOneUndoStep) {
  const TPoint from = Between(1, 2);
  const double x1 = System().Surface(1)->GetOrigin().x, y1 = System().Surface(1)->GetOrigin().y;
  const double x3 = System().Surface(3)->GetOrigin().x;
  const int counter = UndoRing().UndoCounter;
  Move(from);
  ASSERT_EQ(tools.MouseMode, kMouseDragSelection) << "the pointer selected the front lens";
  // Up and back towards the object, clear of the second lens.
  const TPoint to(from.x - 30, from.y - 25);
  DragWith(from, to);
  SaveFrame("edit_view_dragged");

  const double scale = view->Mapping().ScaleX();
  EXPECT_NEAR(System().Surface(1)->GetOrigin().x - x1, -30 / scale, kManySteps);
  EXPECT_NEAR(System().Surface(1)->GetOrigin().y - y1, 25 / view->Mapping().ScaleY(), kManySteps);
  EXPECT_DOUBLE_EQ(System().Surface(3)->GetOrigin().x, x3) << "the next lens stays";
  EXPECT_EQ(UndoRing().UndoCounter, counter + 1);
  EXPECT_EQ(std::string(UndoRing().UndoLabels[UndoRing().UndoCounter % UndoRing().NStepUndoMax].c_str()),
            "Move select element");
  EXPECT_EQ(System().Modified, 1);
  EXPECT_GE(frame->Count(CM_REFRESH), 1);
  EXPECT_TRUE(view->IsFrameEnabled()) << "the moved lens stays selected";
  EXPECT_EQ(System().Elements[1].Selected, 1);
}

TEST_F(EditViewMouse, APressAndReleaseInPlaceMovesNothingAndStoresNoStep) {
  const TPoint at = Between(1, 2);
  const double x1 = System().Surface(1)->GetOrigin().x;
  const int counter = UndoRing().UndoCounter;
  Move(at);
  Press(at);
  Release(at);
  EXPECT_DOUBLE_EQ(System().Surface(1)->GetOrigin().x, x1);
  EXPECT_EQ(UndoRing().UndoCounter, counter);
  EXPECT_EQ(System().Modified, 0);
}

TEST_F(EditViewMouse, APressOutsideTheSelectionFrameDropsTheSelection) {
  const TPoint lens = Between(1, 2);
  int changed = 0;
  view->SelectionChanged = [&] { ++changed; };
  Move(lens);
  Press(lens);
  Release(lens);
  ASSERT_TRUE(view->IsFrameEnabled());
  for (int tool : {0, CM_SELECT}) {
    SCOPED_TRACE(tool);
    Move(lens);
    Press(lens);
    Release(lens);
    tools.CurrentTool = tool;
    const TPoint away(kViewWidth - 30, 20);
    Press(away);
    EXPECT_EQ(Selection().SelectionFlag, 0);
    EXPECT_EQ(tools.MouseMode, tool == CM_SELECT ? kMouseRubberBand : kMousePan);
    view->EvLButtonUp(0, const_cast<TPoint&>(away));
    view->EnableFrame(0);
    tools.CurrentTool = 0;
  }
  EXPECT_EQ(changed, 2);
}

TEST_F(EditViewMouse, APressFarAwayWithoutButtonsOnlyDropsTheSelection) {
  const TPoint lens = Between(1, 2);
  for (int tool : {0, CM_SELECT}) {
    SCOPED_TRACE(tool);
    tools.CurrentTool = 0;
    Move(lens);
    Press(lens);
    Release(lens);
    ASSERT_TRUE(view->IsFrameEnabled());
    tools.CurrentTool = tool;
    TPoint far(30000, 30000);
    view->EvLButtonDown(0, far);
    EXPECT_EQ(Selection().SelectionFlag, 0);
    EXPECT_EQ(tools.MouseMode, tool ? kMouseRubberBand : kMousePan);
    EXPECT_FALSE(view->IsFrameEnabled()) << "no rubber band begins";
    EXPECT_EQ(view->Panning, 0) << "no pan begins";
  }
}

TEST_F(EditViewMouse, ARubberBandSelectsTheElementsItSpans) {
  tools.CurrentTool = CM_SELECT;
  tools.MouseMode = kMouseRubberBand;
  // Round the two front lenses, from above the first to below the second.
  const TPoint a = view->WorldToDevice(System().Surface(1)->GetOrigin().x - 1.0, 20.0);
  const TPoint b = view->WorldToDevice(System().Surface(4)->GetOrigin().x + 1.0, -20.0);
  DragWith(a, b);
  SaveFrame("edit_view_rubber_band");
  EXPECT_EQ(Selection().SelectionFlag, 1);
  EXPECT_EQ(System().Elements[1].Selected, 1);
  EXPECT_EQ(System().Elements[2].Selected, 1);
  EXPECT_EQ(System().Elements[3].Selected, 0);
  EXPECT_EQ(tools.MouseMode, kMouseDragSelection);
  EXPECT_TRUE(view->IsFrameEnabled());
}

TEST_F(EditViewMouse, AClickWithTheSelectToolLeavesIt) {
  tools.CurrentTool = CM_SELECT;
  tools.MouseMode = kMouseRubberBand;
  const TPoint p(50, 50);
  Press(p);
  Release(p);
  EXPECT_EQ(frame->Count(CM_SELECT), 1);
  EXPECT_EQ(tools.MouseMode, kMousePan);
  EXPECT_FALSE(view->IsFrameEnabled());
}

TEST_F(EditViewMouse, TheZoomRectangleKeepsTheClientsAspectAndBecomesTheWindow) {
  tools.CurrentTool = CM_SELECT_ZOOM;
  tools.MouseMode = kMouseZoomRectangle;
  const TSize client = view->GetClientSize();
  const TPoint from(100, 100);
  struct Case {
    TPoint to;
  };
  for (const Case c : {Case{{300, 130}}, Case{{140, 300}}}) {
    Press(from);
    Move(c.to, MK_LBUTTON);
    const TRect f = view->GetFrame();
    const TPoint local = view->DeviceToLocal(from.x, from.y);
    // The larger of the two fractions of the client decides both sides.
    const float fx = static_cast<float>(view->DeviceToLocal(c.to.x, c.to.y).x - local.x) / client.cx;
    const float fy = static_cast<float>(view->DeviceToLocal(c.to.x, c.to.y).y - local.y) / client.cy;
    const float m = std::max(fx, fy);
    EXPECT_EQ(f.right - f.left, static_cast<int>(std::trunc(m * client.cx)));
    EXPECT_EQ(f.bottom - f.top, static_cast<int>(std::trunc(m * client.cy)));
    view->EnableFrame(0);
  }
  Press(from);
  const TPoint to(300, 130);
  Move(to, MK_LBUTTON);
  const TRect f = view->GetFrame();
  const TPoint corner = view->LocalToDevice(f.right, f.bottom);
  const double xmin = WorldX(from.x), ymax = WorldY(from.y);
  const double xmax = WorldX(corner.x), ymin = WorldY(corner.y);
  int scaled = 0;
  view->ScaleChanged = [&] { ++scaled; };
  Release(to);
  SaveFrame("edit_view_zoomed");
  EXPECT_DOUBLE_EQ(System().Bounds[0], xmin);
  EXPECT_DOUBLE_EQ(System().Bounds[1], xmax);
  EXPECT_DOUBLE_EQ(System().Bounds[2], ymin);
  EXPECT_DOUBLE_EQ(System().Bounds[3], ymax);
  EXPECT_EQ(scaled, 1);
  EXPECT_FALSE(view->IsFrameEnabled());
  EXPECT_EQ(tools.MouseMode, kMouseZoomRectangle) << "the zoom tool stays";
  EXPECT_EQ(frame->Count(CM_SELECT_ZOOM), 0);
}

TEST_F(EditViewMouse, AZoomRectangleWithoutAreaLeavesTheZoomTool) {
  tools.CurrentTool = CM_SELECT_ZOOM;
  tools.MouseMode = kMouseZoomRectangle;
  const double before = System().Bounds[0];
  const TPoint p(200, 120);
  Press(p);
  Release(p);
  EXPECT_EQ(frame->Count(CM_SELECT_ZOOM), 1);
  EXPECT_DOUBLE_EQ(System().Bounds[0], before);
}

TEST_F(EditViewMouse, ADragWithoutToolOrSelectionPansTheDrawing) {
  const TPoint from(20, 20), to(80, 50);
  Move(from);
  ASSERT_EQ(tools.MouseMode, kMousePan);
  const double dx = WorldX(from.x) - WorldX(to.x), dy = WorldY(from.y) - WorldY(to.y);
  double before[4];
  std::copy(System().Bounds, System().Bounds + 4, before);
  Press(from);
  EXPECT_EQ(view->Panning, 1);
  Move(to, MK_LBUTTON);
  Release(to);
  EXPECT_EQ(view->Panning, 0);
  EXPECT_NEAR(System().Bounds[0], before[0] + dx, kManySteps);
  EXPECT_NEAR(System().Bounds[1], before[1] + dx, kManySteps);
  EXPECT_NEAR(System().Bounds[2], before[2] + dy, kManySteps);
  EXPECT_NEAR(System().Bounds[3], before[3] + dy, kManySteps);
  EXPECT_EQ(UndoRing().UndoCounter, 1) << "panning is no edit";
}

// The scroll bars over the whole system, one unit a tenth of a world unit.
TEST_F(EditViewMouse, ScrollBarsShowOnlyWhenTheSystemIsWiderThanTheWindow) {
  ComputeBounds();
  const double full[4] = {System().Bounds[0], System().Bounds[1], System().Bounds[2],
                          System().Bounds[3]};
  struct Case {
    double xMin, xMax, yMin, yMax;  // the drawing window
    bool shown;
  };
  const double w = full[1] - full[0];
  for (const Case c : {Case{full[0], full[1], full[2], full[3], false},
                       Case{full[0] + 1.0, full[1] - 1.0, full[2] - 50.0, full[3] + 50.0, true},
                       Case{full[0], full[1], full[2] + 1.0, full[3] - 1.0, false}}) {
    SCOPED_TRACE(c.xMin);
    SetBounds(c.xMin, c.xMax, c.yMin, c.yMax);
    view->UpdateScrollBars();
    EXPECT_EQ(view->HorizontalBar()->IsWindowVisible(), c.shown);
    EXPECT_EQ(view->VerticalBar()->IsWindowVisible(), c.shown);
    EXPECT_DOUBLE_EQ(System().Bounds[0], c.xMin) << "the drawing window is kept";
    if (!c.shown) continue;
    int lo = 0, hi = 0;
    view->HorizontalBar()->GetRange(lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, static_cast<int>(std::trunc(10.0 * w)));
    EXPECT_EQ(view->HorizontalBar()->GetPosition(),
              static_cast<int>(std::trunc(10.0 * ((c.xMin + c.xMax) / 2.0 - full[0]))));
    EXPECT_EQ(view->VerticalBar()->GetPosition(),
              static_cast<int>(std::trunc(10.0 * (full[3] - (c.yMin + c.yMax) / 2.0))));
    EXPECT_EQ(view->HorizontalBar()->PageMagnitude, static_cast<int>(std::trunc(w)));
  }
}

TEST_F(EditViewMouse, ScrollingMovesTheWindowAtItsSize) {
  ComputeBounds();
  const double full0 = System().Bounds[0];
  SetBounds(System().Bounds[0] + 10.0, System().Bounds[1] - 10.0, System().Bounds[2], System().Bounds[3]);
  const double width = System().Bounds[1] - System().Bounds[0];
  view->UpdateScrollBars();
  ASSERT_TRUE(view->HorizontalBar()->IsWindowVisible());
  const int position = view->HorizontalBar()->GetPosition();
  view->SendMessage(WM_HSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(view->HorizontalBar()->HWindow));
  EXPECT_EQ(view->HorizontalBar()->GetPosition(), position + 1);
  const float centre = static_cast<float>(position + 1) * 0.1f + static_cast<float>(full0);
  EXPECT_NEAR(System().Bounds[0], static_cast<double>(centre) - width / 2.0, 1e-4);
  EXPECT_NEAR(System().Bounds[1] - System().Bounds[0], width, 1e-4);
  SaveFrame("edit_view_scrolled");
}

TEST_F(EditViewMouse, ScrollRangesStayWithin30000Units) {
  ComputeBounds();
  // A system 5000 wide: 50000 units would overflow the bar.
  document.Restore([](TSystemImage& s) {
    s.Surface(s.Count() - 1)->SetOrigin(5000.0, 0.0, 0.0);
    return true;
  });
  SetBounds(System().Bounds[0], System().Bounds[0] + 10.0, System().Bounds[2], System().Bounds[3]);
  view->UpdateScrollBars();
  int lo = 0, hi = 0;
  view->HorizontalBar()->GetRange(lo, hi);
  EXPECT_EQ(hi, 30000);
  EXPECT_LE(view->HorizontalBar()->PageMagnitude, 30000);
}

}  // namespace
