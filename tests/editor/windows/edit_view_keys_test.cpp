// The editing view's keyboard and context menu: the pointer keys and their
// clamping, Tab through the elements, Shift as the left button, the editing
// keys that reach the frame, and the menu's items and their grey states.
#include "editor/editor_clipboard.h"
#include "editor/system_document.h"
#include "editor_frame_host.h"
#include "optics/image/system_image.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/user_actions.h"
#include "platform/win/cursor.h"
#include "platform/win/input_events.h"
#include "tests/support/menu_watch.h"
#include "tests/support/tolerances.h"

namespace {

class EditViewKeys : public EditorFrameHost {
 protected:
  void SetUp() override {
    EditorFrameHost::SetUp();
    view->SetFocus();
    RunUntilIdle();
  }
  // The pointer at a client point of the view; the view hears the move.
  void PointerAt(TPoint client) {
    view->ClientToScreen(client);
    SetCursorPos(client.x, client.y);
    RunUntilIdle();
  }
  TPoint Pointer() const {
    POINT p;
    GetCursorPos(&p);
    return TPoint(p);
  }
  void Key(int key, unsigned modifiers = kNoModifiers) {
    PressKey(key, modifiers);
    RunUntilIdle();
  }
  std::vector<std::string> ContextMenu() {
    MenuWatch watch(view->GetHandle());
    std::vector<std::string> items;
    WhenDialogOpens("", [&](HWND) {
      items = MenuTexts(watch.menu);
      checked = GetMenuState(watch.menu, CM_SELECT, MF_BYCOMMAND) & MF_CHECKED;
      PressKey(VK_ESCAPE);
    });
    TPoint p(100, 100);
    view->EvRButtonDown(0, p);
    RunUntilIdle();
    return items;
  }
  UINT checked = 0;
};

TEST_F(EditViewKeys, PointerKeysStepOneOrWithControlFivePixels) {
  struct Case {
    int key;
    unsigned modifiers;
    int dx, dy;
  };
  for (const Case c : {Case{VK_RIGHT, kNoModifiers, 1, 0}, Case{VK_LEFT, kNoModifiers, -1, 0},
                       Case{VK_DOWN, kNoModifiers, 0, 1}, Case{VK_UP, kNoModifiers, 0, -1},
                       Case{VK_PRIOR, kNoModifiers, 1, -1}, Case{VK_NEXT, kNoModifiers, 1, 1},
                       Case{VK_END, kNoModifiers, -1, 1}, Case{VK_HOME, kNoModifiers, -1, -1},
                       Case{VK_RIGHT, kCtrl, 5, 0}, Case{VK_HOME, kCtrl, -5, -5}}) {
    SCOPED_TRACE(c.key);
    PointerAt(TPoint(300, 40));
    const TPoint before = Pointer();
    Key(c.key, c.modifiers);
    EXPECT_EQ(Pointer(), TPoint(before.x + c.dx, before.y + c.dy));
    EXPECT_EQ(TEditGraph::ControlLatch, 0) << "the latch ends with Control's release";
  }
}

TEST_F(EditViewKeys, ThePointerNeverLeavesTheView) {
  const TRect window = view->GetWindowRect();
  PointerAt(TPoint(1, 1));
  for (int i = 0; i < 3; ++i) Key(VK_HOME, kCtrl);
  EXPECT_EQ(Pointer(), window.TopLeft());
  PointerAt(TPoint(window.Width() - 2, window.Height() - 2));
  for (int i = 0; i < 3; ++i) Key(VK_NEXT, kCtrl);
  EXPECT_EQ(Pointer(), TPoint(window.right, window.bottom));
}

TEST_F(EditViewKeys, TabGoesThroughTheElementsAndWrapsToTheFirst) {
  PointerAt(TPoint(kViewWidth - 20, 15));
  ASSERT_EQ(Selection().HitElement, -1);
  const int n = System().ElementCount();
  for (int i = 0; i <= n; ++i) {
    Key(VK_TAB);
    EXPECT_EQ(Selection().HitElement, i % n) << "press " << i;
  }
}

TEST_F(EditViewKeys, TheEditingKeysReachTheFrame) {
  struct Case {
    int key;
    unsigned modifiers;
    int command;  // 0: none
  };
  for (const Case c : {Case{VK_DELETE, kNoModifiers, CM_DELETE}, Case{VK_DELETE, kShift, CM_CUT},
                       Case{VK_INSERT, kCtrl, CM_COPY}, Case{VK_INSERT, kShift, CM_PASTE},
                       Case{'Z', kCtrl, CM_UNDO}, Case{'Y', kCtrl, CM_REDO},
                       Case{'R', kCtrl, CM_REFRESH}, Case{'Z', kNoModifiers, 0}}) {
    SCOPED_TRACE(c.key);
    frame->Commands.clear();
    PointerAt(TPoint(kViewWidth - 20, 15));
    Key(c.key, c.modifiers);
    if (c.command)
      EXPECT_EQ(frame->Count(c.command), 1);
    else
      EXPECT_TRUE(frame->Commands.empty());
    view->EnableFrame(0);
  }
}

TEST_F(EditViewKeys, ShiftDragsTheElementUnderThePointerWithTheKeys) {
  const TPoint lens = Between(1, 2);
  PointerAt(lens);
  ASSERT_EQ(Selection().HitElement, 1);
  const double x1 = System().Surface(1)->GetOrigin().x;
  const int counter = UndoRing().UndoCounter;
  InjectKey(VK_SHIFT, true);  // held down
  RunUntilIdle();
  EXPECT_EQ(TEditGraph::KeyboardDrag, 1);
  EXPECT_TRUE(view->IsFrameEnabled());
  for (int i = 0; i < 4; ++i) {
    InjectKey(VK_LEFT, true);
    InjectKey(VK_LEFT, false);
    RunUntilIdle();
  }
  InjectKey(VK_SHIFT, false);
  RunUntilIdle();
  EXPECT_EQ(TEditGraph::KeyboardDrag, 0);
  EXPECT_NEAR(System().Surface(1)->GetOrigin().x, x1 - 4 / view->Mapping().ScaleX(), kManySteps);
  EXPECT_EQ(UndoRing().UndoCounter, counter + 1);
  SaveFrame("edit_view_shift_drag");
}

TEST_F(EditViewKeys, TheContextMenuNamesTheStepsAndGreysWhatCannotBeDone) {
  // The editor's clipboard is the program's: an earlier test may have left one.
  ClearEditorClipboard();
  const std::vector<std::string> fresh = {
      "Refresh (ctrl-R)", "-", "Can't Undo (grey)", "Can't Redo (grey)", "-", "Select",
      "Properties of selected elements (grey)", "-", "Delete (Delete) (grey)",
      "Cut (shift-Delete) (grey)", "Copy (ctrl-Insert) (grey)", "-",
      "Paste (shift-Insert) (grey)", "-", "Component library", "-", "Background color",
      "Duplicate"};
  EXPECT_EQ(ContextMenu(), fresh);
  // A move of the front lens: one step to undo, and its frame is up.
  const TPoint from = Between(1, 2);
  Move(from);
  DragWith(from, TPoint(from.x - 10, from.y));
  std::vector<std::string> moved = ContextMenu();
  ASSERT_EQ(moved.size(), fresh.size());
  EXPECT_EQ(moved[2], "Undo Move select element (ctrl-Z)");
  EXPECT_EQ(moved[3], "Can't Redo (grey)");
  EXPECT_EQ(moved[6], "Properties of selected elements");
  EXPECT_EQ(moved[8], "Delete (Delete)");
  EXPECT_EQ(moved[12], "Paste (shift-Insert) (grey)") << "the editor's clipboard is empty";
  NewEditorClipboard();
  EXPECT_EQ(ContextMenu()[12], "Paste (shift-Insert)");
  ClearEditorClipboard();
  ASSERT_TRUE(document.Undo());
  moved = ContextMenu();
  EXPECT_EQ(moved[2], "Can't Undo (grey)") << "one step left";
  EXPECT_EQ(moved[3], "Redo Move select element (ctrl-Y)");
  EXPECT_EQ(checked, 0u);
}

}  // namespace
