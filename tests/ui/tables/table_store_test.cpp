#include "ui/tables/table_store.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Store = TTable2<std::string>;

// A store whose cell texts name their place, "c,r".
Store Named(int columns, int rows) {
  Store store(columns, rows);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      store.GetCell(c, r).text = std::to_string(c) + "," + std::to_string(r);
  return store;
}

std::string Row(const Store& store, int row) {
  std::string out;
  for (int c = 0; c < store.Columns(); ++c) out += (c ? " " : "") + store.GetCell(c, row).text;
  return out;
}

TEST(TableStore, NewStoreHasEmptyCellsRowByRow) {
  Store store(3, 2);
  EXPECT_EQ(store.Count(), 6);
  EXPECT_EQ(store.GetCell(1, 1).text, "");
  EXPECT_EQ(store.GetFlags(2, 1), 0);
  const std::string text = "x";
  store.GetCell(1, 1).text = text;
  EXPECT_EQ(store.GetItem(1 * 3 + 1).text, text);
}

TEST(TableStore, IndexOperationsOutOfRangeFailAndChangeNothing) {
  Store store = Named(3, 2);
  EXPECT_EQ(store.InsertRow(2), 0);
  EXPECT_EQ(store.InsertRow(-1), 0);
  EXPECT_EQ(store.InsertColumn(3), 0);
  EXPECT_EQ(store.DeleteRow(2), 0);
  EXPECT_EQ(store.DeleteColumn(-1), 0);
  EXPECT_EQ(store.InsertRowCopy(0, 2), 0);
  EXPECT_EQ(store.AppendRowCopy(5), 0);
  EXPECT_EQ(store.Columns(), 3);
  EXPECT_EQ(store.Rows(), 2);
  EXPECT_EQ(Row(store, 1), "0,1 1,1 2,1");
}

TEST(TableStore, StructureEditsKeepCellsAddressable) {
  Store store = Named(3, 2);
  ASSERT_EQ(store.AppendRow(), 1);
  EXPECT_EQ(Row(store, 2), "  ");
  ASSERT_EQ(store.AppendColumn(), 1);
  EXPECT_EQ(Row(store, 0), "0,0 1,0 2,0 ");
  EXPECT_EQ(Row(store, 1), "0,1 1,1 2,1 ");
  ASSERT_EQ(store.InsertColumn(1), 1);
  EXPECT_EQ(Row(store, 1), "0,1  1,1 2,1 ");
  ASSERT_EQ(store.DeleteColumn(3), 1);
  EXPECT_EQ(Row(store, 0), "0,0  1,0 ");
  ASSERT_EQ(store.InsertRow(0), 1);
  EXPECT_EQ(store.Rows(), 4);
  EXPECT_EQ(Row(store, 1), "0,0  1,0 ");
  ASSERT_EQ(store.DeleteRow(0), 1);
  EXPECT_EQ(Row(store, 0), "0,0  1,0 ");
  EXPECT_EQ(store.Count(), store.Columns() * store.Rows());
}

TEST(TableStore, DeleteColumnLeavesAStoreOfOneColumnLess) {
  Store store = Named(3, 2);
  ASSERT_EQ(store.DeleteColumn(1), 1);
  EXPECT_EQ(store.Count(), 4);
  EXPECT_EQ(Row(store, 0), "0,0 2,0");
  EXPECT_EQ(Row(store, 1), "0,1 2,1");
}

TEST(TableStore, RowCopiesTakeTextsAndFlagsOfTheSourceRow) {
  Store store = Named(2, 3);
  store.SetFlags(1, 2, kCellSelected | kCellReadOnly);
  ASSERT_EQ(store.InsertRowCopy(0, 2), 1);
  EXPECT_EQ(store.Rows(), 4);
  EXPECT_EQ(Row(store, 0), "0,2 1,2");
  EXPECT_EQ(store.GetFlags(1, 0), kCellSelected | kCellReadOnly);
  EXPECT_EQ(Row(store, 3), "0,2 1,2");

  ASSERT_EQ(store.InsertRowCopy(2, 1), 1);  // source before the new row
  EXPECT_EQ(Row(store, 2), "0,0 1,0");
  ASSERT_EQ(store.AppendRowCopy(0), 1);
  EXPECT_EQ(Row(store, store.Rows() - 1), "0,2 1,2");
  EXPECT_EQ(store.TestFlags(1, store.Rows() - 1, kCellReadOnly), kCellReadOnly);
}

TEST(TableStore, CopiesHaveTheTextsAndNoFlags) {
  Store store = Named(2, 2);
  store.SetFlags(0, 0, kCellSelected);
  store.SetFlags(1, 1, kCellReadOnly);
  const Store copy(store);
  EXPECT_EQ(Row(copy, 1), "0,1 1,1");
  EXPECT_EQ(copy.GetFlags(0, 0), 0);
  EXPECT_EQ(copy.GetFlags(1, 1), 0);

  Store assigned(5, 5);
  assigned = store;
  EXPECT_EQ(assigned.Columns(), 2);
  EXPECT_EQ(assigned.Count(), 4);
  EXPECT_EQ(assigned.GetFlags(0, 0), 0);

  Store& self = store;
  store = self;
  EXPECT_EQ(store.GetFlags(0, 0), kCellSelected);
}

TEST(TableStore, FlagsSetClearAndTestByMask) {
  Store store(1, 1);
  store.SetFlags(0, 0, kCellSelected | kCellChanged);
  store.ClearFlags(0, 0, kCellChanged);
  EXPECT_EQ(store.GetFlags(0, 0), kCellSelected);
  EXPECT_EQ(store.TestFlags(0, 0, kCellReadOnly), 0);
}

TEST(TableStore, SearchesInVectorOrder) {
  Store store = Named(2, 2);
  store.GetCell(1, 1).text = store.GetCell(0, 0).text;
  EXPECT_EQ(store.Find("0,0"), 0);
  EXPECT_EQ(store.Find("nothing"), -1);
  EXPECT_EQ(store.HasItem("1,0"), 1);
  auto isOrigin = [](const TTableItem<std::string>& item, void*) {
    return item.text == "0,0" ? 1 : 0;
  };
  EXPECT_EQ(store.FirstThat(isOrigin, nullptr), &store.GetCell(0, 0));
  EXPECT_EQ(store.LastThat(isOrigin, nullptr), &store.GetCell(1, 1));
  int count = 0;
  store.ForEach([](TTableItem<std::string>&, void* n) { ++*static_cast<int*>(n); }, &count);
  EXPECT_EQ(count, 4);
  store.Flush();
  EXPECT_EQ(store.IsEmpty(), 1);
  EXPECT_EQ(store.FirstThat(isOrigin, nullptr), nullptr);
}

}  // namespace
