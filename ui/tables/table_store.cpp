#include "ui/tables/table_store.h"

#include <string>

namespace {

template <class T>
std::vector<std::unique_ptr<TTableItem<T>>> EmptyItems(int count) {
  std::vector<std::unique_ptr<TTableItem<T>>> items;
  items.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
  for (int i = 0; i < count; ++i) items.push_back(std::make_unique<TTableItem<T>>());
  return items;
}

}  // namespace

template <class T>
TTable2<T>::TTable2(int columns, int rows)
    : columns_(columns), rows_(rows), items_(EmptyItems<T>(columns * rows)) {}

template <class T>
TTable2<T>::TTable2(const TTable2& other) : columns_(other.columns_), rows_(other.rows_) {
  items_.reserve(other.items_.size());
  for (const auto& item : other.items_) items_.push_back(std::make_unique<Item>(item->text));
}

template <class T>
TTable2<T>& TTable2<T>::operator=(const TTable2& other) {
  if (this == &other) return *this;
  TTable2 copy(other);
  columns_ = copy.columns_;
  rows_ = copy.rows_;
  items_ = std::move(copy.items_);
  return *this;
}

template <class T>
int TTable2<T>::AppendRow() {
  for (int i = 0; i < columns_; ++i) items_.push_back(std::make_unique<Item>());
  ++rows_;
  return 1;
}

template <class T>
int TTable2<T>::AppendColumn() {
  // From the last row back, so the positions of the rows still to do stay put.
  for (int row = rows_ - 1; row >= 0; --row) {
    const auto end = static_cast<std::ptrdiff_t>(Position(0, row + 1));
    items_.insert(items_.begin() + end, std::make_unique<Item>());
  }
  ++columns_;
  return 1;
}

template <class T>
int TTable2<T>::InsertRow(int row) {
  if (row < 0 || row >= rows_) return 0;
  const auto at = static_cast<std::ptrdiff_t>(Position(0, row));
  auto fresh = EmptyItems<T>(columns_);
  items_.insert(items_.begin() + at, std::make_move_iterator(fresh.begin()),
                std::make_move_iterator(fresh.end()));
  ++rows_;
  return 1;
}

template <class T>
int TTable2<T>::InsertColumn(int column) {
  if (column < 0 || column >= columns_) return 0;
  for (int row = rows_ - 1; row >= 0; --row) {
    const auto at = static_cast<std::ptrdiff_t>(Position(column, row));
    items_.insert(items_.begin() + at, std::make_unique<Item>());
  }
  ++columns_;
  return 1;
}

template <class T>
void TTable2<T>::CopyRowInto(int target, int source) {
  for (int column = 0; column < columns_; ++column) {
    GetCell(column, target) = GetCell(column, source);
  }
}

template <class T>
int TTable2<T>::InsertRowCopy(int row, int sourceRow) {
  if (row < 0 || row >= rows_ || sourceRow < 0 || sourceRow >= rows_) return 0;
  InsertRow(row);
  CopyRowInto(row, sourceRow >= row ? sourceRow + 1 : sourceRow);
  return 1;
}

template <class T>
int TTable2<T>::AppendRowCopy(int sourceRow) {
  if (sourceRow < 0 || sourceRow >= rows_) return 0;
  AppendRow();
  CopyRowInto(rows_ - 1, sourceRow);
  return 1;
}

template <class T>
int TTable2<T>::DeleteRow(int row) {
  if (row < 0 || row >= rows_) return 0;
  const auto at = items_.begin() + static_cast<std::ptrdiff_t>(Position(0, row));
  items_.erase(at, at + columns_);
  --rows_;
  return 1;
}

template <class T>
int TTable2<T>::DeleteColumn(int column) {
  if (column < 0 || column >= columns_) return 0;
  for (int row = rows_ - 1; row >= 0; --row)
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(Position(column, row)));
  --columns_;
  return 1;
}

template <class T>
int TTable2<T>::Find(const T& text) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i]->text == text) return static_cast<int>(i);
  return -1;
}

template <class T>
void TTable2<T>::ForEach(void (*function)(Item&, void*), void* argument) {
  for (auto& item : items_) function(*item, argument);
}

template <class T>
TTableItem<T>* TTable2<T>::FirstThat(int (*condition)(const Item&, void*), void* argument) const {
  for (const auto& item : items_)
    if (condition(*item, argument)) return item.get();
  return nullptr;
}

template <class T>
TTableItem<T>* TTable2<T>::LastThat(int (*condition)(const Item&, void*), void* argument) const {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it)
    if (condition(**it, argument)) return it->get();
  return nullptr;
}

template class TTable2<std::string>;
