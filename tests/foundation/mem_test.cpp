#include "foundation/mem.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/element_records.h"
#include "foundation/points.h"
#include "foundation/string_class.h"
#include "tests/support/report_log.h"

namespace {

// Fills a grid with cell values 10 * y + x so moved cells show where they came from.
Mem<int> Grid(int nx, int ny) {
  Mem<int> m;
  m.Allocate(nx, ny);
  for (int y = 0; y < ny; ++y)
    for (int x = 0; x < nx; ++x) m.At(x, y) = 10 * y + x;
  return m;
}

std::vector<int> Cells(const Mem<int>& m) { return std::vector<int>(m.begin(), m.end()); }

Mem<STRING> List(std::initializer_list<const char*> items) {
  Mem<STRING> m;
  for (const char* s : items) m.Append(s);
  return m;
}

std::vector<std::string> Items(const Mem<STRING>& m) {
  return std::vector<std::string>(m.begin(), m.end());
}

// An element that counts its lives, to see every cell built and destroyed once.
struct Counted {
  static inline int alive = 0;
  int value = 7;
  Counted() { ++alive; }
  Counted(const Counted& o) : value(o.value) { ++alive; }
  Counted& operator=(const Counted&) = default;
  ~Counted() { --alive; }
};

TEST(Mem, StartsEmpty) {
  Mem<double> m;
  EXPECT_EQ(m.Nx(), 0);
  EXPECT_EQ(m.Ny(), 0);
  EXPECT_EQ(m.Data(), nullptr);
}

TEST(Mem, AllocateGivesAFreshShape) {
  Mem<int> m = Grid(5, 5);
  EXPECT_EQ(m.Allocate(3, 2), 1);
  EXPECT_EQ(m.Nx(), 3);
  EXPECT_EQ(m.Ny(), 2);
  EXPECT_EQ(Cells(m), std::vector<int>(6, 0));
  EXPECT_EQ(m.Allocate(0, 4), 0);
  EXPECT_EQ(m.Nx(), 0);
  EXPECT_EQ(m.Ny(), 0);
  EXPECT_EQ(m.Data(), nullptr);
}

TEST(Mem, ResizeKeepsCellsAtTheirPlaces) {
  struct Case {
    int fromX, fromY, toX, toY;
    int result;
    std::vector<int> cells;
  };
  const Case cases[] = {
      {2, 2, 3, 3, 9, {0, 1, 0, 10, 11, 0, 0, 0, 0}},
      {3, 3, 2, 2, 4, {0, 1, 10, 11}},
      {3, 2, 3, 2, 6, {0, 1, 2, 10, 11, 12}},
      {3, 2, 1, 3, 3, {0, 10, 0}},
      {3, 2, 0, 4, 0, {}},
      {3, 2, 4, 0, 0, {}},
  };
  for (const Case& c : cases) {
    Mem<int> m = Grid(c.fromX, c.fromY);
    EXPECT_EQ(m.Resize(c.toX, c.toY), c.result);
    EXPECT_EQ(m.Count(), c.result);
    EXPECT_EQ(Cells(m), c.cells) << c.fromX << "x" << c.fromY << " to " << c.toX << "x" << c.toY;
  }
}

TEST(Mem, NewCellsHoldTheDefaultElement) {
  Mem<DPOINT3> points;
  points.Allocate(2, 2);
  for (int i = 0; i < 4; ++i) points[i] = DPOINT3{1, 2, 3};
  ASSERT_EQ(points.Resize(3, 3), 9);
  for (int i : {2, 5, 6, 7, 8}) {
    EXPECT_EQ(points[i].x, 0.0);
    EXPECT_EQ(points[i].z, 0.0);
  }
  EXPECT_EQ(points[4].y, 2.0);

  Mem<TSpectralInfo> lines;
  lines.Allocate(1, 1);
  lines[0] = {0.6563, 2.0};
  ASSERT_EQ(lines.Resize(3, 1), 3);
  EXPECT_EQ(lines[0].wavelength, 0.6563);
  for (int i : {1, 2}) {
    EXPECT_EQ(lines[i].wavelength, 0.54);
    EXPECT_EQ(lines[i].weight, 1.0);
  }

  Mem<TIntersectionPoint> hits;
  hits.Resize(2, 1);
  EXPECT_EQ(hits[1].l, 1.0);
  EXPECT_EQ(hits[1].x, 0.0);
}

TEST(Mem, ColumnAndRowOperations) {
  struct Case {
    const char* name;
    int (*op)(Mem<int>&);
    int result;
    int nx, ny;
    std::vector<int> cells;
  };
  const Case cases[] = {
      {"delete column past the end",
       [](Mem<int>& m) { return m.DeleteColumn(5); },
       2,
       2,
       2,
       {0, 1, 10, 11}},
      {"delete column 0", [](Mem<int>& m) { return m.DeleteColumn(0); }, 2, 2, 2, {1, 2, 11, 12}},
      {"delete row 0", [](Mem<int>& m) { return m.DeleteRow(0); }, 1, 3, 1, {10, 11, 12}},
      {"delete row past the end", [](Mem<int>& m) { return m.DeleteRow(9); }, 1, 3, 1, {0, 1, 2}},
      {"insert column past the end",
       [](Mem<int>& m) { return m.InsertColumn(7, 99); },
       4,
       4,
       2,
       {0, 1, 2, 99, 10, 11, 12, 99}},
      {"insert column 0",
       [](Mem<int>& m) { return m.InsertColumn(0, 99); },
       4,
       4,
       2,
       {99, 0, 1, 2, 99, 10, 11, 12}},
      {"insert column 1",
       [](Mem<int>& m) { return m.InsertColumn(1, 99); },
       4,
       4,
       2,
       {0, 99, 1, 2, 10, 99, 11, 12}},
      {"insert row 1",
       [](Mem<int>& m) { return m.InsertRow(1, 99); },
       3,
       3,
       3,
       {0, 1, 2, 99, 99, 99, 10, 11, 12}},
      {"append row",
       [](Mem<int>& m) { return m.AppendRow(99); },
       3,
       3,
       3,
       {0, 1, 2, 10, 11, 12, 99, 99, 99}},
      {"append column",
       [](Mem<int>& m) { return m.AppendColumn(99); },
       4,
       4,
       2,
       {0, 1, 2, 99, 10, 11, 12, 99}},
  };
  for (const Case& c : cases) {
    Mem<int> m = Grid(3, 2);
    EXPECT_EQ(c.op(m), c.result) << c.name;
    EXPECT_EQ(m.Nx(), c.nx) << c.name;
    EXPECT_EQ(m.Ny(), c.ny) << c.name;
    EXPECT_EQ(Cells(m), c.cells) << c.name;
  }
}

TEST(Mem, DeletingTheLastColumnOrRowEmpties) {
  Mem<int> column = Grid(1, 3);
  EXPECT_EQ(column.DeleteColumn(0), 0);
  EXPECT_EQ(column.Data(), nullptr);
  Mem<int> row = Grid(3, 1);
  EXPECT_EQ(row.DeleteRow(0), 0);
  EXPECT_EQ(row.Nx(), 0);
}

TEST(Mem, OperationsOnAnEmptyArray) {
  Mem<int> m;
  EXPECT_EQ(m.AppendColumn(5), 1);
  EXPECT_EQ(m.Data(), nullptr);
  EXPECT_EQ(m.InsertColumn(0, 5), 1);
  EXPECT_EQ(m.Data(), nullptr);
  EXPECT_EQ(m.AppendRow(5), 1);
  EXPECT_EQ(m.Data(), nullptr);
  EXPECT_EQ(m.DeleteColumn(0), -1);
  EXPECT_EQ(m.DeleteRow(0), -1);
  EXPECT_EQ(m.Delete(0), -1);
  EXPECT_EQ(m.Nx(), 0);
  EXPECT_EQ(m.Append(5), 1);
  EXPECT_EQ(Cells(m), std::vector<int>{5});
  EXPECT_EQ(m.Ny(), 1);
}

TEST(Mem, LinearOperationsOnStringLists) {
  struct Case {
    const char* name;
    int (*op)(Mem<STRING>&);
    int result;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {"insert at 0", [](Mem<STRING>& m) { return m.Insert(0, "v"); }, 4, {"v", "a", "b", "c"}},
      {"insert at 2", [](Mem<STRING>& m) { return m.Insert(2, "v"); }, 4, {"a", "b", "v", "c"}},
      {"insert past the end",
       [](Mem<STRING>& m) { return m.Insert(9, "v"); },
       4,
       {"a", "b", "c", "v"}},
      {"delete 1", [](Mem<STRING>& m) { return m.Delete(1); }, 2, {"a", "c"}},
      {"delete past the end", [](Mem<STRING>& m) { return m.Delete(9); }, 2, {"a", "b"}},
      {"delete 0", [](Mem<STRING>& m) { return m.Delete(0); }, 2, {"b", "c"}},
  };
  for (const Case& c : cases) {
    Mem<STRING> m = List({"a", "b", "c"});
    EXPECT_EQ(c.op(m), c.result) << c.name;
    EXPECT_EQ(m.Ny(), 1) << c.name;
    EXPECT_EQ(Items(m), c.items) << c.name;
  }
}

TEST(Mem, InsertingAnElementOfTheSameArrayIsSafe) {
  Mem<STRING> m = List({"first", "second"});
  m.Insert(0, m[1]);
  m.Append(m[0]);
  EXPECT_EQ(Items(m), (std::vector<std::string>{"second", "first", "second", "second"}));
}

TEST(Mem, AssignmentCopiesDeeply) {
  Mem<int> source = Grid(3, 2);
  Mem<int> copy = Grid(5, 5);
  copy = source;
  EXPECT_EQ(copy.Nx(), 3);
  EXPECT_EQ(copy.Ny(), 2);
  EXPECT_NE(copy.Data(), source.Data());
  copy[0] = 42;
  EXPECT_EQ(source[0], 0);

  Mem<int> empty;
  copy = empty;
  EXPECT_EQ(copy.Data(), nullptr);
  EXPECT_EQ(copy.Nx(), 0);

  // Elements that hold arrays are copied into blocks of their own.
  Mem<Mem<double>> nested;
  nested.Allocate(2, 1);
  nested[1].Allocate(6, 1);
  nested[1][5] = 3.5;
  Mem<Mem<double>> nestedCopy(nested);
  ASSERT_EQ(nestedCopy[1].Nx(), 6);
  EXPECT_NE(nestedCopy[1].Data(), nested[1].Data());
  EXPECT_EQ(nestedCopy[1][5], 3.5);
  EXPECT_EQ(nestedCopy[0].Data(), nullptr);
}

TEST(Mem, EveryCellIsDestroyedOnce) {
  {
    Mem<Counted> m;
    m.Allocate(4, 3);
    EXPECT_EQ(Counted::alive, 12);
    m.Resize(2, 2);
    EXPECT_EQ(Counted::alive, 4);
    m.InsertRow(0, Counted());
    m.DeleteColumn(0);
    Mem<Counted> copy = m;
    EXPECT_EQ(Counted::alive, 6);
  }
  EXPECT_EQ(Counted::alive, 0);
}

TEST(Mem, AllocationFailureShowsTheMessageAndLeavesTheArrayEmpty) {
  // A cell count past the range of int can never be obtained.
  constexpr int kHuge = 70000;
  ReportLog log;
  Mem<int> m = Grid(3, 2);
  EXPECT_EQ(m.Allocate(kHuge, kHuge), 0);
  EXPECT_EQ(m.Data(), nullptr);
  EXPECT_EQ(m.Nx(), 0);
  const std::vector<TReport> shown = log.Reports();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].kind, TReport::Kind::Information);
  EXPECT_EQ(shown[0].text, "Not enough memory");
  EXPECT_EQ(shown[0].caption, " Memory ");
}

TEST(Mem, FailedResizeKeepsTheOldBlockSilently) {
  constexpr int kHuge = 70000;
  ReportLog log;
  Mem<int> m = Grid(3, 2);
  const int* before = m.Data();
  EXPECT_EQ(m.Resize(kHuge, kHuge), 0);
  EXPECT_EQ(m.Data(), before);
  EXPECT_EQ(Cells(m), Cells(Grid(3, 2)));
  EXPECT_TRUE(log.Reports().empty());
}

TEST(Mem, CountAndCellAddressing) {
  const Mem<int> empty;
  EXPECT_EQ(empty.Count(), 0);
  EXPECT_EQ(empty.begin(), empty.end());
  const Mem<int> grid = Grid(4, 3);
  EXPECT_EQ(grid.Count(), 12);
  // Row by row: cell (x, y) is linear cell y * nx + x.
  const std::pair<int, int> cells[] = {{0, 0}, {3, 0}, {1, 2}, {3, 2}};
  for (const auto& [x, y] : cells) {
    EXPECT_EQ(grid.At(x, y), 10 * y + x);
    EXPECT_EQ(&grid.At(x, y), &grid[y * 4 + x]);
  }
  int sum = 0;
  for (const int v : grid) sum += v;
  EXPECT_EQ(sum, 4 * (0 + 10 + 20) + 3 * (0 + 1 + 2 + 3));
}

#ifdef RUV_CHECKED_ARRAYS
TEST(MemDeathTest, CheckedAccessStopsOutsideTheBlock) {
  Mem<int> grid = Grid(4, 3);
  EXPECT_DEATH(grid[12], "index 12 outside 12 cells");
  EXPECT_DEATH(grid[-1], "index -1 outside 12 cells");
  EXPECT_DEATH(grid.At(4, 0), "cell \\(4, 0\\) outside 4 x 3");
  EXPECT_DEATH(grid.At(0, 3), "cell \\(0, 3\\) outside 4 x 3");
  const Mem<int> empty;
  EXPECT_DEATH(empty[0], "index 0 outside 0 cells");
}
#endif

TEST(String, ValueSemanticsAndCaseSensitiveComparison) {
  Mem<STRING> names;
  names.Allocate(3, 1);
  EXPECT_EQ(names[2], "");
  EXPECT_TRUE(names[2].empty());
  STRING a = "None";
  STRING b = a;
  b[0] = 'n';
  EXPECT_EQ(a, "None");
  EXPECT_NE(a, b);
  std::string plain = "glass_catalog";
  STRING fromPlain = plain;
  fromPlain.assign(plain, 6, 3);
  EXPECT_EQ(fromPlain, "cat");
}

}  // namespace
