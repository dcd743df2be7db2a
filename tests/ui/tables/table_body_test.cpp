// The grid body: column fitting, scrolling cells into view, scroll bars,
// grid lines and the colours of the active cell.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/controls/control_colors.h"
#include "platform/gdi/gdi.h"
#include "platform/testing/window_snapshot.h"
#include "tests/ui/tables/table_host.h"
#include "ui/tables/table_header.h"

namespace {

class GridBody : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_unique<TableHost>();
    ASSERT_TRUE(host->Create());
  }
  void TearDown() override { host->Destroy(); }
  // A free-standing table of the size, its body filling it.
  TWinTableEdit& Grid(int columns, int rows, int width, int height) {
    table = new RecordingTable(host.get(), columns, rows, NewCellFont());
    table->Attr.X = 0, table->Attr.Y = 0, table->Attr.W = width, table->Attr.H = height;
    EXPECT_TRUE(table->Create());
    return *table->Body();
  }
  static std::vector<int> Widths(const TWinTableEdit& body) {
    return std::vector<int>(body.ColumnWidths.begin(), body.ColumnWidths.end());
  }

  std::unique_ptr<TableHost> host;
  RecordingTable* table = nullptr;
};

TEST_F(GridBody, ColumnsWithinEightPixelsOfTheWindowAreFittedToIt) {
  // The shortfall is shared from the first column, each taking the rest's
  // share rounded toward zero: 5 over 3 columns gives 1, 2 and 2.
  const struct {
    int shortBy;
    std::vector<int> widths;
  } cases[] = {
      {5, {101, 102, 102}},
      {-5, {99, 98, 98}},
      {7, {102, 102, 103}},
      {8, {100, 100, 100}},
      {0, {100, 100, 100}},
  };
  TWinTableEdit& body = Grid(3, 2, 600, 200);  // shrinks to 150 x 60
  for (const auto& c : cases) {
    body.SetColumnWidths(100);
    body.MoveWindow(0, 0, 300 + c.shortBy, 200, true);  // the rows fit
    body.RefreshCells();
    EXPECT_EQ(Widths(body), c.widths) << c.shortBy;
    if (std::abs(c.shortBy) < 8) {
      EXPECT_EQ(body.TotalWidth, body.GetClientRect().Width()) << c.shortBy;
    }
  }
}

TEST_F(GridBody, ACellOutOfViewIsScrolledOntoTheNearerEdge) {
  TWinTableEdit& body = Grid(4, 40, 240, 200);
  table->Refresh();
  EXPECT_EQ(body.HitTest(TPoint(50, 30)), TPoint(1, 1)) << "a boundary belongs to the next cell";
  EXPECT_EQ(body.HitTest(TPoint(5000, 5000)), TPoint(3, 39));
  body.SetActiveCell(0, 30);  // wholly below
  const TRect below(body.CellOrigin(0, 30) - body.ScrollPosition(), body.CellSize(0, 30));
  EXPECT_EQ(below.bottom, body.GetClientRect().bottom);
  EXPECT_EQ(table->RowHeader()->ScrollOffset, -body.ScrollPosition().y);
  body.SetActiveCell(0, 2);  // wholly above
  EXPECT_EQ(body.CellOrigin(0, 2).y - body.ScrollPosition().y, 0);
  EXPECT_EQ(body.ScrollPosition().x, 0);
  // The editor sits on the cell after the scroll.
  const TRect editor = body.Editor->GetWindowRect();
  TPoint at = editor.TopLeft();
  body.ScreenToClient(at);
  EXPECT_EQ(at.x, 2);
  EXPECT_GE(at.y, 0);
  EXPECT_LT(at.y, 30);
}

bool HasBar(TWinTableEdit& body, DWORD bar) { return (GetWindowLong(body.GetHandle(), GWL_STYLE) & bar) != 0; }

TEST_F(GridBody, ScrollBarsShowOnlyWhereTheCellsOverflow) {
  const struct {
    int width, height;  // of the body's window
    bool horizontal, vertical;
  } cases[] = {
      {400, 400, false, false},  // 200 x 150 of cells fit
      {100, 400, true, false},
      {400, 100, false, true},
      {100, 100, true, true},
  };
  TWinTableEdit& body = Grid(4, 5, 600, 600);
  for (const auto& c : cases) {
    body.MoveWindow(0, 0, c.width, c.height, true);
    body.RefreshCells();
    EXPECT_EQ(HasBar(body, WS_HSCROLL), c.horizontal) << c.width << " x " << c.height;
    EXPECT_EQ(HasBar(body, WS_VSCROLL), c.vertical) << c.width << " x " << c.height;
  }
}

TEST_F(GridBody, AnOverflowThatOnlyTheBarsCauseRemovesThem) {
  TWinTableEdit& body = Grid(4, 5, 100, 100);  // 200 x 150 of cells
  table->Refresh();
  ASSERT_TRUE(HasBar(body, WS_HSCROLL) && HasBar(body, WS_VSCROLL));
  // The cells fit the window, but not the client area that the bars leave.
  body.MoveWindow(0, 0, 200 + 6, 150 + 6, true);
  EXPECT_FALSE(HasBar(body, WS_HSCROLL));
  EXPECT_FALSE(HasBar(body, WS_VSCROLL));
  EXPECT_EQ(body.ScrollPosition(), TPoint(0, 0));
}

TEST_F(GridBody, GridLinesAreDottedAlongTheCellEdges) {
  TWinTableEdit& body = Grid(3, 3, 400, 400);
  body.SetColors(RGB(0, 0, 0), RGB(255, 255, 255));
  table->Refresh();
  body.SetActiveCell(2, 2);
  RunUntilIdle();
  HDC dc = GetDC(body.GetHandle());
  // The top edge of row 1, under column 0: on, off, on, ...
  for (int x = 0; x < 8; ++x) EXPECT_EQ(GetPixel(dc, x, 30), x % 2 ? RGB(255, 255, 255) : RGB(0, 0, 0)) << x;
  // The left edge of column 1.
  for (int y = 0; y < 8; ++y) EXPECT_EQ(GetPixel(dc, 50, y), y % 2 ? RGB(255, 255, 255) : RGB(0, 0, 0)) << y;
  // The active cell is filled with the active colour inside its dotted frame.
  EXPECT_EQ(GetPixel(dc, 100 + 1, 60 + 1), body.FrameColor);
  EXPECT_EQ(GetPixel(dc, 100 + 2, 60 + 1), body.ActiveBackground);
  ReleaseDC(body.GetHandle(), dc);
}

TEST_F(GridBody, AnActiveColourLikeTheNormalOneShowsTheCellsOwnColours) {
  TWinTableEdit& body = Grid(2, 3, 400, 400);
  body.SetColors(RGB(0, 0, 0), RGB(255, 255, 255));
  body.SetSelectedColors(RGB(255, 255, 255), RGB(0, 0, 128));
  body.SetActiveCellColors(RGB(200, 0, 0), RGB(255, 255, 255));
  body.SetRowSelected(1, true);
  table->Refresh();
  HDC dc = GetDC(body.Editor->GetHandle());
  const struct {
    int row;
    HBRUSH brush;
    COLORREF text;
  } cases[] = {
      {1, body.SelectedBrush, RGB(255, 255, 255)},
      {2, body.ActiveBrush, RGB(0, 0, 0)},
  };
  for (const auto& c : cases) {
    body.SetActiveCell(0, c.row);
    EXPECT_EQ(body.EvCtlColor(dc, body.Editor->GetHandle(), CTLCOLOR_EDIT), c.brush) << c.row;
    EXPECT_EQ(GetTextColor(dc), c.text) << c.row;
  }
  body.SetActiveCellColors(RGB(200, 0, 0), RGB(0, 255, 255));
  body.SetActiveCell(0, 1);
  EXPECT_EQ(body.EvCtlColor(dc, body.Editor->GetHandle(), CTLCOLOR_EDIT), body.ActiveBrush);
  EXPECT_EQ(GetTextColor(dc), RGB(200, 0, 0));
  ReleaseDC(body.Editor->GetHandle(), dc);
}

}  // namespace

namespace {

// A number wider than its cell shows from its first character and is cut at
// its end only: "-29.1726973458" cut on both sides would read "9.172697".
// The cell must look as the text drawn from the cell's left edge would.
TEST_F(GridBody, ATextWiderThanItsCellShowsFromItsStart) {
  TWinTableEdit& body = Grid(3, 3, 400, 400);
  body.SetColors(RGB(0, 0, 0), RGB(255, 255, 255));
  const std::string text = "-29.1726973458123";
  body.Cells->GetCell(0, 1).text = text;
  body.Cells->GetCell(1, 1).text = "5";
  table->Refresh();
  body.SetActiveCell(2, 2);
  RunUntilIdle();
  const TPoint o = body.CellOrigin(0, 1);
  const TSize size = body.CellSize(0, 1);
  HDC dc = GetDC(body.GetHandle());
  HDC reference = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, size.cx, size.cy);
  HBITMAP oldBitmap = SelectObject(reference, bitmap);
  HGDIOBJ oldFont = SelectObject(reference, body.CellFont->GetHandle());
  RECT all{0, 0, size.cx, size.cy};
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  FillRect(reference, &all, white);
  SetBkMode(reference, TRANSPARENT);
  SetTextColor(reference, RGB(0, 0, 0));
  SIZE extent{};
  GetTextExtentPoint32(reference, text.c_str(), static_cast<int>(text.size()), &extent);
  ASSERT_GT(extent.cx, size.cx) << "the case needs a text wider than its cell";
  // The cell's text place: inside its grid lines and side margins, the whole
  // height of the cell below its grid line.
  RECT place{3, 1, size.cx - 3, size.cy};
  DrawText(reference, text.c_str(), -1, &place, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
  int differing = 0;
  for (int y = 2; y < size.cy - 2; ++y)
    for (int x = 3; x < size.cx - 3; ++x)
      if (GetPixel(dc, o.x + x, o.y + y) != GetPixel(reference, x, y)) ++differing;
  EXPECT_EQ(differing, 0);
  SelectObject(reference, oldFont);
  SelectObject(reference, oldBitmap);
  DeleteObject(bitmap);
  DeleteObject(white);
  DeleteDC(reference);
  ReleaseDC(body.GetHandle(), dc);
}

TEST_F(GridBody, ARefreshAfterAnEditShowsWhatAWholeRepaintShows) {
  // Odd column widths and a scrolled grid: the dots of a line painted again
  // in part must keep the rhythm of the whole line. The titles are part of
  // the picture.
  TWinTableEdit& body = Grid(5, 12, 240, 200);
  table->SetRowTitleWidth(30);
  body.SetColors(RGB(0, 0, 0), RGB(255, 255, 255));
  body.SetSelectedColors(RGB(255, 255, 255), RGB(0, 0, 128));
  for (int c = 0; c < 5; ++c) body.SetColumnWidth(c, 47 + 6 * c);
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 12; ++r) body.Cells->GetCell(c, r).text = std::to_string(100 * c + r);
  table->Refresh();
  body.Scroller->ScrollTo(9, 31);
  table->Refresh();
  RunUntilIdle();
  const Raster before = CaptureWindow(table->GetHandle());
  // One text changed, one cell selected, one text given back as it was, a
  // row title changed.
  body.Cells->GetCell(2, 3).text = "-61.25";
  body.Cells->SetFlags(3, 4, kCellSelected);
  body.Cells->GetCell(1, 5).text = "x";
  body.Cells->GetCell(1, 5).text = "105";
  table->RowHeader()->Titles->GetItem(4).text = "Ap 5";
  table->Refresh();
  RunUntilIdle();
  const Raster refreshed = CaptureWindow(table->GetHandle());
  for (TWindow* window : {static_cast<TWindow*>(&body), static_cast<TWindow*>(table->ColumnHeader()),
                          static_cast<TWindow*>(table->RowHeader())}) {
    window->Invalidate(true);
    window->UpdateWindow();
  }
  const Raster whole = CaptureWindow(table->GetHandle());
  ASSERT_EQ(refreshed.width, whole.width);
  ASSERT_EQ(refreshed.height, whole.height);
  EXPECT_NE(refreshed.pixels, before.pixels);
  int differing = 0;
  for (std::size_t i = 0; i < whole.pixels.size(); ++i) differing += refreshed.pixels[i] != whole.pixels[i];
  EXPECT_EQ(differing, 0);
}

}  // namespace
