#pragma once
// Colour scales of a palette: runs of entries going linearly from one colour
// toward another. Pictures map a value in [0, 1] onto one scale or a run of
// adjacent scales (the selected range).

#include <vector>

#include "platform/win/types.h"

struct TColorScale {
  int count = 0;             // palette entries of the scale
  COLORREF from = 0;         // colour of the first entry
  COLORREF to = 0;           // colour the scale runs toward
  const double* positions = nullptr;  // t of every entry; null: t = i / count
};

// The entry colours of the scales in order. Evenly spaced scales stop one
// step short of their to colour.
std::vector<COLORREF> ScaleColors(const TColorScale* scales, int scaleCount);

// Where each scale lies among the entries, and the selected range of scales.
class TScaleTable {
 public:
  TScaleTable() = default;
  TScaleTable(const TColorScale* scales, int scaleCount);
  explicit TScaleTable(int entryCount);  // one scale over all entries

  int ScaleCount() const { return static_cast<int>(scales_.size()); }
  // Selects scales first..last (last = -1: first alone), both kept inside
  // the table and last not before first.
  void SelectScaleRange(int first, int last = -1);
  void SelectAllScales() { SelectScaleRange(0, ScaleCount() - 1); }

  int RangeFirst() const { return rangeFirst_; }
  int RangeLast() const { return rangeFirst_ + rangeCount_ - 1; }
  int RangeCount() const { return rangeCount_; }
  // The entry at an offset into the range, kept inside it.
  int EntryInRange(int offset) const;
  // The entry of value 0..1 along the range (truncated, kept inside it).
  int EntryOfValue(double value) const;

 private:
  struct Scale {
    int first = 0;
    int count = 0;
  };
  std::vector<Scale> scales_;
  int rangeFirst_ = 0;
  int rangeCount_ = 0;
};
