#pragma once
// The text store of a table: columns x rows cells kept row by row, cell
// (column, row) at row * columns + column. A list of titles is a store of
// count x 1. Operations that take an index return 1 on success and 0, with
// nothing changed, when the index is out of range; GetCell, GetItem and the
// flag operations take their indices as they are (callers stay inside).

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/tables/table_item.h"

template <class T>
class TTable2 {
 public:
  using Item = TTableItem<T>;

  TTable2(int columns, int rows);
  // A copy has the texts of the source and no flags: selection and read-only
  // marks belong to the table a store was shown in.
  TTable2(const TTable2& other);
  TTable2& operator=(const TTable2& other);
  ~TTable2() = default;

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }

  Item& GetCell(int column, int row) { return *items_[Position(column, row)]; }
  const Item& GetCell(int column, int row) const { return *items_[Position(column, row)]; }
  Item& GetItem(int index) { return *items_[static_cast<std::size_t>(index)]; }
  const Item& GetItem(int index) const { return *items_[static_cast<std::size_t>(index)]; }
  int Count() const { return static_cast<int>(items_.size()); }

  std::uint16_t GetFlags(int column, int row) const { return GetCell(column, row).flags; }
  void SetFlags(int column, int row, std::uint16_t mask) { GetCell(column, row).flags |= mask; }
  void ClearFlags(int column, int row, std::uint16_t mask) {
    GetCell(column, row).flags &= static_cast<std::uint16_t>(~mask);
  }
  std::uint16_t TestFlags(int column, int row, std::uint16_t mask) const {
    return GetCell(column, row).flags & mask;
  }

  int AppendRow();
  int AppendColumn();
  int InsertRow(int row);
  int InsertColumn(int column);
  // The source row is named as it was before the insertion.
  int InsertRowCopy(int row, int sourceRow);
  int AppendRowCopy(int sourceRow);
  int DeleteRow(int row);
  int DeleteColumn(int column);
  // Deletes every item and keeps the counts: only before refilling the store
  // item by item or destroying it.
  void Flush() { items_.clear(); }
  int IsEmpty() const { return items_.empty() ? 1 : 0; }

  int Find(const T& text) const;
  int HasItem(const T& text) const { return Find(text) >= 0 ? 1 : 0; }

  void ForEach(void (*function)(Item&, void*), void* argument);
  Item* FirstThat(int (*condition)(const Item&, void*), void* argument) const;
  Item* LastThat(int (*condition)(const Item&, void*), void* argument) const;

 private:
  std::size_t Position(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column);
  }
  void CopyRowInto(int target, int source);

  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::unique_ptr<Item>> items_;
};
