#pragma once
// The state of the lens animation: one record per animated element, with
// its steps, ranges and current values, and the places and orientations of
// every surface at the start, from which each step rebuilds the system.
//
// Axes: the system's global coordinates in its own order, the first along
// the optical axis. The file's keys name them the other way round: PosZ and
// RotZ act on the first coordinate or angle, PosY/RotY on the second,
// PosX/RotX on the third. Every per-axis array here is indexed that way:
// [0] Z (first), [1] Y (second), [2] X (third).

#include "foundation/mem.h"
#include "foundation/points.h"

// RotOrigin's first value when the file gives none: the element turns about
// its own current position.
constexpr double kRotationOriginUnset = 2147483647.0;

// One animated value: where it is and the limits it moves between.
struct TAnimatedValue {
  double Current = 0.0;
  double Lower = 0.0;
  double Upper = 0.0;
};

class TElementAnimationInfo {
 public:
  TElementAnimationInfo();
  ~TElementAnimationInfo() = default;
  TElementAnimationInfo(const TElementAnimationInfo&) = default;
  TElementAnimationInfo& operator=(const TElementAnimationInfo&) = default;

  int Element = 0;            // index in the system's element list
  double dPos[3] = {};        // displacement per step (length unit)
  double dRot[3] = {};        // rotation per step, degrees
  Mem<double> PosRange[3];    // min, max displacement from the start
  Mem<double> RotRange[3];    // min, max rotation from the start, degrees
  double RotOrigin[3] = {kRotationOriginUnset, kRotationOriginUnset, kRotationOriginUnset};
  TAnimatedValue Pos[3];      // absolute position along each axis
  TAnimatedValue Rot[3];      // rotation from the start, degrees
  int GoBack = 0;             // 0: turn back at a limit; else jump to the other
};

class TCommonAnimationInfo {
 public:
  TCommonAnimationInfo() = default;
  ~TCommonAnimationInfo() { Clear(); }
  TCommonAnimationInfo(const TCommonAnimationInfo&) = delete;
  TCommonAnimationInfo& operator=(const TCommonAnimationInfo&) = delete;

  // Frees the records and both point arrays.
  void Clear();
  int RecordCount() const { return Records.Count(); }

  Mem<TElementAnimationInfo> Records;  // one row
  Mem<DPOINT3> SavedPositions;         // global origin of every surface
  Mem<DPOINT3> SavedOrientations;      // global angles of every surface, radians
  int Continuous = 0;
  int StepCount = 0;    // steps of one cycle of the lens animation
  int StepCounter = 0;  // steps made since the start
};

// More steps than a cycle of any animation makes: a file whose range and
// step ask for more is damaged.
constexpr int kMostCycleSteps = 1000000;
// The steps that cover a range at the given step: the range over the step,
// plus one half, truncated. False (steps 0) when that is not a number of at
// most kMostCycleSteps either way, a step of 0 among them.
bool CycleSteps(double extent, double step, int& steps);

// Keeps one animated value within its limits after its step was added:
// past a limit it is reflected back inside (the step turns round) or, with
// goBack, jumps to the other limit.
void LimitAnimationValue(double& value, double& step, double lower, double upper, int goBack);
// Puts the pair in ascending order.
void SortPair(double& a, double& b);
