// The in-cell editor as the user drives it: keys, characters, mouse, focus,
// read-only cells and validation.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/controls/menu.h"
#include "platform/framework/command_enabler.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/message_beep.h"
#include "tests/ui/tables/table_host.h"
#include "ui/tables/table_header.h"

namespace {

constexpr int kColumns = 4;
constexpr int kRows = 5;
constexpr int kWhole = -1;

// Texts of three characters that name their cell: "a01" is column 0, row 1.
std::string Named(int c, int r) { return std::string(1, static_cast<char>('a' + c)) + "0" + std::to_string(r); }

// Refuses a cell text of "bad" and counts the reports.
class NoBadText : public TValidator {
 public:
  explicit NoBadText(int* errors) : errors_(errors) {}
  bool IsValid(const char* text) override { return std::string(text) != "bad"; }
  bool IsValidInput(const char*) override { return true; }
  void Error(TWindow*) override { ++*errors_; }

 private:
  int* errors_;
};

class CellEditing : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_unique<TableHost>();
    ASSERT_TRUE(host->Create());
    table = new RecordingTable(host.get(), kColumns, kRows, NewCellFont());
    table->Attr.X = 4, table->Attr.Y = 4, table->Attr.W = 300, table->Attr.H = 200;
    ASSERT_TRUE(table->Create());
    table->SetHeaderHeight(20);
    table->SetRowTitleWidth(30);
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) body().Cells->GetCell(c, r).text = Named(c, r);
    table->Refresh();
    RunUntilIdle();
  }
  void TearDown() override {
    ClearDialogScripts();
    host->Destroy();
  }
  TWinTableEdit& body() { return *table->Body(); }
  HWND editor() { return body().Editor->GetHandle(); }
  // The editor on the cell with the caret at a place and the focus.
  void StartAt(int c, int r, UINT caret) {
    body().SetActiveCell(c, r);
    SetFocus(editor());
    body().Editor->SetSelection(caret, caret);
  }
  void Press(int key, unsigned modifiers = kNoModifiers) {
    PressKey(key, modifiers);
    RunUntilIdle();
  }
  void TypeText(const std::string& text) {
    Type(editor(), text);
    RunUntilIdle();
  }
  TPoint Active() { return TPoint(body().ActiveColumn, body().ActiveRow); }

  std::unique_ptr<TableHost> host;
  RecordingTable* table = nullptr;
};

TEST_F(CellEditing, NavigationKeysMoveTheEditorAndAreReported) {
  const struct {
    const char* what;
    TPoint start;
    UINT caret;
    int key;
    unsigned modifiers;
    TPoint end;
    int endCaret;  // kWhole: the cell arrived at has its whole text selected
  } cases[] = {
      {"Ctrl+End: the last cell", {1, 1}, 0, VK_END, kCtrl, {3, 4}, kWhole},
      {"Ctrl+Home: the first cell", {2, 3}, 1, VK_HOME, kCtrl, {0, 0}, kWhole},
      {"Down on the last row stays", {1, 4}, 1, VK_DOWN, kNoModifiers, {1, 4}, 1},
      {"Up: the cell above, selected", {1, 3}, 2, VK_UP, kNoModifiers, {1, 2}, kWhole},
      {"Ctrl+Up: row 0", {1, 3}, 0, VK_UP, kCtrl, {1, 0}, kWhole},
      {"Ctrl+Down: the last row", {1, 1}, 0, VK_DOWN, kCtrl, {1, 4}, kWhole},
      {"Ctrl+Right: the last column", {1, 2}, 1, VK_RIGHT, kCtrl, {3, 2}, kWhole},
      {"Ctrl+Left: column 0", {2, 2}, 1, VK_LEFT, kCtrl, {0, 2}, kWhole},
      {"Right at the end: the next cell", {1, 1}, 3, VK_RIGHT, kNoModifiers, {2, 1}, kWhole},
      {"Right at the end of the last column: its start", {3, 1}, 3, VK_RIGHT, kNoModifiers, {3, 1}, 0},
      {"Right inside the text moves the caret", {1, 1}, 1, VK_RIGHT, kNoModifiers, {1, 1}, 2},
      {"Left at the start: the previous cell", {2, 1}, 0, VK_LEFT, kNoModifiers, {1, 1}, kWhole},
      {"Left at the start of column 0: its end", {0, 1}, 0, VK_LEFT, kNoModifiers, {0, 1}, 3},
      {"Tab: the next column", {1, 2}, 1, VK_TAB, kNoModifiers, {2, 2}, kWhole},
      {"Tab in the last column stays", {3, 2}, 0, VK_TAB, kNoModifiers, {3, 2}, 0},
      {"Shift+Tab in column 0 stays", {0, 2}, 0, VK_TAB, kShift, {0, 2}, 0},
      {"Page Down is only reported", {1, 1}, 0, VK_NEXT, kNoModifiers, {1, 1}, 0},
  };
  for (const auto& c : cases) {
    StartAt(c.start.x, c.start.y, c.caret);
    table->keys.clear();
    Press(c.key, c.modifiers);
    EXPECT_EQ(Active(), c.end) << c.what;
    UINT start = 0, end = 0;
    body().Editor->GetSelection(start, end);
    if (c.endCaret == kWhole) {
      EXPECT_EQ(start, 0u) << c.what;
      EXPECT_EQ(end, 3u) << c.what;
    } else {
      EXPECT_EQ(start, static_cast<UINT>(c.endCaret)) << c.what;
      EXPECT_EQ(end, static_cast<UINT>(c.endCaret)) << c.what;
    }
    EXPECT_EQ(EditorText(body()), Named(c.end.x, c.end.y)) << c.what;
    ASSERT_EQ(table->keys.size(), 1u) << c.what;
    EXPECT_EQ(table->keys[0].key, static_cast<UINT>(c.key)) << c.what;
    EXPECT_EQ(table->keys[0].cell, c.end) << c.what;
  }
}

// As every table editor: a cell arrived at is selected, and typing replaces
// its text; F2 or a click into the text edits inside it; Left and Right on a
// selected cell move to the next one.
TEST_F(CellEditing, TypingReplacesASelectedCellAndEditsInsideAfterF2OrAClick) {
  const struct {
    const char* what;
    int key;  // after the cell is clicked: 0, VK_F2 or a click into the text
    const char* typed;
    const char* text;
  } cases[] = {
      {"typing replaces", 0, "23", "23"},
      {"F2 edits at the end", VK_F2, "9", "c019"},
      {"a click puts the caret into the text", 1, "9", nullptr},
  };
  int row = 0;
  for (const auto& c : cases) {
    // Each case clicks another row: two clicks in one place are a double click.
    const TPoint o = body().CellOrigin(2, row);
    Click(body().GetHandle(), POINT{o.x + 10, o.y + 5});
    RunUntilIdle();
    ASSERT_EQ(Active(), TPoint(2, row)) << c.what;
    if (c.key == VK_F2) Press(VK_F2);
    if (c.key == 1) {
      Click(editor(), POINT{2, 5});
      RunUntilIdle();
    }
    TypeText(c.typed);
    const std::string text = EditorText(body());
    if (c.text) {
      EXPECT_EQ(text, c.text) << c.what;
    } else {
      EXPECT_EQ(text.size(), 4u) << c.what << ": " << text;
      EXPECT_NE(text.find(Named(2, row)), std::string::npos) << c.what << ": " << text;
    }
    Press(VK_DOWN);
    EXPECT_EQ(body().Cells->GetCell(2, row).text, text) << c.what;
    ++row;
  }
  // Right on the selected cell moves on; the cell arrived at is selected too.
  StartAt(1, 1, 1);
  Press(VK_DOWN);
  EXPECT_EQ(Active(), TPoint(1, 2));
  Press(VK_RIGHT);
  EXPECT_EQ(Active(), TPoint(2, 2));
  TypeText("7");
  EXPECT_EQ(EditorText(body()), "7");
}

TEST_F(CellEditing, TypedTextIsCommittedWhenTheEditorLeavesTheCell) {
  StartAt(1, 4, 3);
  TypeText("9");
  EXPECT_GT(table->modified, 0);
  EXPECT_EQ(body().Cells->GetCell(1, 4).text, Named(1, 4)) << "the cell changes only on leaving";
  Press(VK_DOWN);  // the last row: the editor stays but commits
  EXPECT_EQ(body().Cells->GetCell(1, 4).text, "b049");
  EXPECT_TRUE(body().Cells->TestFlags(1, 4, kCellChanged));
  EXPECT_EQ(body().Edited, 1);

  StartAt(2, 2, 0);
  TypeText("x");
  SetFocus(host->GetHandle());  // losing the focus commits too
  RunUntilIdle();
  EXPECT_EQ(body().Cells->GetCell(2, 2).text, "xc02");
}

TEST_F(CellEditing, EnterIsReportedAndNeverBecomesText) {
  StartAt(1, 1, 3);
  TypeText("5");
  table->keys.clear();
  Press(VK_RETURN);
  EXPECT_EQ(EditorText(body()), "b015");
  ASSERT_EQ(table->keys.size(), 1u);
  EXPECT_EQ(table->keys[0].key, static_cast<UINT>(VK_RETURN));
}

TEST_F(CellEditing, ReadOnlyCellsBeepAndKeepTheirTextWithoutACaret) {
  body().SetRowReadOnly(2, true);
  StartAt(1, 2, 0);
  EXPECT_EQ(body().Editor->ReadOnly, 1);
  EXPECT_EQ(body().Editor->CaretHidden, 1);
  const int beeps = MessageBeepCount();
  TypeText("77");
  Press(VK_DELETE);
  body().Editor->CmEditClear();
  EXPECT_EQ(MessageBeepCount(), beeps + 4);
  EXPECT_EQ(EditorText(body()), Named(1, 2));
  Press(VK_DOWN);
  EXPECT_EQ(body().Cells->GetCell(1, 2).text, Named(1, 2));
  EXPECT_FALSE(body().Cells->TestFlags(1, 2, kCellChanged));
  EXPECT_EQ(body().Editor->ReadOnly, 0) << "the flag follows the active cell";
}

TEST_F(CellEditing, ARefusedTextKeepsTheEditorOnItsCell) {
  int errors = 0;
  StartAt(1, 1, 0);
  body().Editor->SetValidator(new NoBadText(&errors));
  body().Editor->SetSelection(0, 3);
  TypeText("bad");
  table->keys.clear();
  Press(VK_DOWN);
  EXPECT_EQ(Active(), TPoint(1, 1));
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(EditorText(body()), "bad");
  EXPECT_EQ(body().Cells->GetCell(1, 1).text, Named(1, 1));
  ASSERT_EQ(table->keys.size(), 1u) << "the key is still reported";
  EXPECT_EQ(table->keys[0].cell, TPoint(1, 1));
}

TEST_F(CellEditing, AnotherAlignmentMakesANewEditorWithTheSameId) {
  body().Alignments[0] = DT_LEFT;
  StartAt(1, 1, 0);
  const HWND centred = editor();
  const int id = GetDlgCtrlID(centred);
  body().SetActiveCell(2, 1);
  EXPECT_EQ(editor(), centred) << "between centred columns the editor only moves";
  body().SetActiveCell(0, 1);
  EXPECT_NE(editor(), centred);
  EXPECT_EQ(GetDlgCtrlID(editor()), id);
  EXPECT_EQ(EditorText(body()), Named(0, 1));
  EXPECT_EQ(GetFocus(), editor());
}

TEST_F(CellEditing, ActivationIsReportedOnlyWhenTheCellChanges) {
  table->activated.clear();
  body().SetActiveCell(2, 3);
  body().SetActiveCell(2, 3);
  ASSERT_EQ(table->activated.size(), 1u);
  EXPECT_EQ(table->activated[0], TPoint(2, 3));
}

TEST_F(CellEditing, RefreshingTheActiveCellKeepsAnUncommittedChange) {
  StartAt(1, 1, 3);
  TypeText("7");
  table->RefreshCell(1, 1);
  EXPECT_EQ(EditorText(body()), "b017");
  EXPECT_EQ(body().Cells->GetCell(1, 1).text, Named(1, 1));
  body().Cells->GetCell(2, 2).text = "new";
  StartAt(2, 2, 0);
  EXPECT_EQ(EditorText(body()), "new");
  body().Cells->GetCell(2, 2).text = "newer";
  table->RefreshCell(2, 2);
  EXPECT_EQ(EditorText(body()), "newer") << "an unchanged editor is reloaded";
}

TEST_F(CellEditing, AClickMovesTheEditorAndIsReported) {
  const TPoint o = body().CellOrigin(2, 3);
  Click(body().GetHandle(), POINT{o.x + 10, o.y + 5});
  RunUntilIdle();
  EXPECT_EQ(Active(), TPoint(2, 3));
  EXPECT_EQ(GetFocus(), editor());
  ASSERT_FALSE(table->clicks.empty());
  EXPECT_EQ(table->clicks.back(), TPoint(2, 3));
}

TEST_F(CellEditing, ClicksOnTheEditorAreReportedForTheActiveCell) {
  StartAt(2, 1, 0);
  table->clicks.clear();
  Click(editor(), POINT{5, 5});
  RunUntilIdle();
  ASSERT_EQ(table->clicks.size(), 1u);
  EXPECT_EQ(table->clicks[0], TPoint(2, 1));
  DoubleClick(editor(), POINT{5, 5});
  RunUntilIdle();
  ASSERT_FALSE(table->doubleClicks.empty());
  EXPECT_EQ(table->doubleClicks.back(), TPoint(2, 1));
}

TEST_F(CellEditing, TheEditMenuWorksOnTheActiveCellsText) {
  StartAt(1, 1, 0);
  const struct {
    int key;  // the item's mnemonic
    std::string text;
    UINT selectionEnd;
  } cases[] = {
      {'A', "b01", 3},  // Select All
      {'T', "", 0},     // Cut
      {'U', "b01", 3},  // Undo
  };
  for (const auto& c : cases) {
    WhenDialogOpens("", [&](HWND) { PressKey(c.key); });
    table->CellRButtonDown(TPoint(1, 1));
    RunUntilIdle();
    EXPECT_EQ(EditorText(body()), c.text) << static_cast<char>(c.key);
    UINT start = 0, end = 0;
    body().Editor->GetSelection(start, end);
    EXPECT_EQ(end, c.selectionEnd) << static_cast<char>(c.key);
  }
  EXPECT_GT(table->modified, 0) << "the cut was reported";
}

TEST_F(CellEditing, SelectAllIsOfferedOnlyWhileThereIsMoreToSelect) {
  const struct {
    const char* text;
    UINT start, end;
    bool enabled;
  } cases[] = {
      {"b01", 0, 0, true},
      {"b01", 1, 3, true},
      {"b01", 0, 3, false},
      {"", 0, 0, false},
  };
  StartAt(1, 1, 0);
  for (const auto& c : cases) {
    body().Editor->SetWindowText(c.text);
    body().Editor->SetSelection(c.start, c.end);
    TCommandEnabler ce(CM_EDITSELECTALL);
    body().Editor->EvCommandEnable(ce);
    EXPECT_TRUE(ce.GetHandled()) << c.text;
    EXPECT_EQ(ce.IsEnabled(), c.enabled) << c.text << " " << c.start << "-" << c.end;
  }
}

TEST_F(CellEditing, TypingIntoAPartlyHiddenCellScrollsItIntoView) {
  auto* tall = new RecordingTable(host.get(), 2, 30, NewCellFont());
  tall->Attr.X = 320, tall->Attr.Y = 0, tall->Attr.W = 150, tall->Attr.H = 150;
  ASSERT_TRUE(tall->Create());
  TWinTableEdit& grid = *tall->Body();
  tall->Refresh();
  grid.SetActiveCell(0, 2);
  grid.Scroller->ScrollTo(0, 75);  // row 2 (60 to 90) is half above the top
  ASSERT_FALSE(grid.IsCellVisible(0, 2));
  EXPECT_EQ(tall->RowHeader()->ScrollOffset, -75) << "the row titles follow the cells";
  SetFocus(grid.Editor->GetHandle());
  Type(grid.Editor->GetHandle(), "1");
  RunUntilIdle();
  EXPECT_TRUE(grid.IsCellVisible(0, 2));
  EXPECT_EQ(grid.ScrollPosition().y, 60);
  EXPECT_EQ(tall->ColumnHeader()->ScrollOffset, 0) << "a vertical scroll leaves the column titles";
}

TEST_F(CellEditing, ARightClickShowsTheEditMenuAtTheCellCentre) {
  body().SetColumnWidths(100);
  table->Refresh();
  body().SetActiveCell(1, 1);
  MenuWatch watch(editor());  // the plain table's menu belongs to the editor
  body().Scroller->ScrollTo(20, 0);  // the cell is partly out of view
  RECT popup{};
  std::vector<std::string> items;
  WhenDialogOpens("", [&](HWND menuWindow) {
    GetWindowRect(menuWindow, &popup);
    items = MenuTexts(watch.menu);
    PressKey(VK_ESCAPE);
  });
  table->CellRButtonDown(TPoint(1, 1));
  const std::vector<std::string> expected = {"&Undo", "-", "Cu&t", "&Copy", "&Paste", "&Delete", "-", "Select &All"};
  EXPECT_EQ(items, expected);
  POINT centre{100 + 50 - 20, 30 + 15};
  ClientToScreen(body().GetHandle(), &centre);
  EXPECT_EQ(popup.left, centre.x);
  EXPECT_EQ(popup.top, centre.y);
}

TEST_F(CellEditing, GalleryGridWithAnOpenEditor) {
  table->Show(SW_HIDE);
  auto* grid = new RecordingTable(host.get(), 6, 12, NewCellFont());
  grid->Attr.X = 20, grid->Attr.Y = 20, grid->Attr.W = 330, grid->Attr.H = 240;
  ASSERT_TRUE(grid->Create());
  TWinTableEdit& cells = *grid->Body();
  cells.SetColors(RGB(0, 0, 0), RGB(255, 255, 255));
  cells.SetColumnWidths(64);
  cells.Alignments[0] = DT_LEFT;
  cells.Alignments[5] = DT_RIGHT;
  grid->SetHeaderHeight(21);
  grid->SetRowTitleWidth(32);
  grid->SetCornerTitle("#");
  const char* titles[] = {"Glass", "Radius", "Thick", "Y size", "Conic", "Index"};
  for (int c = 0; c < 6; ++c) grid->ColumnHeader()->Titles->GetItem(c).text = titles[c];
  for (int r = 0; r < 12; ++r) {
    grid->RowHeader()->Titles->GetItem(r).text = std::to_string(r + 1);
    cells.Cells->GetCell(0, r).text = r % 2 ? "BK7" : "F2";
    cells.Cells->GetCell(1, r).text = std::to_string(25 + 3 * r) + ".5";
    cells.Cells->GetCell(2, r).text = std::to_string(r + 2);
    cells.Cells->GetCell(5, r).text = "1.5168";
  }
  cells.SetRowSelected(4, true);
  cells.SetColumnReadOnly(5, true);
  grid->Refresh();
  cells.SetActiveCell(1, 3);
  SetFocus(cells.Editor->GetHandle());
  cells.Editor->SetSelection(0, 100);
  Type(cells.Editor->GetHandle(), "-41.25");
  RunUntilIdle();
  EXPECT_EQ(cells.Editor->GetText(), "-41.25");
  std::string error;
  EXPECT_TRUE(SaveWindowPng(host->GetHandle(), "gallery_grid_editing.png", &error)) << error;
}

}  // namespace
