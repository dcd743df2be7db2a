#include "ui/dialogs/field_navigation.h"

#include <cstdlib>

namespace {

constexpr long long kFarthest = 32000;

}  // namespace

int NearestField(const std::vector<RECT>& fields, int current, int caretX, FieldDirection direction) {
  if (current < 0 || current >= static_cast<int>(fields.size())) return -1;
  const RECT& c = fields[static_cast<std::size_t>(current)];
  const long long cx = c.left + caretX;
  long long best = kFarthest;
  int target = -1;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const RECT& k = fields[i];
    long long gap = 0, offset = 0;
    switch (direction) {
      case FieldDirection::Up: gap = c.top - k.bottom; offset = std::llabs(k.left - cx); break;
      case FieldDirection::Down: gap = k.top - c.bottom; offset = std::llabs(k.left - cx); break;
      case FieldDirection::Left: gap = c.left - k.right; offset = std::llabs(k.top - c.top); break;
      case FieldDirection::Right: gap = k.left - c.right; offset = std::llabs(k.top - c.top); break;
    }
    if (gap < 1) continue;
    const long long d = gap * gap + offset * offset;
    if (d <= best) {
      best = d;
      target = static_cast<int>(i);
    }
  }
  return target;
}
