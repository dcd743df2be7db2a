// The editing view as the client of a decorated frame: hit tests write their
// status text on the frame's message bar and show the view's cursors,
// deleting the selection redraws the view without it, and the summary of a
// selection pops up above the selection frame. PNG files of the frame and of
// the pop-up go to the test output.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor_frame_host.h"
#include "editor/system_document.h"
#include "optics/image/system_image.h"
#include "platform/display/headless_display.h"
#include "platform/framework/decorated_frame.h"
#include "platform/framework/gadget_window.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/cursor.h"
#include "platform/win/display.h"
#include "ui/graphs/yellow_window.h"

namespace {

class TViewFrame : public TDecoratedFrame {
 public:
  explicit TViewFrame(TEditGraph* view) : TDecoratedFrame(nullptr, "Editor", view) {
    // Room above for the summary pop-up.
    Attr.X = 100;
    Attr.Y = 200;
    Attr.W = kViewWidth + 8;
    Attr.H = kViewHeight + 60;
    Bar = new TRecordingBar(this);
    Insert(*Bar, Bottom);
  }
  TRecordingBar* Bar;
};

class ViewInFrame : public EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    static const bool attached = [] {
      AttachDisplay(std::make_unique<HeadlessDisplay>());
      return true;
    }();
    (void)attached;
    view = new TEditGraph(nullptr, 0, 0, kViewWidth, kViewHeight,
                          kGraphToBitmap | kGraphToScreen | kGraphStretch, kBlack);
    frame_ = std::make_unique<TViewFrame>(view);
    ASSERT_TRUE(frame_->Create());
    frame_->Show(SW_SHOW);
    RunUntilIdle();
    Open(system, "cooke_triplet");
    view->Draw(system, kWhite, kWhite, kEditFill, 1);
  }
  void TearDown() override {
    frame_.reset();
    EditViewTest::TearDown();
  }
  TPoint Between(int a, int b) const {
    const double x = (system.Surface(a)->GetOrigin().x + system.Surface(b)->GetOrigin().x) / 2.0;
    return view->WorldToDevice(x, 0.0);
  }
  void SaveFrame(const std::string& name) const {
    RunUntilIdle();
    std::string error;
    EXPECT_TRUE(SaveWindowPng(frame_->GetHandle(), name + ".png", &error)) << error;
  }
  std::string StatusText() const { return frame_->Bar->Text; }
  TRect FrameRect() const { return frame_->GetWindowRect(); }

  TSystemImage system;
  TEditorSelection selection;  // what the user picked in system
  TEditGraph* view = nullptr;  // owned by the frame

 private:
  std::unique_ptr<TViewFrame> frame_;
};

TEST_F(ViewInFrame, HitTestsWriteTheStatusBarAndShowTheirCursor) {
  const TPoint onSurface7 = view->WorldToDevice(system.Surface(6)->GetOrigin().x, 0.0);
  struct Case {
    TPoint p;
    const char* after;  // the text after the cursor's coordinates
    const char* cursor;
  };
  for (const Case c : {Case{Between(1, 2), "    Element #1", kSelectLensCursor},
                       Case{onSurface7, "    Element #3, Surface #7", kSelectSurfaceCursor},
                       Case{view->WorldToDevice(-5.0, 30.0), "", IDC_ARROW}}) {
    SCOPED_TRACE(c.after);
    view->HitTest(system, selection, c.p);
    const std::string text = StatusText();
    ASSERT_EQ(text.rfind("Cursor:", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.find(';') + 1), c.after);
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, c.cursor));
    ASSERT_NE(GetCursor(), nullptr);
  }
  view->HitTest(system, selection, onSurface7);
  SaveFrame("edit_view_frame_status");
}

TEST_F(ViewInFrame, TheViewsCursorsAreProgramResources) {
  for (const char* name :
       {kSelectLensCursor, kSelectSurfaceCursor, kMoveFieldCursor, kZoomSelectCursor}) {
    SCOPED_TRACE(name);
    const HCURSOR cursor = LoadCursor(nullptr, name);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(LoadCursor(nullptr, name), cursor) << "loaded once, shared";
    const CursorImage* image = GetCursorImage(cursor);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 32);
    EXPECT_EQ(image->height, 32);
    // The hot spot is a painted pixel, so the pointer shows where it acts.
    const std::size_t hot = static_cast<std::size_t>(image->hotSpot.y) * 32 + image->hotSpot.x;
    EXPECT_TRUE(image->opaque[hot]);
  }
  EXPECT_EQ(LoadCursor(nullptr, "NoSuch_Cur"), nullptr);
  view->SetPanning(1);
  EXPECT_EQ(view->Panning, 1);
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, kMoveFieldCursor));
  view->SetPanning(0);
  EXPECT_EQ(view->Panning, 0);
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
}

TEST_F(ViewInFrame, DeletingTheSelectionRedrawsTheViewWithoutIt) {
  const TPoint lens = Between(5, 6);
  view->HitTest(system, selection, lens);
  ASSERT_EQ(selection.HitElement, 3);
  view->MoveSelection(system, selection, 0, lens, kMarkedLine, kMarkedLine, kMarkedFill, 0);
  ASSERT_TRUE(view->IsFrameEnabled());
  const int elements = system.ElementCount();

  view->DeleteSelection(system, selection);
  SaveFrame("edit_view_frame_deleted");
  EXPECT_EQ(system.ElementCount(), elements - 1);
  EXPECT_EQ(selection.SelectionFlag, 0);
  EXPECT_FALSE(view->IsFrameEnabled());
  EXPECT_EQ(StatusText(), "");
  // Where the lens was the view shows background; the axis line still runs.
  view->ResetClip();
  EXPECT_EQ(view->GetMemoryDC()->GetPixel(lens.x, lens.y - 20), kBlack);
}

TEST_F(ViewInFrame, TheSummaryPopsUpAboveTheSelectionFrame) {
  EXPECT_EQ(view->SummaryText(system, selection), nullptr) << "nothing selected";
  const TPoint lens = Between(1, 2);
  view->HitTest(system, selection, lens);
  view->MoveSelection(system, selection, 0, lens, kMarkedLine, kMarkedLine, kMarkedFill, 0);
  TYellowWindow* popup = view->SummaryText(system, selection);
  ASSERT_NE(popup, nullptr);
  RunUntilIdle();
  EXPECT_EQ(std::string(popup->Text).rfind("Focal length: ", 0), 0u) << popup->Text;
  EXPECT_NE(std::string(popup->Text).find("\nExit aperture diameter: "), std::string::npos);

  TPoint top((view->GetFrame().left + view->GetFrame().right) / 2, view->GetFrame().top);
  view->ClientToScreen(top);
  const TRect r = popup->GetWindowRect();
  EXPECT_EQ(r.bottom, top.y - 2) << "its bottom edge 2 pixels above the frame";
  EXPECT_LE(std::abs((r.left + r.right) / 2 - top.x), 1) << "centred on the frame";
  std::string error;
  EXPECT_TRUE(SaveWindowPng(popup->GetHandle(), "edit_view_summary.png", &error)) << error;

  const HWND first = popup->GetHandle();
  TYellowWindow* next = view->SummaryText(system, selection);
  ASSERT_NE(next, nullptr);
  EXPECT_FALSE(IsWindow(first)) << "the next summary replaces the open one";
  CloseAndDeleteWindow(next);
}

TEST_F(ViewInFrame, TheAdviceOnLostRaysSitsAtTheCentreOfTheFrame) {
  view->ChangeViewState([](TEditorViewState& v) { v.ShowCourseBeam = 1; });
  // A pinhole on the axis of the front lens lets only the axial chief ray in.
  system.Surface(1)->General.DextY = 1e-6;
  TYellowWindow* advice = view->DrawBeams(system, system.Beams);
  ASSERT_NE(advice, nullptr);
  RunUntilIdle();
  const TRect frame = FrameRect(), r = advice->GetWindowRect();
  EXPECT_LE(std::abs((r.left + r.right) / 2 - (frame.left + frame.right) / 2), 1);
  EXPECT_EQ(r.bottom, (frame.top + frame.bottom) / 2) << "its bottom edge at the centre";
  std::string error;
  EXPECT_TRUE(SaveWindowPng(advice->GetHandle(), "edit_view_advice.png", &error)) << error;

  // The text's extent is the client area: no scroll bars, every line shown.
  const TRect client = advice->GetClientRect();
  EXPECT_EQ(client.Size(), advice->GetBitmapSize());
  EXPECT_EQ(advice->GetStyle() & (WS_HSCROLL | WS_VSCROLL), 0u);
  const Raster shot = CaptureWindow(advice->GetHandle());
  TPoint origin(0, 0);
  advice->ClientToScreen(origin);
  const int left = origin.x - r.left, top = origin.y - r.top;
  const std::uint32_t paper = shot.At(left + 1, top + 1);
  int inkRuns = 0, inkRight = 0;
  bool inRun = false;
  for (int y = 0; y < client.Height(); ++y) {
    bool ink = false;
    for (int x = 0; x < client.Width(); ++x)
      if (shot.At(left + x, top + y) != paper) {
        ink = true;
        inkRight = std::max(inkRight, x);
      }
    inkRuns += ink && !inRun;
    inRun = ink;
  }
  EXPECT_EQ(inkRuns, 4) << "the title, the recommendation and its two points";
  EXPECT_FALSE(inRun) << "the last line ends above the bottom margin";
  EXPECT_LT(inkRight, client.Width() - 2) << "the widest line ends inside the right margin";
  CloseAndDeleteWindow(advice);
}

}  // namespace
