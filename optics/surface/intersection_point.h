#pragma once
// The per-surface records of a traced ray (TIntersectionPoint, a foundation
// element record) end at the first record whose x carries this marker.

#include "foundation/element_records.h"

constexpr double EndOfPoints = 1.797693e+308;

// True for the end marker; also for the largest double, which some writers use.
inline bool IsEndOfPoints(const TIntersectionPoint& point) {
  return point.x >= EndOfPoints;
}
