// Tables headless: transfers between program arrays and cells, in-cell
// editing and navigation, row commands, layout.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/controls/edit.h"
#include "platform/controls/message_box.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "ui/tables/cell_edit.h"
#include "ui/tables/cell_values.h"
#include "ui/tables/direct_table.h"
#include "ui/tables/table_body.h"
#include "ui/tables/table_header.h"

namespace {

// A plain top-level window to hold the tables.
class Host : public TWindow {
 public:
  Host() : TWindow(nullptr, "Tables") {
    Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    Attr.X = 0, Attr.Y = 0, Attr.W = 520, Attr.H = 360;
  }
};

TFont* CellFont() { return new TFont("Arial", -13, 0, 0, 0, FW_NORMAL, 0x22); }

class LightSourceTable : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_unique<Host>();
    ASSERT_TRUE(host->Create());
    for (int i = 0; i < kRows; ++i) {
      numbers[i] = i + 1;
      z[i] = 10.0 * i;
      bright[i] = i % 2 ? 0.0 : 1.5;
    }
    table = new TWinDirectTable(host.get(), 3, kRows, kPerColumnTable, CellFont());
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
    PumpAll();
  }
  void TearDown() override { host->Destroy(); }
  static void PumpAll() {
    MSG m;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessage(&m);
    }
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
  std::unique_ptr<Host> host;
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

TEST_F(LightSourceTable, GalleryTable) {
  table->MarkRow(4);
  for (int i = 0; i < kRows; ++i) names[i] = i % 3 ? "BK7" : "F2";
  table->TransferToTable();
  // Laid out after it was made: given room again, it shrinks to its columns.
  table->SetWindowSize(480, 300);
  table->Body()->SetActiveCell(1, 2);
  PumpAll();
  HDC dc = GetWindowDC(host->GetHandle());
  std::string error;
  EXPECT_TRUE(WriteDcPng(dc, "gallery_table.png", &error)) << error;
  ReleaseDC(host->GetHandle(), dc);
}

TEST(TableStructure, TitlesFollowTheBodyAndOutOfRangeInsertsFail) {
  Host host;
  ASSERT_TRUE(host.Create());
  auto* table = new TTableWindow(&host, 2, 3, CellFont());
  table->Attr.W = 300, table->Attr.H = 200;
  ASSERT_TRUE(table->Create());
  EXPECT_EQ(table->InsertRow(3, "x"), 0);
  EXPECT_EQ(table->Body()->Rows(), 3);
  EXPECT_EQ(table->AppendRow("Last"), 1);
  EXPECT_EQ(table->RowHeader()->Titles->Count(), 4);
  EXPECT_EQ(table->RowHeader()->Titles->GetItem(3).text, "Last");
  EXPECT_EQ(table->InsertColumn(0, "First"), 1);
  EXPECT_EQ(table->ColumnHeader()->Titles->GetItem(0).text, "First");
  EXPECT_EQ(table->Body()->TotalWidth, 3 * 50);
  EXPECT_EQ(table->DeleteColumn(5), 0);
  host.Destroy();
}

TEST(TableStructure, ColumnsAlmostFillingTheWindowAreWidenedToFit) {
  Host host;
  ASSERT_TRUE(host.Create());
  auto* table = new TTableWindow(&host, 3, 2, CellFont());
  ASSERT_TRUE(table->Create());
  TWinTableEdit& body = *table->Body();
  const int client = body.GetClientRect().Width();
  body.SetColumnWidths(50);
  body.SetColumnWidth(0, client - 100 - 5);  // 5 pixels short
  body.RefreshCells();
  EXPECT_EQ(body.TotalWidth, client);
  // The shortfall is shared out from the first column: 5/3, 4/2, 2/1.
  EXPECT_EQ(static_cast<int>(body.ColumnWidths[1]), 52);
  body.SetColumnWidth(0, static_cast<int>(body.ColumnWidths[0]) - 8);
  const int total = body.TotalWidth;
  body.RefreshCells();
  EXPECT_EQ(body.TotalWidth, total);  // 8 short: kept
  host.Destroy();
}

TEST(TableStructure, HitTestAndCellsOutOfViewScrollOntoTheNearerEdge) {
  Host host;
  ASSERT_TRUE(host.Create());
  auto* table = new TTableWindow(&host, 4, 40, CellFont());
  table->Attr.W = 240, table->Attr.H = 200;
  ASSERT_TRUE(table->Create());
  TWinTableEdit& body = *table->Body();
  body.RefreshCells();
  EXPECT_EQ(body.HitTest(TPoint(50, 30)), TPoint(1, 1));  // a boundary belongs to the next cell
  EXPECT_EQ(body.HitTest(TPoint(5000, 5000)), TPoint(3, 39));
  body.SetActiveCell(0, 30);
  const TRect cell = TRect(body.CellOrigin(0, 30) - body.ScrollPosition(), body.CellSize(0, 30));
  EXPECT_EQ(cell.bottom, body.GetClientRect().bottom);
  EXPECT_EQ(table->RowHeader()->ScrollOffset, -body.ScrollPosition().y);
  body.SetActiveCell(0, 2);
  EXPECT_EQ(body.CellOrigin(0, 2).y - body.ScrollPosition().y, 0);
  host.Destroy();
}

}  // namespace
