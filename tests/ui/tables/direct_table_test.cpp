// Tables bound to program arrays: the two transfers, the layout from the
// formats, and the row commands of the context menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/controls/edit.h"
#include "platform/controls/menu.h"
#include "platform/controls/message_box.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/message_beep.h"
#include "tests/ui/tables/table_host.h"
#include "ui/tables/cell_values.h"
#include "ui/tables/direct_table.h"
#include "ui/tables/table_header.h"

namespace {

class LightSourceTable : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_unique<TableHost>();
    ASSERT_TRUE(host->Create());
    for (int i = 0; i < kRows; ++i) {
      numbers[i] = i + 1;
      z[i] = 10.0 * i;
      bright[i] = i % 2 ? 0.0 : 1.5;
    }
    table = new TWinDirectTable(host.get(), 3, kRows, kPerColumnTable, NewCellFont());
    table->Attr.X = 4, table->Attr.Y = 4, table->Attr.W = 400, table->Attr.H = 250;
    ASSERT_TRUE(table->Create());
    table->Body()->SetColors(RGB(0, 0, 0), RGB(255, 255, 255));
    table->SetHighlightColors(RGB(0, 0, 0), RGB(255, 255, 0));
    table->AddColumn(kTitleRecord, "N", numbers, kRows, kElementInt, "%4d", 0);
    table->AddColumn(0, " Z ", z, kRows, kElementDouble, "%8g", 0);
    table->AddColumn(1, " Bright ", bright, kRows, kElementDouble, "%8g", 0);
    table->AddColumn(2, " Name ", names, kRows, kElementString, "%-10s", 0);
    table->SetShowZeros(0);
    table->LayoutTable(0, 0);
    table->TransferToTable();
    RunUntilIdle();
  }
  void TearDown() override {
    ClearDialogScripts();
    host->Destroy();
  }
  std::string Cell(int c, int r) { return table->Body()->Cells->GetCell(c, r).text; }
  HWND Editor() { return table->Body()->Editor->GetHandle(); }
  void Key(int vk) { SendMessage(Editor(), WM_KEYDOWN, static_cast<WPARAM>(vk), 0); }
  void Type(const char* text) {
    for (const char* p = text; *p; ++p) SendMessage(Editor(), WM_CHAR, static_cast<WPARAM>(*p), 0);
  }

  static constexpr int kRows = 6;
  int numbers[kRows];
  double z[kRows];
  double bright[kRows];
  STRING names[kRows];
  std::unique_ptr<TableHost> host;
  TWinDirectTable* table = nullptr;
};

TEST_F(LightSourceTable, ValuesBecomeStrippedCellTextsAndTitles) {
  EXPECT_EQ(Cell(0, 2), "20");
  EXPECT_EQ(Cell(1, 0), "1.5");
  EXPECT_EQ(Cell(1, 1), "");  // zeros not shown
  EXPECT_EQ(table->RowHeader()->Titles->GetItem(3).text, "4");
  EXPECT_EQ(table->ColumnHeader()->Titles->GetItem(1).text, " Bright ");
  EXPECT_GT(table->HeaderHeight(), 0);
  // "%4d" at the width of the 8-point title font: 11 pixels high, 0.64 of it wide.
  EXPECT_EQ(table->RowTitleWidth(), 4 * 7);
}

TEST_F(LightSourceTable, EditedCellsAreCommittedOnMoveAndReadBack) {
  table->Body()->SetActiveCell(0, 1);
  SetFocus(Editor());
  SendMessage(Editor(), EM_SETSEL, 0, -1);
  Type("12.5abc");
  Key(VK_DOWN);
  EXPECT_EQ(Cell(0, 1), "12.5abc");
  EXPECT_EQ(table->Body()->ActiveRow, 2);
  EXPECT_TRUE(table->Body()->Cells->TestFlags(0, 1, kCellChanged));
  EXPECT_EQ(table->Body()->Edited, 1);
  z[1] = -1.0;  // the arrays change only in the transfer
  EXPECT_EQ(z[1], -1.0);
  table->TransferFromTable();
  EXPECT_DOUBLE_EQ(z[1], 12.5);
  EXPECT_EQ(numbers[1], 2);  // titles are never read back
}

TEST_F(LightSourceTable, NavigationKeysMoveTheActiveCellInsideTheGrid) {
  TWinTableEdit& body = *table->Body();
  body.SetActiveCell(1, 1);
  SetFocus(Editor());
  const struct {
    int key;
    int column, row;
  } cases[] = {
      {VK_TAB, 2, 1}, {VK_TAB, 2, 1},  // no wrap at the last column
      {VK_UP, 2, 0},  {VK_UP, 2, 0},   // the first row stays
      {VK_DOWN, 2, 1},
  };
  for (const auto& c : cases) {
    Key(c.key);
    EXPECT_EQ(body.ActiveColumn, c.column) << c.key;
    EXPECT_EQ(body.ActiveRow, c.row) << c.key;
  }
  body.SetActiveCell(32767, 32767);  // clamped: the last cell
  EXPECT_EQ(body.ActiveColumn, 2);
  EXPECT_EQ(body.ActiveRow, kRows - 1);
  body.SetActiveCell(-4, 0);
  EXPECT_EQ(body.ActiveColumn, 0);
}

TEST_F(LightSourceTable, ReadOnlyCellsRefuseTyping) {
  TWinTableEdit& body = *table->Body();
  body.SetRowReadOnly(3, true);
  body.SetActiveCell(0, 3);
  SetFocus(Editor());
  Type("99");
  Key(VK_DOWN);
  EXPECT_EQ(Cell(0, 3), "30");
  EXPECT_FALSE(body.Cells->TestFlags(0, 3, kCellChanged));
}

TEST_F(LightSourceTable, RowCommandsWorkWithinTheCapacity) {
  TWinTableEdit& body = *table->Body();
  body.SetActiveCell(0, 1);
  table->CmInsert();  // used rows already at the arrays' 6 elements
  EXPECT_EQ(body.Rows(), kRows);
  table->CmCut();
  EXPECT_EQ(body.Rows(), kRows - 1);
  EXPECT_EQ(Cell(0, 1), "20");  // the rows below moved up
  EXPECT_FALSE(table->ClipboardEmpty());
  body.SetActiveCell(0, 3);
  table->CmPaste();
  EXPECT_EQ(Cell(0, 3), "10");
  EXPECT_EQ(Cell(1, 3), "");
  table->CmAdd();
  EXPECT_EQ(body.Rows(), kRows);
  table->TransferFromTable();
  EXPECT_DOUBLE_EQ(z[0], 0.0);
  EXPECT_DOUBLE_EQ(z[1], 20.0);
  EXPECT_DOUBLE_EQ(z[5], 0.0);  // the added row reads back as zero
}

TEST_F(LightSourceTable, MarkedRowsTakeTheHighlightColours) {
  table->MarkRow(2);
  COLORREF text = 1, background = 2;
  table->GetCellColors(0, 2, "", text, background);
  EXPECT_EQ(background, RGB(255, 255, 0));
  text = 1, background = 2;
  table->GetCellColors(0, 3, "", text, background);
  EXPECT_EQ(background, 2u);
  table->MarkRow(-1);
  EXPECT_EQ(table->IsRowMarked(2), 0);
}

TEST_F(LightSourceTable, SwitchedOffCellsAreNeitherFilledNorRead) {
  table->SetCellTransfer(z, 2, 0);
  table->Body()->Cells->GetCell(0, 2).text = "777";
  table->TransferFromTable();
  EXPECT_DOUBLE_EQ(z[2], 20.0);
}

TEST_F(LightSourceTable, InsertAndAddBeepAtTheArraysCapacity) {
  TWinTableEdit& body = *table->Body();
  body.SetActiveCell(0, 2);
  table->MarkRow(4);
  const int beeps = MessageBeepCount();
  table->CmInsert();
  table->CmAdd();
  EXPECT_EQ(MessageBeepCount(), beeps + 2);
  EXPECT_EQ(body.Rows(), kRows);
  table->CmDelete();
  EXPECT_EQ(table->UsedRows(), kRows - 1);
  EXPECT_EQ(table->IsRowMarked(3), 1) << "the marks below move up";
  table->CmInsert();
  EXPECT_EQ(table->UsedRows(), kRows);
  EXPECT_EQ(table->IsRowMarked(4), 1) << "and down again";
  EXPECT_EQ(Cell(0, 2), "");
  EXPECT_EQ(MessageBeepCount(), beeps + 2);
  table->TransferFromTable();
  EXPECT_DOUBLE_EQ(z[2], 0.0) << "an inserted row reads back as zero";
  EXPECT_DOUBLE_EQ(z[3], 30.0);
}

TEST_F(LightSourceTable, PasteIsGreyUntilARowWasCopied) {
  MenuWatch watch(table->GetHandle());
  std::vector<std::string> items;
  WhenDialogOpens("", [&](HWND) {
    items = MenuTexts(watch.menu);
    PressKey(VK_ESCAPE);
  }, 2);
  table->Body()->SetActiveCell(1, 1);
  table->CellRButtonDown(TPoint(1, 1));
  const std::vector<std::string> before = {"&Insert", "&Add", "-", "Cu&t", "&Copy", "&Paste (grey)", "-", "&Delete"};
  EXPECT_EQ(items, before);
  table->CmCopy();
  table->CellRButtonDown(TPoint(1, 1));
  ASSERT_EQ(items.size(), 8u);
  EXPECT_EQ(items[5], "&Paste");
}

TEST_F(LightSourceTable, APastedRowWinsOverAnUncommittedEdit) {
  TWinTableEdit& body = *table->Body();
  body.SetActiveCell(0, 1);
  table->CmCopy();
  body.SetActiveCell(0, 3);
  SetFocus(Editor());
  Type("5");
  table->CmPaste();
  EXPECT_EQ(Cell(0, 3), "10");
  EXPECT_EQ(body.Editor->GetText(), "10");
}

TEST_F(LightSourceTable, ATextTypedIntoADeletedRowStaysWithIt) {
  TWinTableEdit& body = *table->Body();
  body.SetActiveCell(0, 1);
  SetFocus(Editor());
  SendMessage(Editor(), EM_SETSEL, 0, -1);
  Type("99");
  table->CmDelete();
  EXPECT_EQ(body.Editor->GetText(), "20") << "the editor shows the row that moved up";
  body.SetActiveCell(0, 2);
  EXPECT_EQ(Cell(0, 1), "20");
  table->TransferFromTable();
  EXPECT_DOUBLE_EQ(z[1], 20.0);
}

TEST_F(LightSourceTable, ReadingBackTakesATextStillInTheEditor) {
  table->Body()->SetActiveCell(0, 4);
  SetFocus(Editor());
  SendMessage(Editor(), EM_SETSEL, 0, -1);
  Type("-2.5");
  table->TransferFromTable();
  EXPECT_DOUBLE_EQ(z[4], -2.5);
}

TEST(DirectTable, ElementsBeyondTheUsedRowsAreNeitherShownNorWritten) {
  TableHost host;
  ASSERT_TRUE(host.Create());
  double values[6] = {1, 2, 3, 4, 5, 6};
  auto* table = new TWinDirectTable(&host, 1, 4, kPerColumnTable, NewCellFont());
  table->Attr.W = 200, table->Attr.H = 200;
  ASSERT_TRUE(table->Create());
  table->AddColumn(0, "V", values, 6, kElementDouble, "%6g", 0);
  table->LayoutTable(0, 0);
  table->TransferToTable();
  EXPECT_EQ(table->Body()->Rows(), 4);
  EXPECT_EQ(table->Body()->Cells->GetCell(0, 3).text, "4");
  for (int r = 0; r < 4; ++r) table->Body()->Cells->GetCell(0, r).text = "9";
  table->TransferFromTable();
  EXPECT_EQ(values[3], 9.0);
  EXPECT_EQ(values[4], 5.0);
  EXPECT_EQ(values[5], 6.0);
  host.Destroy();
}

// A dialog page's placeholder control that a table takes the place of.
constexpr int kPlaceholderId = 101;
HWND Placeholder(TWindow& host, int x, int y, int w, int h) {
  return CreateWindowEx(0, "Static", "", WS_CHILD, x, y, w, h, host.GetHandle(),
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kPlaceholderId)), nullptr, nullptr);
}

int ContentWidth(TTableWindow& table) {
  int sum = table.RowTitleWidth();
  for (unsigned w : table.Body()->ColumnWidths) sum += static_cast<int>(w);
  return sum;
}

TEST(DirectTable, AColumnTableOverAControlIsWidenedToFillIt) {
  TableHost host;
  ASSERT_TRUE(host.Create());
  Placeholder(host, 10, 10, 420, 200);
  int numbers[6] = {1, 2, 3, 4, 5, 6};
  double z[6] = {};
  STRING names[6];
  auto* table = new TWinDirectTable(&host, kPlaceholderId, 2, 6, kPerColumnTable, NewCellFont());
  ASSERT_TRUE(table->Create());
  EXPECT_EQ(table->GetWindowRect().Width(), 420) << "the control's place is taken";
  table->AddColumn(kTitleRecord, "N", numbers, 6, kElementInt, "%4d", 0);
  table->AddColumn(0, " Z ", z, 6, kElementDouble, "%8g", 0);
  table->AddColumn(1, " Name ", names, 6, kElementString, "%-10s", 0);
  table->LayoutTable(0, 0);
  TWinTableEdit& body = *table->Body();
  EXPECT_EQ(static_cast<int>(body.RowHeights[3]), 13 + 10) << "the cell font's height and a margin";
  EXPECT_EQ(body.VerticalLineStep, 13 + 10);
  EXPECT_EQ(table->HeaderHeight(), 11 + 10);
  EXPECT_EQ(table->RowTitleWidth(), 4 * 7) << "\"%4d\" in 7-pixel title characters";
  EXPECT_EQ(ContentWidth(*table), table->GetClientRect().Width()) << "the spare room is shared out";
  EXPECT_LE(body.ColumnWidths[0], body.ColumnWidths[1]) << "the last column takes the rest";
  host.Destroy();
}

TEST(DirectTable, ASpectrumTableTakesItsColumnTitlesFromTheTitleRecord) {
  TableHost host;
  ASSERT_TRUE(host.Create());
  Placeholder(host, 10, 10, 480, 140);
  int numbers[5] = {1, 2, 3, 4, 5};
  double lambda[5] = {0.55, 0.48, 0.65, 0, 0};
  double weight[5] = {1, 0.5, 0.5, 0, 0};
  auto* table = new TWinDirectTable(&host, kPlaceholderId, 5, 4, kPerRowTable, NewCellFont());
  ASSERT_TRUE(table->Create());
  table->AddColumn(kTitleRecord, "#", numbers, 5, kElementInt, "%-4d", 0);
  table->AddColumn(0, " Lambda ", lambda, 5, kElementDouble, "%8g", 0);
  table->AddColumn(1, " Weight ", weight, 5, kElementDouble, "%7.2g", 0);
  table->AddColumn(2, " Lambda ", lambda, 5, kElementDouble, "%8g", 0);
  table->AddColumn(3, " Weight ", weight, 5, kElementDouble, "%7.2g", 0);
  table->SetShowZeros(0);
  table->LayoutTable(0, 0);
  table->TransferToTable();
  EXPECT_EQ(table->ColumnHeader()->Titles->GetItem(0).text, "1") << "\"%-4d\", blanks stripped";
  EXPECT_EQ(table->ColumnHeader()->Titles->GetItem(4).text, "5");
  EXPECT_EQ(table->RowHeader()->Titles->GetItem(1).text, " Weight ");
  EXPECT_EQ(table->Body()->Cells->GetCell(1, 0).text, "0.48");
  EXPECT_EQ(table->Body()->Cells->GetCell(3, 1).text, "") << "zeros not shown";
  EXPECT_EQ(table->Body()->Cells->GetCell(2, 1).text, "0.5");
  // The row titles are as wide as the longest, " Lambda ", in title characters.
  EXPECT_EQ(table->RowTitleWidth(), 8 * 7);
  // Columns share the spare room, the earlier ones taking the rounded-down share.
  const auto& widths = table->Body()->ColumnWidths;
  for (std::size_t c = 1; c < widths.size(); ++c) EXPECT_GE(widths[c], widths[c - 1]);
  EXPECT_LE(widths.back() - widths.front(), 1u);
  EXPECT_GT(widths.front(), 8u * 8u) << "wider than \"%8g\" needs";
  EXPECT_EQ(ContentWidth(*table), table->GetClientRect().Width());
  host.Destroy();
}

TEST(DirectTable, ATableOfUnknownTypeWarnsAndKeepsItsWidths) {
  TableHost host;
  ASSERT_TRUE(host.Create());
  double values[2] = {1, 2};
  auto* table = new TWinDirectTable(&host, 1, 2, 0, NewCellFont());
  table->Attr.W = 200, table->Attr.H = 100;
  ASSERT_TRUE(table->Create());
  table->AddColumn(0, "V", values, 2, kElementDouble, "%20g", 0);
  MessageBoxRequest shown;
  SetMessageBoxAnswerer([&](const MessageBoxRequest& request) {
    shown = request;
    return IDOK;
  });
  table->LayoutTable(0, 0);
  SetMessageBoxAnswerer({});
  EXPECT_EQ(shown.text, "Type of table must by defined!");
  EXPECT_EQ(shown.caption, "Warning");
  EXPECT_EQ(shown.type & MB_ICONMASK, MB_ICONHAND);
  EXPECT_EQ(shown.owner, table->GetHandle());
  EXPECT_EQ(table->Body()->ColumnWidths[0], 50u);
  host.Destroy();
}

TEST(DirectTable, RecordsKeepEveryTypeCode) {
  STRING names[1];
  const WinTableValueParameters record(2, names, 1, kElementString, "%s", 0);
  EXPECT_EQ(record.type, kElementString);
  EXPECT_EQ(record.index, 2);
  const WinTableValueParameters empty;
  EXPECT_EQ(empty.address, nullptr);
  EXPECT_EQ(empty.type, 0);
}

TEST_F(LightSourceTable, GalleryTable) {
  table->MarkRow(4);
  for (int i = 0; i < kRows; ++i) names[i] = i % 3 ? "BK7" : "F2";
  table->TransferToTable();
  // Laid out after it was made: given room again, it shrinks to its columns.
  table->SetWindowSize(480, 300);
  table->Body()->SetActiveCell(1, 2);
  RunUntilIdle();
  std::string error;
  EXPECT_TRUE(SaveWindowPng(host->GetHandle(), "gallery_table.png", &error)) << error;
}

}  // namespace
