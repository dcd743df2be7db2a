// The editor's tool bar (buttons, bitmaps, enabling, hints, a click) and its
// modal run over a parent window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/bitmap_resources.h"
#include "platform/controls/message_box.h"
#include "platform/framework/gadget.h"
#include "platform/gdi/gdi.h"
#include "platform/win/message_queue.h"
#include "platform/win/win.h"
#include "resources/ui_editor_ids.h"
#include "ui/dialogs/message_queue.h"
#include "ui/dialogs/o_control_bar.h"
#include "ui/text/o_editor.h"

namespace {

class ToolBar : public ::testing::Test {
 protected:
  void SetUp() override {
    editor = new TOEditor(nullptr, "Editor", "", nullptr, 40, 40);
    ASSERT_TRUE(editor->Create());
    PumpMessages();
  }
  void TearDown() override {
    editor->Destroy();
    delete editor;
  }
  TGadget* Gadget(int id) const { return editor->ToolBar()->GadgetWithId(id); }
  POINT ScreenCentre(int id) const {
    const TRect r = Gadget(id)->GetBounds();
    TPoint p((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    editor->ToolBar()->ClientToScreen(p);
    return p;
  }
  TOEditor* editor = nullptr;
};

TEST_F(ToolBar, HoldsTheButtonsInGroupsWithTheirBitmaps) {
  struct Button {
    int command;
    int gap;  // pixels of the separator after it
  };
  const std::vector<Button> expected = {
      {CM_FILE_NEW, 2},      {CM_FILE_OPEN, 2},  {CM_FILE_SAVE, 10},   {CM_EDIT_CUT, 2},
      {CM_EDIT_COPY, 2},     {CM_EDIT_PASTE, 10}, {CM_EDIT_FIND, 2},   {CM_EDIT_REPLACE, 2},
      {CM_EDIT_FINDNEXT, 10}, {CM_PRINT_FILE, 2}, {CM_EXIT_EDITOR, 10},
  };
  TGadgetWindow& bar = *editor->ToolBar();
  ASSERT_EQ(bar.NumGadgets(), static_cast<int>(2 * expected.size()));
  TGadget* g = bar.FirstGadget();
  for (const Button& b : expected) {
    ASSERT_NE(dynamic_cast<TButtonGadget*>(g), nullptr) << b.command;
    EXPECT_EQ(g->GetId(), b.command);
    const HBITMAP bitmap = LoadBitmap(nullptr, MAKEINTRESOURCE(b.command));
    ASSERT_NE(bitmap, nullptr) << b.command;
    BITMAP info{};
    GetObject(bitmap, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 16);
    EXPECT_EQ(info.bmHeight, 15);
    DeleteObject(bitmap);
    TGadget* separator = bar.NextGadget(*g);
    ASSERT_NE(dynamic_cast<TSeparatorGadget*>(separator), nullptr);
    const TRect before = g->GetBounds();
    TGadget* next = bar.NextGadget(*separator);
    if (next) EXPECT_EQ(next->GetBounds().left - before.right, b.gap) << b.command;
    g = next;
  }
  // The bar lies above the text, the status bar below it.
  EXPECT_LE(bar.GetWindowRect().bottom, editor->EditFile()->GetWindowRect().top);
}

TEST_F(ToolBar, PrintAndSearchWaitForText) {
  const int needText[] = {CM_PRINT_FILE, CM_EDIT_FIND, CM_EDIT_REPLACE, CM_EDIT_FINDNEXT};
  editor->ToolBar()->EnableGadgets();
  for (int id : needText) EXPECT_FALSE(Gadget(id)->GetEnabled()) << id;
  EXPECT_TRUE(Gadget(CM_FILE_NEW)->GetEnabled());
  editor->EditFile()->SetText("a lens");
  editor->ToolBar()->EnableGadgets();
  for (int id : needText) EXPECT_TRUE(Gadget(id)->GetEnabled()) << id;
}

TEST_F(ToolBar, AButtonRestingUnderTheMouseShowsItsHint) {
  editor->EditFile()->SetFocus();
  const struct {
    int command;
    const char* hint;
  } cases[] = {
      {CM_PRINT_FILE, "Prints File"},
      {CM_EXIT_EDITOR, "Quit the application, prompting to save documents"},
      {CM_FILE_OPEN, "Open an existing document"},
  };
  TOControlBar& bar = *editor->ToolBar();
  for (const auto& c : cases) {
    for (int i = 0; i < 8 && !bar.Hint; ++i) bar.HintTick(ScreenCentre(c.command));
    ASSERT_TRUE(bar.Hint) << c.command;
    EXPECT_EQ(bar.HintText, c.hint);
    bar.HintTick(POINT{0, 0});  // the mouse leaves: the hint goes
    EXPECT_FALSE(bar.Hint);
  }
}

TEST_F(ToolBar, TheStatusBarShowsTheHintOfTheHighlightedMenuItem) {
  const std::string caret = editor->GetStatusText();
  const HMENU menu = editor->GetMenu();
  editor->SendMessage(WM_MENUSELECT, MAKEWPARAM(CM_FILE_SAVEAS, 0), reinterpret_cast<LPARAM>(menu));
  EXPECT_EQ(editor->GetStatusText(), "Save this document with a new name");
  editor->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);  // the menu closed
  EXPECT_EQ(editor->GetStatusText(), caret);
}

TEST_F(ToolBar, AClickOnNewEmptiesTheText) {
  editor->EditFile()->SetText("old text");
  editor->EditFile()->ClearModify();
  TGadget& button = *Gadget(CM_FILE_NEW);
  const TRect r = button.GetBounds();
  const TPoint centre((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  editor->ToolBar()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
  editor->ToolBar()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
  PumpMessages();
  EXPECT_EQ(editor->EditFile()->GetTextLen(), 0);
}

TEST(ModalEditor, RunsOverItsDisabledParentUntilItIsClosed) {
  TWindow parent(static_cast<TWindow*>(nullptr), "Owner");
  parent.Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
  parent.Attr.W = 300, parent.Attr.H = 200;
  ASSERT_TRUE(parent.Create());
  auto* editor = new TOEditor(&parent, "Lens file", "line 1\r\nline 2", nullptr);
  ASSERT_TRUE(editor->Create());
  const HWND window = editor->GetHandle();
  bool parentEnabledInLoop = true;
  SetModalLoopObserver([&](HWND loop) {
    if (loop != window) return;
    parentEnabledInLoop = IsWindowEnabled(parent.GetHandle()) != 0;
    PostMessage(window, WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(editor->RunModal(), IDCANCEL);
  SetModalLoopObserver(nullptr);
  EXPECT_EQ(editor->IsModal(), 1);
  EXPECT_FALSE(parentEnabledInLoop);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_TRUE(IsWindowEnabled(parent.GetHandle()));
  delete editor;
  parent.Destroy();
}

}  // namespace
