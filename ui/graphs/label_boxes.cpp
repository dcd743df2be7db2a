#include "ui/graphs/label_boxes.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/gdi.h"

namespace {

bool Overlaps(const TRect& a, const TRect& b) { return !(a & b).IsEmpty(); }

bool Inside(const TRect& box, const TRect& bounds) {
  return box.left >= bounds.left && box.right <= bounds.right && box.top >= bounds.top &&
         box.bottom <= bounds.bottom;
}

// The shift that brings [lo, hi) inside [min, max), the lower edge first.
int Shift(int lo, int hi, int min, int max) {
  if (hi > max) return std::max(max - hi, min - lo);
  if (lo < min) return min - lo;
  return 0;
}

}  // namespace

TRect TextBox(const TDC& dc, int x, int y, const char* text, UINT align) {
  const TSize extent = dc.GetTextExtent(text, static_cast<int>(std::strlen(text)));
  TEXTMETRIC tm{};
  dc.GetTextMetrics(tm);
  int left = x;
  if ((align & TA_CENTER) == TA_CENTER)
    left = x - extent.cx / 2;
  else if (align & TA_RIGHT)
    left = x - extent.cx;
  int top = y;
  if ((align & TA_BASELINE) == TA_BASELINE)
    top = y - tm.tmAscent;
  else if (align & TA_BOTTOM)
    top = y - tm.tmHeight;
  return TRect(left, top, left + extent.cx, top + tm.tmHeight);
}

TRect KeepInside(TRect box, const TRect& bounds) {
  box.Offset(Shift(box.left, box.right, bounds.left, bounds.right),
             Shift(box.top, box.bottom, bounds.top, bounds.bottom));
  return box;
}

TRect ClearOf(const TRect& box, const std::vector<TRect>& placed, const TRect& bounds) {
  const int step = std::max(box.Height(), 1);
  const int reach = bounds.Height() / step + 1;
  for (int k = 0; k <= reach; ++k) {
    for (const int dy : {-k * step, k * step}) {
      const TRect moved = box.OffsetBy(0, dy);
      if (!Inside(moved, bounds)) continue;
      if (std::none_of(placed.begin(), placed.end(),
                       [&](const TRect& p) { return Overlaps(moved, p); }))
        return moved;
    }
  }
  return box;
}
