#pragma once
// TRayLanes: a block of rays in structure-of-arrays form, the way the batch
// trace carries them across one surface at a time, and the vector kernels that
// carry a whole block across an untilted plane or sphere. The kernels give
// every lane the bits TSurface::TraceRay gives that ray: the same operations
// in the same order, with IEEE square roots and divisions; a lane they can't
// finish (a sphere hit on its far side) goes through TSurface::TraceRay.

#include "optics/surface/current_ray.h"
#include "optics/surface/surface.h"

constexpr int kLaneGroup = 8;   // lanes a kernel takes at a time
constexpr int kLaneBlock = 64;  // rays per block; a multiple of kLaneGroup

struct TRayLanes {
  alignas(32) double Px[kLaneBlock];
  alignas(32) double Py[kLaneBlock];
  alignas(32) double Pz[kLaneBlock];
  alignas(32) double Dx[kLaneBlock];
  alignas(32) double Dy[kLaneBlock];
  alignas(32) double Dz[kLaneBlock];
  alignas(32) double Step[kLaneBlock];
  int Status[kLaneBlock];
  int Lost[kLaneBlock];
  int Code[kLaneBlock];
  int LostSurface[kLaneBlock];  // the surfaces neither read nor write it
  int Live[kLaneBlock];    // 1 while the lane is still traced
  int Result[kLaneBlock];  // what the last surface returned, for live lanes
  int Count = 0;           // lanes in use, a multiple of kLaneGroup; the rest are not live

  // Inline: the batch trace moves every ray in and out of the lanes.
  TCurrentRay Ray(int j) const {
    TCurrentRay ray;
    ray.Status = Status[j];
    ray.Lost = Lost[j];
    ray.Code = Code[j];
    ray.LostSurface = LostSurface[j];
    ray.Pos[0] = Px[j];
    ray.Pos[1] = Py[j];
    ray.Pos[2] = Pz[j];
    ray.Dir[0] = Dx[j];
    ray.Dir[1] = Dy[j];
    ray.Dir[2] = Dz[j];
    ray.Step = Step[j];
    return ray;
  }
  void Store(int j, const TCurrentRay& ray) {
    Status[j] = ray.Status;
    Lost[j] = ray.Lost;
    Code[j] = ray.Code;
    LostSurface[j] = ray.LostSurface;
    Px[j] = ray.Pos[0];
    Py[j] = ray.Pos[1];
    Pz[j] = ray.Pos[2];
    Dx[j] = ray.Dir[0];
    Dy[j] = ray.Dir[1];
    Dz[j] = ray.Dir[2];
    Step[j] = ray.Step;
  }
  // Carries lane j across the surface the scalar way.
  void TraceLane(const TSurface& surface, int j);
};

// rays[0, count) into lanes [0, count), and lanes [from, to) back into
// rays[from, to), a whole ray each, as Store and Ray move one; only when
// RayLaneKernelsAvailable().
void GatherLanes(const TCurrentRay* rays, int count, TRayLanes& lanes);
void ScatterLanes(const TRayLanes& lanes, int from, int to, TCurrentRay* rays);

// True when the processor runs the vector kernels.
bool RayLaneKernelsAvailable();
// Every live lane across the surface (TracePath Plane or Sphere respectively);
// only when RayLaneKernelsAvailable(). Lanes that are not live may be written
// over. Each kernel returns how many live lanes the surface did not pass (a
// Result other than RayPassed).
int TracePlaneLanes(const TSurface& surface, TRayLanes& lanes);
int TraceSphereLanes(const TSurface& surface, TRayLanes& lanes);
// The untilted standard asphere (type 5) without hologram or zones, whose
// intersection the general route solves numerically.
bool IsPlainStandardAsphere(const TSurface& surface);
int TraceStandardAsphereLanes(const TSurface& surface, TRayLanes& lanes);
