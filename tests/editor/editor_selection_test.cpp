// What the user picks: the record of the hit and the drag origin, kept
// beside the marks it puts on the system's elements and surfaces.
#include <gtest/gtest.h>

#include "editor/editor_selection.h"
#include "editor/system_document.h"
#include "tests/optics/image/test_systems.h"

namespace {

class SelectionHit : public ImageTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(SelectionHit, RecordsTheElementAndSurfaceUnderThePoint) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  TEditorSelection selection;
  selection.DragOrigin = {-7.0, -7.0};
  const PointCase& c = GetParam();
  selection.HitTest(system, c.point, kPixel);
  EXPECT_EQ(selection.HitElement, c.element);
  EXPECT_EQ(selection.HitSurface, c.surface);
  EXPECT_EQ(selection.SelectionFlag, c.element >= 0 ? 1 : 0);
  // A hit makes the point the drag origin; a miss leaves the last one.
  const DPOINT origin = c.element >= 0 ? c.point : DPOINT{-7.0, -7.0};
  EXPECT_EQ(selection.DragOrigin.x, origin.x);
  EXPECT_EQ(selection.DragOrigin.y, origin.y);
}

INSTANTIATE_TEST_SUITE_P(Points, SelectionHit, ::testing::ValuesIn(SingletPoints()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ImageTest, AHitMarksTheWholeElementOrOneSurfaceAfterClearingTheFormer) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  TEditorSelection selection;
  selection.HitTest(system, {12.5, 0.0}, kPixel);
  EXPECT_EQ(system.Elements[1].Selected, 1);
  EXPECT_EQ(system.Surface(1)->EditData->Selected, 1);
  EXPECT_EQ(system.Surface(2)->EditData->Selected, 1);
  selection.HitTest(system, {10.0, 0.0}, kPixel);  // clears the marks first
  EXPECT_EQ(system.Elements[1].Selected, 0);
  EXPECT_EQ(system.Surface(1)->EditData->Selected, 1);
  EXPECT_EQ(system.Surface(2)->EditData->Selected, 0);
}

TEST_F(ImageTest, RubberBandSelectsOnlyWhatItMarks) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  TEditorSelection selection;
  selection.SelectInRect(system, {11.0, 13.0, -12.0, 12.0});  // part of the width, full height
  EXPECT_EQ(selection.SelectionFlag, 1);
  EXPECT_EQ(system.Elements[1].Selected, 1);
  selection.ClearSelection(system);
  EXPECT_EQ(selection.SelectionFlag, 0);
  EXPECT_EQ(system.Surface(1)->EditData->Selected, 0);
  selection.SelectInRect(system, {5.0, 20.0, -5.0, 5.0});  // full width, part of the height
  EXPECT_EQ(system.Elements[1].Selected, 0);
  EXPECT_EQ(selection.SelectionFlag, 0);
}

TEST_F(ImageTest, DraggingMovesTheSelectionByTheOffsetFromTheDragOrigin) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  TEditorSelection selection;
  selection.HitTest(system, {12.5, 0.0}, kPixel);
  selection.MoveSelection(system, 0, {40.0, 3.0});  // redraw only
  EXPECT_DOUBLE_EQ(system.Surface(1)->GetOrigin().x, 10.0);
  selection.MoveSelection(system, 3, {12.5, 0.0});  // released where it began
  EXPECT_DOUBLE_EQ(system.Surface(1)->GetOrigin().x, 10.0);
  selection.MoveSelection(system, 3, {14.5, 1.0});
  EXPECT_DOUBLE_EQ(system.Surface(1)->GetOrigin().x, 12.0);
  EXPECT_DOUBLE_EQ(system.Surface(2)->GetOrigin().x, 17.0);
  EXPECT_DOUBLE_EQ(system.Surface(2)->GetOrigin().y, 1.0);
  EXPECT_DOUBLE_EQ(system.Surface(3)->GetOrigin().x, 100.0);

  selection.HitTest(system, {17.0, 5.0}, kPixel);  // the back surface alone
  ASSERT_EQ(selection.HitSurface, 1);
  selection.MoveSelection(system, 3, {18.0, 5.0});
  EXPECT_DOUBLE_EQ(system.Surface(1)->GetOrigin().x, 12.0);
  EXPECT_DOUBLE_EQ(system.Surface(2)->GetOrigin().x, 18.0);
}

TEST_F(ImageTest, AHitSurfaceTheSystemNoLongerHoldsEndsTheSelection) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  TEditorSelection selection;
  selection.HitTest(system, {15.02, 9.0}, kPixel);  // the lens's back, element 1 surface 1
  ASSERT_EQ(selection.HitSurface, 1);
  system.DeleteSurface(1);  // element 1 is the back surface alone now
  system.BuildElements();
  const DPOINT3 back = system.Surface(1)->GetOrigin();
  selection.MoveSelection(system, 3, {20.0, 9.0});
  EXPECT_EQ(selection.SelectionFlag, 0);
  EXPECT_EQ(selection.HitElement, -1);
  EXPECT_EQ(selection.HitSurface, -1);
  EXPECT_DOUBLE_EQ(system.Surface(1)->GetOrigin().x, back.x) << "nothing moved";
}

TEST_F(ImageTest, ClearingKeepsTheDragOriginAndCopyingNeedsASelection) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  TEditorSelection selection;
  selection.HitTest(system, {12.5, 1.0}, kPixel);
  selection.ClearSelection(system);
  EXPECT_EQ(selection.HitElement, -1);
  EXPECT_EQ(system.Elements[1].Selected, 0);
  // The insertion puts the new vertex where the press that cleared was.
  EXPECT_EQ(selection.DragOrigin.x, 12.5);
  EXPECT_EQ(selection.DragOrigin.y, 1.0);

  // Marks left behind without a selection (as after a Copy) copy nothing.
  system.MarkElement(1, -1);
  TSystemImage clipboard;
  selection.CopySelection(system, clipboard);
  selection.CutSelection(system, clipboard);
  EXPECT_EQ(clipboard.Count(), 0);
  EXPECT_EQ(system.Count(), 4);
  selection.SelectionFlag = 1;
  selection.CutSelection(system, clipboard);
  EXPECT_EQ(clipboard.Count(), 2);
  EXPECT_EQ(system.Count(), 2);
  EXPECT_EQ(selection.SelectionFlag, 0);
}

}  // namespace
