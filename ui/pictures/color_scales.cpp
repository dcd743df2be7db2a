#include "ui/pictures/color_scales.h"

#include <algorithm>
#include <cmath>

namespace {

// Positions outside [0, 1] would run past the colour cube; they stop at its
// faces.
BYTE Blend(BYTE from, BYTE to, double t) {
  const double v = std::trunc(from + (to - from) * t);
  if (!(v > 0)) return 0;  // NaN included
  return static_cast<BYTE>(std::min(v, 255.0));
}

}  // namespace

std::vector<COLORREF> ScaleColors(const TColorScale* scales, int scaleCount) {
  std::vector<COLORREF> colors;
  for (int k = 0; k < scaleCount; ++k) {
    const TColorScale& s = scales[k];
    for (int i = 0; i < s.count; ++i) {
      const double t = s.positions ? s.positions[i] : static_cast<double>(i) / s.count;
      colors.push_back(RGB(Blend(GetRValue(s.from), GetRValue(s.to), t),
                           Blend(GetGValue(s.from), GetGValue(s.to), t),
                           Blend(GetBValue(s.from), GetBValue(s.to), t)));
    }
  }
  return colors;
}

TScaleTable::TScaleTable(const TColorScale* scales, int scaleCount) {
  int first = 0;
  for (int k = 0; k < scaleCount; ++k) {
    scales_.push_back(Scale{first, scales[k].count});
    first += scales[k].count;
  }
  SelectAllScales();
}

TScaleTable::TScaleTable(int entryCount) : scales_{Scale{0, entryCount}} { SelectAllScales(); }

void TScaleTable::SelectScaleRange(int first, int last) {
  if (scales_.empty()) return;
  const int top = ScaleCount() - 1;
  const int from = std::clamp(first, 0, top);
  const int to = std::max(std::min(last == -1 ? first : last, top), from);
  rangeFirst_ = scales_[from].first;
  rangeCount_ = 0;
  for (int k = from; k <= to; ++k) rangeCount_ += scales_[k].count;
}

int TScaleTable::EntryInRange(int offset) const {
  return std::clamp(rangeFirst_ + offset, rangeFirst_, std::max(RangeLast(), rangeFirst_));
}

int TScaleTable::EntryOfValue(double value) const {
  // A value that is no number (an empty picture's 0 / 0) shows as the
  // range's first entry.
  if (std::isnan(value)) return rangeFirst_;
  const double i = std::trunc(rangeFirst_ + (rangeCount_ - 1) * value);
  return static_cast<int>(
      std::clamp(i, static_cast<double>(rangeFirst_), static_cast<double>(std::max(RangeLast(), rangeFirst_))));
}
