#include "animation/animation_info.h"

#include <cmath>
#include <utility>

TElementAnimationInfo::TElementAnimationInfo() {
  for (int i = 0; i < 3; ++i) {
    PosRange[i].Allocate(2, 1);
    RotRange[i].Allocate(2, 1);
  }
}

bool CycleSteps(double extent, double step, int& steps) {
  const double count = extent / step + 0.5;
  steps = 0;
  if (!(std::fabs(count) <= kMostCycleSteps)) return false;
  steps = static_cast<int>(count);
  return true;
}

void TCommonAnimationInfo::Clear() {
  Records.Resize(0, 0);
  SavedPositions.Resize(0, 0);
  SavedOrientations.Resize(0, 0);
}

void LimitAnimationValue(double& value, double& step, double lower, double upper, int goBack) {
  const double direction = step != 0.0 ? step / std::fabs(step) : 1.0;
  if (direction > 0.0 && value > upper) {
    if (goBack) {
      value = lower;
    } else {
      step = -step;
      value = upper + step;
    }
  } else if (direction <= 0.0 && value < lower) {
    if (goBack) {
      value = upper;
    } else {
      step = -step;
      value = lower + step;
    }
  }
}

void SortPair(double& a, double& b) {
  if (b < a) std::swap(a, b);
}
