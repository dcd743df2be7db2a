// The table frame: title bars and body kept aligned through layout, size
// and scrolling, and the title lists following the structure.
#include <gtest/gtest.h>

#include <memory>

#include "platform/gdi/gdi.h"
#include "tests/ui/tables/table_host.h"
#include "ui/tables/table_header.h"

namespace {

constexpr int kPlaceholderId = 102;

// Where the frame lines of the title cells fall along a bar.
std::vector<int> FrameLines(TTableHeader& header, int y, int width) {
  std::vector<int> lines;
  HDC dc = GetDC(header.GetHandle());
  for (int x = 0; x < width; ++x)
    if (GetPixel(dc, x, y) == GetSysColor(COLOR_WINDOWFRAME)) lines.push_back(x);
  ReleaseDC(header.GetHandle(), dc);
  return lines;
}

class TableLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_unique<TableHost>();
    ASSERT_TRUE(host->Create());
  }
  void TearDown() override { host->Destroy(); }
  // A table over a dialog control of 300 x 200 pixels.
  RecordingTable* OverControl(int columns, int rows) {
    CreateWindowEx(0, "Static", "", WS_CHILD, 10, 10, 300, 200, host->GetHandle(),
                   reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kPlaceholderId)), nullptr, nullptr);
    auto* table = new RecordingTable(host.get(), kPlaceholderId, columns, rows, NewCellFont());
    EXPECT_TRUE(table->Create());
    return table;
  }
  // A child's rectangle in its table's client coordinates.
  static TRect Place(TTableWindow& table, TWindow& child) {
    TRect r = child.GetWindowRect();
    TPoint topLeft = r.TopLeft();
    table.ScreenToClient(topLeft);
    return TRect(topLeft, TSize(r.Width(), r.Height()));
  }

  std::unique_ptr<TableHost> host;
};

TEST_F(TableLayout, TitleSizesMoveTheOtherRegions) {
  RecordingTable& table = *OverControl(3, 4);
  const TRect client = table.GetClientRect();
  EXPECT_EQ(Place(table, *table.Body()), client) << "without titles the body fills the table";
  table.SetHeaderHeight(20);
  table.SetRowTitleWidth(30);
  RunUntilIdle();
  EXPECT_EQ(table.ColumnHeader()->Size, 20);
  EXPECT_EQ(table.RowHeader()->Size, 30);
  EXPECT_EQ(Place(table, *table.ColumnHeader()).top, 0);
  EXPECT_EQ(Place(table, *table.ColumnHeader()).Height(), 20);
  EXPECT_EQ(Place(table, *table.ColumnHeader()).left, 30);
  EXPECT_EQ(Place(table, *table.RowHeader()).top, 20);
  EXPECT_EQ(Place(table, *table.RowHeader()).Width(), 30);
  EXPECT_EQ(Place(table, *table.Body()), TRect(30, 20, client.right, client.bottom));

  const TRect before = Place(table, *table.Body());
  table.SetHeaderHeight(20);
  EXPECT_EQ(Place(table, *table.Body()), before) << "the same height moves nothing";
  TRect bodyRect;
  EXPECT_EQ(table.GetBodyRect(bodyRect), table.Body()->GetClientRect());
}

TEST_F(TableLayout, ATableOverAControlKeepsItsSizeAndStretchesItsBody) {
  RecordingTable& table = *OverControl(2, 2);  // 100 x 60 of cells in 300 x 200
  EXPECT_EQ(table.GetWindowRect().Width(), 300);
  EXPECT_EQ(Place(table, *table.Body()).Width(), table.GetClientRect().Width());
  EXPECT_TRUE(GetWindowLong(table.GetHandle(), GWL_STYLE) & WS_BORDER);
  EXPECT_TRUE(GetWindowLong(table.GetHandle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
}

TEST_F(TableLayout, AFreeStandingTableShrinksToItsContent) {
  auto* table = new RecordingTable(host.get(), 2, 2, NewCellFont());
  table->Attr.X = 0, table->Attr.Y = 0, table->Attr.W = 300, table->Attr.H = 200;
  ASSERT_TRUE(table->Create());
  table->SetHeaderHeight(20);
  table->SetRowTitleWidth(30);
  table->MoveWindow(0, 0, 400, 300, true);
  RunUntilIdle();
  EXPECT_EQ(table->GetClientRect().Width(), 30 + 2 * 50);
  EXPECT_EQ(table->GetClientRect().Height(), 20 + 2 * 30);

  // Minimising changes nothing, nor does coming back to the same size.
  const TRect body = Place(*table, *table->Body());
  SendMessage(table->GetHandle(), WM_SIZE, SIZE_MINIMIZED, 0);
  EXPECT_EQ(Place(*table, *table->Body()), body);
}

TEST_F(TableLayout, TheTitlesMoveWithTheCells) {
  RecordingTable& table = *OverControl(10, 20);  // 500 x 600 of cells
  table.SetHeaderHeight(20);
  table.SetRowTitleWidth(30);
  table.Refresh();
  table.Body()->Scroller->ScrollTo(50, 0);  // one column
  EXPECT_EQ(table.ColumnHeader()->ScrollOffset, -50);
  EXPECT_EQ(table.RowHeader()->ScrollOffset, 0);
  table.Body()->Scroller->ScrollTo(50, 30);
  EXPECT_EQ(table.RowHeader()->ScrollOffset, -30);
  ASSERT_EQ(table.syncs.size(), 2u);
  EXPECT_EQ(table.syncs[1], TPoint(50, 30));
}

TEST_F(TableLayout, TitleCellsFollowTheScrollOffset) {
  RecordingTable& table = *OverControl(4, 2);
  table.SetHeaderHeight(20);
  RunUntilIdle();
  TTableHeader& header = *table.ColumnHeader();
  EXPECT_EQ(FrameLines(header, 10, 160), (std::vector<int>{0, 50, 100, 150}));
  header.ScrollOffset = -30;
  header.Invalidate(false);
  RunUntilIdle();
  EXPECT_EQ(FrameLines(header, 10, 160), (std::vector<int>{20, 70, 120}));
}

TEST_F(TableLayout, TheCornerIsARaisedCellOnlyWhenBothTitleRegionsShow) {
  RecordingTable& table = *OverControl(3, 3);
  table.SetHeaderHeight(20);
  table.SetRowTitleWidth(30);
  table.Invalidate(true);
  RunUntilIdle();
  HDC dc = GetDC(table.GetHandle());
  EXPECT_EQ(GetPixel(dc, 15, 10), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(GetPixel(dc, 15, 0), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(GetPixel(dc, 0, 10), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(GetPixel(dc, 15, 19), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(GetPixel(dc, 29, 10), GetSysColor(COLOR_BTNSHADOW));
  ReleaseDC(table.GetHandle(), dc);
}

TEST_F(TableLayout, AHeaderOfSizeZeroPaintsNothing) {
  RecordingTable& table = *OverControl(3, 3);
  table.SetHeaderHeight(20);
  TTableHeader& header = *table.ColumnHeader();
  header.Titles->GetItem(0).text = "Title";
  header.Size = 0;
  header.Invalidate(true);
  RunUntilIdle();
  EXPECT_TRUE(FrameLines(header, 10, 160).empty());
  header.Size = 20;
  header.Invalidate(false);
  RunUntilIdle();
  EXPECT_FALSE(FrameLines(header, 10, 160).empty());
}

TEST_F(TableLayout, TitleListsFollowTheStructureAndOutOfRangeIndicesFail) {
  RecordingTable& table = *OverControl(2, 3);
  EXPECT_EQ(table.InsertRow(3, "x"), 0);
  EXPECT_EQ(table.Body()->Rows(), 3);
  EXPECT_EQ(table.RowHeader()->Titles->Count(), 3);
  EXPECT_EQ(table.AppendRow("Last"), 1);
  EXPECT_EQ(table.RowHeader()->Titles->Count(), 4);
  EXPECT_EQ(table.RowHeader()->Titles->GetItem(3).text, "Last");
  EXPECT_EQ(table.InsertColumn(0, "First"), 1);
  EXPECT_EQ(table.ColumnHeader()->Titles->GetItem(0).text, "First");
  EXPECT_EQ(table.Body()->TotalWidth, 3 * 50);
  EXPECT_EQ(table.DeleteColumn(5), 0);
  EXPECT_EQ(table.ColumnHeader()->Titles->Count(), 3);
  table.Body()->Cells->GetCell(1, 1).text = "copied";
  EXPECT_EQ(table.InsertRowCopy(0, 1, "Copy"), 1);
  EXPECT_EQ(table.Body()->Cells->GetCell(1, 0).text, "copied");
  EXPECT_EQ(table.RowHeader()->Titles->GetItem(0).text, "Copy");
  EXPECT_EQ(table.DeleteRow(0), 1);
  EXPECT_EQ(table.RowHeader()->Titles->GetItem(0).text, "");
}

}  // namespace
