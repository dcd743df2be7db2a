#pragma once
// One cell of a table: its text and the flags the grid body keeps for it.

#include <cstdint>
#include <string>

// Cell flags, shared by the grid body and the table windows.
constexpr std::uint16_t kCellChanged = 1;   // edited since the last transfer
constexpr std::uint16_t kCellSelected = 2;
constexpr std::uint16_t kCellReadOnly = 4;

template <class T>
struct TTableItem {
  T text{};
  std::uint16_t flags = 0;

  TTableItem() = default;
  explicit TTableItem(const T& value) : text(value) {}

  // Cells are the same when their texts are; flags are presentation only.
  bool operator==(const TTableItem& other) const { return text == other.text; }
};
