#pragma once
// An editing view on a document, as the client of a decorated frame that
// records the commands the view hands it, with the frame's tool record and
// message bar: the editor frame as far as the view sees it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/command_ids.h"
#include "editor/tool_record.h"
#include "editor_test_support.h"
#include "platform/display/headless_display.h"
#include "platform/framework/decorated_frame.h"
#include "platform/framework/gadget_window.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/display.h"

class TRecordingBar : public TMessageBar {
 public:
  explicit TRecordingBar(TWindow* parent) : TMessageBar(parent) {}
  void SetText(const char* text) override {
    Text = text ? text : "";
    TMessageBar::SetText(text);
  }
  std::string Text = "(never set)";
};

// Answers the editor's commands by writing their ids down.
class TCommandFrame : public TDecoratedFrame {
 public:
  explicit TCommandFrame(TEditGraph* view) : TDecoratedFrame(nullptr, "Editor", view) {
    Attr.X = 100;
    Attr.Y = 100;
    Attr.W = kViewWidth + 8;
    Attr.H = kViewHeight + 60;
    Bar = new TRecordingBar(this);
    Insert(*Bar, Bottom);
  }
  void Record(WPARAM id) { Commands.push_back(static_cast<int>(id)); }
  int Count(int id) const {
    int n = 0;
    for (int c : Commands) n += c == id;
    return n;
  }
  TRecordingBar* Bar;
  std::vector<int> Commands;

  DECLARE_RESPONSE_TABLE(TCommandFrame);
};

inline DEFINE_RESPONSE_TABLE1(TCommandFrame, TDecoratedFrame)
  EV_COMMAND_AND_ID(CM_REFRESH, Record),
  EV_COMMAND_AND_ID(CM_SELECT, Record),
  EV_COMMAND_AND_ID(CM_SELECT_ZOOM, Record),
  EV_COMMAND_AND_ID(CM_UNDO, Record),
  EV_COMMAND_AND_ID(CM_REDO, Record),
  EV_COMMAND_AND_ID(CM_DELETE, Record),
  EV_COMMAND_AND_ID(CM_CUT, Record),
  EV_COMMAND_AND_ID(CM_COPY, Record),
  EV_COMMAND_AND_ID(CM_PASTE, Record),
  EV_COMMAND_AND_ID(CM_DECENTER, Record),
  EV_COMMAND_AND_ID(CM_TILT, Record),
  EV_COMMAND_AND_ID(CM_TOOLS_PALETTE, Record),
  EV_COMMAND_AND_ID(CM_ZOOM_PALETTE, Record),
  EV_COMMAND_AND_ID(CM_ABERRATIONS, Record),
END_RESPONSE_TABLE;

class EditorFrameHost : public EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    static const bool attached = [] {
      AttachDisplay(std::make_unique<HeadlessDisplay>());
      return true;
    }();
    (void)attached;
    ASSERT_EQ(document.Open(Example("cooke_triplet").c_str()), 1) << messages_;
    view = new TEditGraph(nullptr, 0, 0, kViewWidth, kViewHeight,
                          kGraphToBitmap | kGraphToScreen | kGraphStretch, kBlack, &document);
    view->SetToolRecord(&tools);
    frame = std::make_unique<TCommandFrame>(view);
    ASSERT_TRUE(frame->Create());
    frame->Show(SW_SHOW);
    RunUntilIdle();
    view->Redraw();
    RunUntilIdle();
  }
  void TearDown() override {
    frame.reset();
    TEditGraph::KeyboardDrag = 0;
    TEditGraph::ControlLatch = 0;
    EditViewTest::TearDown();
  }
  const TSystemImage& System() { return document.System(); }
  const TEditorSelection& Selection() { return document.Selection(); }
  const TUndoRing& UndoRing() { return document.UndoRing(); }
  // The drawing window as a pan or zoom leaves it.
  void SetBounds(double xMin, double xMax, double yMin, double yMax) {
    document.ChangeEditingState([&](TSystemImage& s) {
      s.Bounds[0] = xMin;
      s.Bounds[1] = xMax;
      s.Bounds[2] = yMin;
      s.Bounds[3] = yMax;
    });
  }
  void ComputeBounds() {
    document.ChangeEditingState([](TSystemImage& s) { s.ComputeBounds(); });
  }
  // The device point on the axis halfway between two surfaces.
  TPoint Between(int a, int b) {
    const double x = (System().Surface(a)->GetOrigin().x + System().Surface(b)->GetOrigin().x) / 2.0;
    return view->WorldToDevice(x, 0.0);
  }
  void SaveFrame(const std::string& name) const {
    RunUntilIdle();
    std::string error;
    EXPECT_TRUE(SaveWindowPng(frame->GetHandle(), name + ".png", &error)) << error;
  }
  // The view's handlers, as the mouse reaches them (bitmap pixels).
  void Move(TPoint p, UINT keys = 0) { view->EvMouseMove(keys, p); }
  void Press(TPoint p, UINT keys = MK_LBUTTON) { view->EvLButtonDown(keys, p); }
  void Release(TPoint p) { view->EvLButtonUp(0, p); }
  void DragWith(TPoint from, TPoint to) {
    Press(from);
    Move(TPoint((from.x + to.x) / 2, (from.y + to.y) / 2), MK_LBUTTON);
    Move(to, MK_LBUTTON);
    Release(to);
  }
  // World x of a device column, y of a device row, through the mapping's formula.
  double WorldX(int px) const {
    const ViewportMapping& m = view->Mapping();
    return (px - m.Left()) / m.ScaleX() + m.Xmin();
  }
  double WorldY(int py) const {
    const ViewportMapping& m = view->Mapping();
    return m.Ymax() - (py - m.Top()) / m.ScaleY();
  }

  TSystemDocument document;
  TToolRecord tools;
  TEditGraph* view = nullptr;  // owned by the frame
  std::unique_ptr<TCommandFrame> frame;
};
