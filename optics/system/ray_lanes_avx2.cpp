// The plane, sphere and standard-asphere kernels of the batch trace, eight
// rays at a time. Only these functions are compiled for AVX2 (no FMA: a fused
// product would round differently from the scalar trace); the caller checks
// the processor first. Every formula is the scalar one of the surface trace,
// operation for operation, so that each lane gets the same bits.
//
// A group whose live lanes all meet the surface inside its bounds and are
// refracted (nearly every group of a well-designed system) is written back
// whole, lanes that are not live included: the batch trace keeps nothing in
// those. Any other group goes through one out-of-line routine that settles
// its lanes one by one.

#include <immintrin.h>

#include <cstddef>

#include "optics/surface/general_parameters.h"
#include "optics/surface/ray_limits.h"
#include "optics/system/ray_lanes.h"

// clang ignores GCC's target pragma; its own pragma gives every function of
// the file the same target (clang's AVX2 has no FMA unless asked for).
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,popcnt,prfchw"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,no-fma,popcnt,prfchw")
#endif

namespace {

// Eight lanes to a group, as two vectors side by side: the two halves' long
// chains of divisions and square roots run interleaved.
constexpr int kVectors = 2;
constexpr int kWidth = 4 * kVectors;
static_assert(kWidth == kLaneGroup);
constexpr int kAll = (1 << kWidth) - 1;

// Eight lanes of doubles; masks are all-ones or all-zeros lanes.
struct V {
  __m256d a[kVectors];
};

// r.a[u] = expression for each vector u of the group.
#define RUV_EACH(expression)                                  \
  V r;                                                        \
  for (int u = 0; u < kVectors; ++u) r.a[u] = (expression); \
  return r

#define RUV_LANEWISE(op, intrinsic) \
  [[gnu::always_inline]] inline V op(V x, V y) { RUV_EACH(intrinsic(x.a[u], y.a[u])); }
RUV_LANEWISE(operator+, _mm256_add_pd)
RUV_LANEWISE(operator-, _mm256_sub_pd)
RUV_LANEWISE(operator*, _mm256_mul_pd)
RUV_LANEWISE(operator/, _mm256_div_pd)
RUV_LANEWISE(Or, _mm256_or_pd)
RUV_LANEWISE(And, _mm256_and_pd)
RUV_LANEWISE(AndNot, _mm256_andnot_pd)  // ~x & y
RUV_LANEWISE(Xor, _mm256_xor_pd)
// x < y ? x : y, and y where either is NaN.
RUV_LANEWISE(Min, _mm256_min_pd)
#undef RUV_LANEWISE

[[gnu::always_inline]] inline V Set(double x) { RUV_EACH(_mm256_set1_pd(x)); }
[[gnu::always_inline]] inline V Zero() { RUV_EACH(_mm256_setzero_pd()); }
[[gnu::always_inline]] inline V Load(const double* p) { RUV_EACH(_mm256_load_pd(p + 4 * u)); }
[[gnu::always_inline]] inline void Put(double* p, V v) {
  for (int u = 0; u < kVectors; ++u) _mm256_store_pd(p + 4 * u, v.a[u]);
}
[[gnu::always_inline]] inline V Sqrt(V x) { RUV_EACH(_mm256_sqrt_pd(x.a[u])); }
[[gnu::always_inline]] inline V SignBit() { return Set(-0.0); }
[[gnu::always_inline]] inline V Abs(V x) { return AndNot(SignBit(), x); }
[[gnu::always_inline]] inline V Neg(V x) { return Xor(x, SignBit()); }
[[gnu::always_inline]] inline V CopySign(V magnitude, V sign) {
  return Or(AndNot(SignBit(), magnitude), And(SignBit(), sign));
}
[[gnu::always_inline]] inline V Select(V mask, V yes, V no) {
  RUV_EACH(_mm256_blendv_pd(no.a[u], yes.a[u], mask.a[u]));
}
// +0 where mask is set, x elsewhere: what a select of zero gives.
[[gnu::always_inline]] inline V ZeroWhere(V mask, V x) { return AndNot(mask, x); }
// Ordered comparisons: false for NaN, as the scalar operators.
template <int predicate>
[[gnu::always_inline]] inline V Compare(V x, V y) {
  RUV_EACH(_mm256_cmp_pd(x.a[u], y.a[u], predicate));
}
[[gnu::always_inline]] inline V Lt(V x, V y) { return Compare<_CMP_LT_OQ>(x, y); }
[[gnu::always_inline]] inline V Gt(V x, V y) { return Compare<_CMP_GT_OQ>(x, y); }
[[gnu::always_inline]] inline V Ne(V x, V y) { return Compare<_CMP_NEQ_UQ>(x, y); }
[[gnu::always_inline]] inline V Eq(V x, V y) { return Compare<_CMP_EQ_OQ>(x, y); }
[[gnu::always_inline]] inline V Le(V x, V y) { return Compare<_CMP_LE_OQ>(x, y); }
[[gnu::always_inline]] inline int Bits(V mask) {
  int bits = 0;
  for (int u = 0; u < kVectors; ++u) bits |= _mm256_movemask_pd(mask.a[u]) << 4 * u;
  return bits;
}

// The lanes named by bits as a mask.
[[gnu::always_inline]] inline V MaskOf(int bits) {
  const __m256i each = _mm256_setr_epi64x(1, 2, 4, 8);
  RUV_EACH(_mm256_castsi256_pd(
      _mm256_cmpeq_epi64(_mm256_and_si256(_mm256_set1_epi64x(bits >> 4 * u), each), each)));
}
#undef RUV_EACH

// Eight int lanes of the block at j.
[[gnu::always_inline]] inline __m256i LoadInts(const int* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
[[gnu::always_inline]] inline void PutInts(int* p, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

[[gnu::always_inline]] inline int LiveBits(const TRayLanes& lanes, int j) {
  const __m256i dead = _mm256_cmpeq_epi32(LoadInts(lanes.Live + j), _mm256_setzero_si256());
  return ~_mm256_movemask_ps(_mm256_castsi256_ps(dead)) & kAll;
}

// The int lanes named by bits as a mask.
[[gnu::always_inline]] inline __m256i IntMaskOf(int bits) {
  const __m256i each = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
  return _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(bits), each), each);
}

// Writes the lanes named by bits and keeps the others: a blend rather than
// a masked store, which some processors run slowly.
[[gnu::always_inline]] inline void Store(double* p, int bits, V value) {
  if (bits != kAll) value = Select(MaskOf(bits), value, Load(p));
  Put(p, value);
}

inline double HalfX(double x, double y) { return x > 0.0 ? x : y; }

// The bound tests at the local hit point (z, y), of any bound shapes.
struct TAnyBounds {
  const TGeneralParameters& g;

  explicit TAnyBounds(const TGeneralParameters& general) : g(general) {}

  [[gnu::always_inline]] V OutsideExternal(V z, V y) const {
    const V u = z - Set(g.BoundPosXExt), v = y - Set(g.BoundPosYExt);
    const double hy = g.DextY;
    switch (g.BoundTypeExt) {
      case BoundRound:
        return Gt(u * u + v * v, Set(hy * hy * kBoundTolerance));
      case BoundSquare:
      case BoundRectangle:
        return Or(Gt(Abs(v), Set(hy)), Gt(Abs(u), Set(HalfX(g.DextX, hy))));
      case BoundEllipse: {
        const double hx = HalfX(g.DextX, hy);
        return Gt(u * u * Set(hy) * Set(hy) + v * v * Set(hx) * Set(hx), Set(hx * hx * hy * hy));
      }
      default:
        return Zero();
    }
  }

  [[gnu::always_inline]] V InsideInternal(V z, V y) const {
    const V u = z - Set(g.BoundPosXInt), v = y - Set(g.BoundPosYInt);
    const double hy = g.DintY;
    switch (g.BoundTypeInt) {
      case BoundRound:
        return Lt(u * u + v * v, Set(hy * hy * kBoundTolerance));
      case BoundSquare:
        return And(Lt(Abs(v), Set(hy)), Lt(Abs(u), Set(hy)));
      case BoundEllipse: {
        const double hx = HalfX(g.DintX, hy);
        return Lt(u * u * Set(hy) * Set(hy) + v * v * Set(hx) * Set(hx), Set(hx * hx * hy * hy));
      }
      case BoundRectangle:
        return And(Lt(Abs(v), Set(hy)), Lt(Abs(u), Set(HalfX(g.DintX, hy))));
      default:
        return Zero();
    }
  }
};

// The common bounds, a round aperture on the axis and no hole, with their
// limit held in a register. z − 0 is z to the bit, so the centre drops out;
// a hole of half-size 0 stops nothing, as no sum of squares is below 0.
struct TRoundBound {
  double limit;

  static bool Fits(const TGeneralParameters& g) {
    const bool hole = g.BoundTypeInt >= BoundRound && g.BoundTypeInt <= BoundRectangle;
    return g.BoundTypeExt == BoundRound && g.BoundPosXExt == 0.0 && g.BoundPosYExt == 0.0 &&
           (!hole || g.DintY == 0.0);
  }
  explicit TRoundBound(const TGeneralParameters& g) : limit(g.DextY * g.DextY * kBoundTolerance) {}

  [[gnu::always_inline]] V OutsideExternal(V z, V y) const {
    return Gt(z * z + y * y, Set(limit));
  }
  [[gnu::always_inline]] V InsideInternal(V, V) const { return Zero(); }
};

// How many of the lanes named by bits have a Result other than RayPassed.
[[gnu::always_inline]] inline int NotPassed(const TRayLanes& lanes, int j, int bits) {
  const __m256i passed =
      _mm256_cmpeq_epi32(LoadInts(lanes.Result + j), _mm256_set1_epi32(RayPassed));
  return __builtin_popcount(bits & ~_mm256_movemask_ps(_mm256_castsi256_ps(passed)));
}

// One group's exit from the surface: where each lane would leave it, its new
// direction and its step.
struct TExit {
  V p[3], d[3], t;
};

// The same as lane bits, for the lanes settled one by one.
struct Group {
  int live;
  int missed, general, stopped, outside, inside, steep, reflected;
};

// What keeps a lane from simply passing the surface, as the kernels report
// it: masks over the eight lanes, stopped as lane bits. The common pass needs
// only to know whether any live lane is concerned, so it gathers every report
// in one mask and keeps the registers for the arithmetic; a group concerned
// is traced again with the reports kept apart.
struct TAnyFault {
  V any;
  int stopped = 0;

  explicit TAnyFault(V flat) : any(flat) {}
  void Missed(V m) { any = Or(any, m); }   // no intersection before the bounds: code -4
  void General(V m) { any = Or(any, m); }  // to the scalar routine
  void Outside(V m) { any = Or(any, m); }
  void Inside(V m) { any = Or(any, m); }
  void Steep(V m) { any = Or(any, m); }  // a cosine beyond 1: code -4 after the bounds
  void Reflected(V m) { any = Or(any, m); }
  void Stopped(int bits) { stopped = bits; }  // the solver gave up: code 0 where it stopped
  bool Concern(int live) const { return ((Bits(any) | stopped) & live) != 0; }
  // A value for lanes totally reflected (total) or refracted: the common pass
  // leaves reflected lanes to the second and takes the refracted value.
  V Bent(V, V, V ifRefracted) const { return ifRefracted; }
  // The factor that makes a direction of squared length s unit, newton where
  // s is near 1: the common pass leaves the other lanes to the second.
  V Normalising(V near, V newton, V) {
    any = Or(any, AndNot(near, SignBit()));
    return newton;
  }
};

// The reports kept apart, for the second pass; it also bends the totally
// reflected lanes and makes every direction unit, as the scalar trace does.
struct TFaultMasks {
  V missed, general, outside, inside, steep, reflected;
  int stopped = 0;
  int live;

  TFaultMasks(V flat, int liveLanes)
      : missed(flat), general(Zero()), outside(Zero()), inside(Zero()), steep(Zero()),
        reflected(Zero()), live(liveLanes) {}
  void Missed(V m) { missed = Or(missed, m); }
  void General(V m) { general = Or(general, m); }
  void Outside(V m) { outside = Or(outside, m); }
  void Inside(V m) { inside = Or(inside, m); }
  void Steep(V m) { steep = Or(steep, m); }
  void Reflected(V m) { reflected = Or(reflected, m); }
  void Stopped(int bits) { stopped = bits; }
  V Bent(V total, V ifReflected, V ifRefracted) const {
    return Select(total, ifReflected, ifRefracted);
  }
  V Normalising(V near, V newton, V s) const {
    if ((Bits(near) & live) == live) return newton;
    return Select(near, newton, Set(1.0) / Sqrt(s));
  }
  Group GroupOf() const {
    const int miss = Bits(missed);
    return {live,          miss,          Bits(general) & ~miss, stopped, Bits(outside),
            Bits(inside), Bits(steep), Bits(reflected)};
  }
};

// The int lanes of a group whose live lanes all passed: the status words as
// the surface routines leave them.
[[gnu::always_inline]] inline void PassInts(TRayLanes& lanes, int j, int live, bool unbounded) {
  const __m256i liveMask = IntMaskOf(live), passed = _mm256_set1_epi32(RayPassed);
  __m256i lost = LoadInts(lanes.Lost + j), code = LoadInts(lanes.Code + j);
  if (unbounded) {
    lost = _mm256_andnot_si256(liveMask, lost);
    code = _mm256_blendv_epi8(code, passed, liveMask);
    PutInts(lanes.Lost + j, lost);
    PutInts(lanes.Code + j, code);
  }
  const __m256i clear = _mm256_cmpeq_epi32(lost, _mm256_setzero_si256());
  const __m256i result = _mm256_blendv_epi8(code, passed, clear);
  PutInts(lanes.Result + j, _mm256_blendv_epi8(LoadInts(lanes.Result + j), result, liveMask));
}

// Moves the lanes named by moved to their exit, and the lanes named by
// placed only to its point and step.
[[gnu::always_inline]] inline void Move(TRayLanes& lanes, int j, int placed, int moved,
                                        const TExit& exit) {
  Store(lanes.Px + j, placed, exit.p[0]);
  Store(lanes.Py + j, placed, exit.p[1]);
  Store(lanes.Pz + j, placed, exit.p[2]);
  Store(lanes.Step + j, placed, exit.t);
  if (!moved) return;
  Store(lanes.Dx + j, moved, exit.d[0]);
  Store(lanes.Dy + j, moved, exit.d[1]);
  Store(lanes.Dz + j, moved, exit.d[2]);
}

bool Unbounded(const TGeneralParameters& g) {
  return g.BoundTypeExt < BoundRound || g.BoundTypeExt > BoundRectangle;
}

// A group with a lane that didn't simply pass: each live lane's status words
// as the surface routines leave them, the lanes that moved on to the hit
// point written, and the count of live lanes the surface didn't pass.
int SettleGroup(const TSurface& surface, TRayLanes& lanes, int j, const Group& group,
                const TExit& exit) {
  const bool unbounded = Unbounded(surface.General);
  int moved = 0;
  for (int k = 0; k < kWidth; ++k) {
    const int bit = 1 << k, lane = j + k;
    if (!(group.live & bit)) continue;
    int& lost = lanes.Lost[lane];
    int& code = lanes.Code[lane];
    if (group.missed & bit) {
      lost = 1;
      code = lanes.Result[lane] = RayNoIntersection;
      continue;
    }
    if (group.general & bit) {
      lanes.TraceLane(surface, lane);
      continue;
    }
    if (group.stopped & bit) {
      lost = 1;
      code = lanes.Result[lane] = RayStopped;
      continue;
    }
    const bool out = group.outside & bit, in = group.inside & bit;
    if (out) {
      lost = 1;
      code = RayOutsideBound;
    } else if (unbounded) {
      lost = 0;
      code = RayPassed;
    }
    if (in) {
      lost = 1;
      code = RayInsideObscuration;
    }
    if ((out || in) && lanes.Status[lane] == 0) {
      lanes.Result[lane] = code;
      continue;
    }
    if (group.steep & bit) {
      lost = 1;
      code = lanes.Result[lane] = RayNoIntersection;
      continue;
    }
    if (group.reflected & bit) {
      lost = 1;
      code = RayTotalReflection;
    }
    lanes.Result[lane] = lost == 0 ? RayPassed : code;
    moved |= bit;
  }
  // A lane the solver gave up on stops where it was left, still heading as
  // it came.
  const int placed = moved | (group.stopped & group.live);
  if (placed) Move(lanes, j, placed, moved, exit);
  return NotPassed(lanes, j, group.live);
}

// The body's hit point q (in exit.p, local axes) and new direction (in
// exit.d, near unit length) turned into the exit: the direction made unit and
// the point back in global axes.
template <typename Faults>
[[gnu::always_inline]] inline void Propose(const double origin[3], TExit& exit, Faults& faults) {
  V* e = exit.d;
  const V s = e[0] * e[0] + e[1] * e[1] + e[2] * e[2];
  const V near = Lt(Abs(s - Set(1.0)), Set(1e-8));
  const V inverse = faults.Normalising(near, Set(1.5) - Set(0.5) * s, s);
  const V tiny = Set(kTinyMagnitude);
  for (int c = 0; c < 3; ++c) {
    e[c] = e[c] * inverse;
    e[c] = ZeroWhere(Lt(Abs(e[c]), tiny), e[c]);
    exit.p[c] = exit.p[c] + Set(origin[c]);
  }
}

// Factors kn, kd of the new direction kn·n + kd·d (refraction, or reflection
// where Δ < 0) at incidence cosine c.
template <typename Faults>
[[gnu::always_inline]] inline void Bend(double mu, V c, V delta, V& kn, V& kd, Faults& faults) {
  const V reflected = Lt(delta, Zero());
  faults.Reflected(reflected);
  const V root = Sqrt(delta);
  if (mu >= 0.0) {
    kn = root - Set(mu) * c;
    kd = Set(mu);
  } else {
    kn = Neg(root - Set(mu) * c);
    kd = Set(-mu);
  }
  kn = faults.Bent(reflected, Neg(c + c), kn);
  kd = faults.Bent(reflected, Set(1.0), kd);
}

// A group in the surface's frame: position p and direction d against the
// vertex, f the direction turned towards +x (flip holds the sign bit that
// turns it), and the lanes whose direction has no axial component (they meet
// no surface). Forward: every live lane runs towards +x, so nothing turns and
// the compiler drops the turning.
struct TArrival {
  V p[3], d[3], f[3];
  V flip;
  V flat;
};

template <bool kForward>
[[gnu::always_inline]] inline TArrival Arrive(const double origin[3], const TRayLanes& lanes,
                                              int j) {
  TArrival a;
  a.p[0] = Load(lanes.Px + j) - Set(origin[0]);
  a.p[1] = Load(lanes.Py + j) - Set(origin[1]);
  a.p[2] = Load(lanes.Pz + j) - Set(origin[2]);
  a.d[0] = Load(lanes.Dx + j);
  a.d[1] = Load(lanes.Dy + j);
  a.d[2] = Load(lanes.Dz + j);
  if constexpr (kForward) {
    a.flat = a.flip = Zero();
    for (int c = 0; c < 3; ++c) a.f[c] = a.d[c];
    return a;
  }
  a.flat = Lt(Abs(a.d[0]), Set(kTinyMagnitude));
  // Negating is flipping the sign bit, so this is the scalar d[0] < 0 ? −d : d.
  a.flip = And(Lt(a.d[0], Zero()), SignBit());
  for (int c = 0; c < 3; ++c) a.f[c] = Xor(a.d[c], a.flip);
  return a;
}

// A group that some report concerns, traced again with the reports kept
// apart and settled lane by lane: the arithmetic is the same, so are the
// bits. Out of line, so that the common path keeps its registers.
template <typename Body>
[[gnu::noinline]] int TraceFaultyGroup(const TSurface& surface, TRayLanes& lanes, int j,
                                       int live, const double origin[3], const Body& body) {
  const TArrival arrival = Arrive<false>(origin, lanes, j);
  TExit exit;
  TFaultMasks faults(arrival.flat, live);
  body(arrival, live, exit, faults);
  Propose(origin, exit, faults);
  return SettleGroup(surface, lanes, j, faults.GroupOf(), exit);
}

// The common pass over one group: body(arrival, live, exit, faults) leaves
// the local hit point, the new direction and the step in exit, and the group
// is written back whole when every live lane passed, else traced again and
// settled lane by lane. Returns the live lanes the surface didn't pass.
template <bool kForward, typename Body>
[[gnu::always_inline]] inline int TraceGroup(const TSurface& surface, TRayLanes& lanes, int j,
                                             int live, const double origin[3], bool unbounded,
                                             const Body& body) {
  const TArrival arrival = Arrive<kForward>(origin, lanes, j);
  TExit exit;
  TAnyFault faults(arrival.flat);
  body(arrival, live, exit, faults);
  Propose(origin, exit, faults);
  if (faults.Concern(live)) [[unlikely]]
    return TraceFaultyGroup(surface, lanes, j, live, origin, body);
  Move(lanes, j, kAll, kAll, exit);
  PassInts(lanes, j, live, unbounded);
  return NotPassed(lanes, j, live);
}

// A group with a lane that runs backwards or across: out of line, as it
// comes only after mirrors.
template <typename Body>
[[gnu::noinline]] int TraceTurningGroup(const TSurface& surface, TRayLanes& lanes, int j,
                                        int live, const double origin[3], bool unbounded,
                                        const Body& body) {
  return TraceGroup<false>(surface, lanes, j, live, origin, unbounded, body);
}

// Runs the kernel's body on every group with a live lane; returns the live
// lanes the surface didn't pass.
template <typename Body>
[[gnu::always_inline]] inline int ForEachGroup(const TSurface& surface, TRayLanes& lanes,
                                                const Body& body) {
  const TGeneralParameters& g = surface.General;
  // Locals rather than the surface's fields: stores to the lanes can't
  // change them, so they stay in registers across the groups.
  const double origin[3] = {g.Dx, g.Dy, g.Dz};
  const bool unbounded = Unbounded(g);
  const int count = lanes.Count;
  int stopped = 0;
  for (int j = 0; j < count; j += kWidth) {
    const int live = LiveBits(lanes, j);
    if (!live) continue;
    // Axial direction components of at least the tiny magnitude (false for
    // NaN): the lanes that need no turning and do meet the surface.
    const int ahead = Bits(Compare<_CMP_GE_OQ>(Load(lanes.Dx + j), Set(kTinyMagnitude)));
    if ((live & ~ahead) == 0) [[likely]]
      stopped += TraceGroup<true>(surface, lanes, j, live, origin, unbounded, body);
    else
      stopped += TraceTurningGroup(surface, lanes, j, live, origin, unbounded, body);
  }
  return stopped;
}

template <typename Bounds>
int PlaneLanes(const TSurface& surface, TRayLanes& lanes) {
  const TGeneralParameters& g = surface.General;
  const double mu = g.NBefore / g.NAfter;
  const Bounds bounds(g);
  return ForEachGroup(surface, lanes, [&](const TArrival& arrival, int, TExit& exit,
                                          auto& faults) __attribute__((always_inline)) {
    const auto& [p, d, f, flip, flat] = arrival;
    const V t = Neg(p[0]) / f[0];
    const V q[3] = {p[0] + t * f[0], p[1] + t * f[1], p[2] + t * f[2]};
    faults.Outside(bounds.OutsideExternal(q[2], q[1]));
    faults.Inside(bounds.InsideInternal(q[2], q[1]));

    faults.Steep(Gt(f[0], Set(kCosineTolerance)));
    // The cosine clamped to 1, NaN kept.
    const V c = Min(Set(1.0), f[0]);
    V kn, kd;
    Bend(mu, c, Set(1.0) - Set(mu * mu) * (Set(1.0) - c * c), kn, kd, faults);
    exit = {{q[0], q[1], q[2]}, {Xor(kn, flip) + kd * d[0], kd * d[1], kd * d[2]}, t};
  });
}

template <typename Bounds>
int SphereLanes(const TSurface& surface, TRayLanes& lanes) {
  const TGeneralParameters& g = surface.General;
  const double mu = g.NBefore / g.NAfter, mu2 = mu * mu;
  const double radius = g.R, curv = 1.0 / g.R;
  const Bounds bounds(g);
  const V zero = Zero();
  return ForEachGroup(surface, lanes, [&](const TArrival& arrival, int, TExit& exit,
                                          auto& faults) __attribute__((always_inline)) {
    const auto& [p, d, f, flip, flat] = arrival;
    const V inverseL = Set(1.0) / f[0], l2 = f[0] * f[0];
    const V y = p[1] * f[0] - p[0] * f[1], z = p[2] * f[0] - p[0] * f[2];
    const V b = y * f[1] + z * f[2] - Set(radius) * l2;
    const V c = y * y + z * z;
    V disc = b * b - c;
    disc = ZeroWhere(Lt(Abs(disc), Set(0.25 * kFlatQuadratic) * l2), disc);
    faults.Missed(Lt(disc, zero));
    const V root = CopySign(Sqrt(disc), b);
    const V k = Set(curv) * inverseL;
    const V cosine2 = disc * (k * k);
    const V t0 = Neg(p[0]) * inverseL;
    const V tangent[3] = {p[0] + t0 * f[0], p[1] + t0 * f[1], p[2] + t0 * f[2]};
    const V sum = b + root;
    const V step = And(Ne(sum, zero), Neg(c) * inverseL / sum);
    const V t = t0 + step;
    const V q[3] = {tangent[0] + step * f[0], tangent[1] + step * f[1], tangent[2] + step * f[2]};
    faults.General(Or(Lt(Set(1.0) - q[0] * Set(curv), zero), Gt(cosine2, Set(1.0))));
    faults.Outside(bounds.OutsideExternal(q[2], q[1]));
    faults.Inside(bounds.InsideInternal(q[2], q[1]));

    const V cosine = Neg(root) * k;
    V kn, kd;
    Bend(mu, cosine, Set(1.0 - mu2) + Set(mu2) * cosine2, kn, kd, faults);
    const V h = Xor(kn, flip), gq = h * Set(curv);
    exit = {{q[0], q[1], q[2]},
            {h + kd * d[0] - gq * q[0], kd * d[1] - gq * q[1], kd * d[2] - gq * q[2]},
            t};
  });
}

template <typename Bounds>
int StandardAsphereLanes(const TSurface& surface, TRayLanes& lanes) {
  const TGeneralParameters& g = surface.General;
  const double* a = surface.AsCoef.Data();
  const int terms = surface.AsCoef.Count();
  const double c = a[0];
  const double k = terms > 1 ? 1.0 + a[1] : 1.0;
  const double kcc = k * c * c;
  const double mu = g.NBefore / g.NAfter;
  const double sign = mu >= 0.0 ? 1.0 : -1.0;
  const Bounds bounds(g);
  const V zero = Zero(), one = Set(1.0);
  return ForEachGroup(surface, lanes, [&](const TArrival& arrival, int live, TExit& exit,
                                          auto& faults) __attribute__((always_inline)) {
    const auto& [p, d, f, flip, flat] = arrival;
    // From the tangent plane, Newton steps s along the line to the surface
    // x = c·ρ²/(1 + √(1 − K·c²·ρ²)) + Σ a_i·ρ^(2i); each lane stops on its own.
    const V t0 = Neg(p[0]) / f[0];
    const V start[3] = {p[0] + t0 * f[0], p[1] + t0 * f[1], p[2] + t0 * f[2]};
    V s = zero, slopeAtHit = zero;
    const int alive = live & ~Bits(flat);
    int active = alive, found = 0;
    for (int iteration = 1; iteration < kMaxSolverSteps && active; ++iteration) {
      const V x = start[0] + s * f[0], y = start[1] + s * f[1], z = start[2] + s * f[2];
      const V rho2 = y * y + z * z;
      const V w = one - Set(kcc) * rho2;
      const int rim = Bits(Le(w, Set(kStandardRim))) & active;
      const V root = Sqrt(w);
      V poly = zero, slope = zero;
      for (int i = terms - 1; i >= 2; --i) {
        poly = (poly + Set(a[i])) * rho2;
        slope = slope * rho2 + Set(i * a[i]);
      }
      const V sag = Set(c) * rho2 / (one + root) + poly * rho2;
      const V dsag = Set(c) / root + Set(2.0) * slope * rho2;
      const V fp = dsag * (y * f[1] + z * f[2]) - f[0];
      const int level = Bits(Eq(fp, zero)) & active & ~rim;
      const V delta = Neg(sag - x) / fp;
      const int converged = Bits(Le(Abs(delta), Set(kStandardStep))) & active & ~rim & ~level;
      found |= converged;
      slopeAtHit = Select(MaskOf(converged), dsag, slopeAtHit);
      active &= ~(rim | level | converged);
      s = Select(MaskOf(active), s + delta, s);
    }
    V q[3] = {start[0] + s * f[0], start[1] + s * f[1], start[2] + s * f[2]};
    V n[3] = {Set(-1.0), q[1] * slopeAtHit, q[2] * slopeAtHit};
    const V length = Sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (V& v : n) v = v / length;
    faults.Stopped(alive & ~(found & ~Bits(Eq(n[0], zero))));
    const V t = (q[0] - p[0]) * f[0] + (q[1] - p[1]) * f[1] + (q[2] - p[2]) * f[2];
    // The normal points along the travel.
    const V turn = Xor(And(Lt(n[0], zero), SignBit()), flip);
    for (V& v : n) v = Xor(v, turn);
    faults.Outside(bounds.OutsideExternal(q[2], q[1]));
    faults.Inside(bounds.InsideInternal(q[2], q[1]));

    V cosine = d[0] * n[0] + d[1] * n[1] + d[2] * n[2];
    faults.Steep(Gt(Abs(cosine), Set(kCosineTolerance)));
    cosine = Select(Gt(Abs(cosine), one), Select(Gt(cosine, zero), one, Set(-1.0)), cosine);
    const V delta = one - Set(mu * mu) * (one - cosine * cosine);
    const V total = Lt(delta, zero);
    faults.Reflected(total);
    // Total reflection: μ = −1, sign −1, root c.
    const V muL = faults.Bent(total, Set(-1.0), Set(mu));
    const V signL = faults.Bent(total, Set(-1.0), Set(sign));
    const V root = faults.Bent(total, cosine, Sqrt(delta));
    const V kn = signL * (root - muL * cosine), kd = signL * muL;
    exit = {{q[0], q[1], q[2]},
            {kn * n[0] + kd * d[0], kn * n[1] + kd * d[1], kn * n[2] + kd * d[2]},
            t};
  });
}

}  // namespace

int TracePlaneLanes(const TSurface& surface, TRayLanes& lanes) {
  return TRoundBound::Fits(surface.General) ? PlaneLanes<TRoundBound>(surface, lanes)
                                            : PlaneLanes<TAnyBounds>(surface, lanes);
}

int TraceSphereLanes(const TSurface& surface, TRayLanes& lanes) {
  return TRoundBound::Fits(surface.General) ? SphereLanes<TRoundBound>(surface, lanes)
                                            : SphereLanes<TAnyBounds>(surface, lanes);
}

int TraceStandardAsphereLanes(const TSurface& surface, TRayLanes& lanes) {
  return TRoundBound::Fits(surface.General) ? StandardAsphereLanes<TRoundBound>(surface, lanes)
                                            : StandardAsphereLanes<TAnyBounds>(surface, lanes);
}

namespace {

// A ray as two vectors of four doubles, Dir with Pos[0] and Pos with Step,
// and its four int words as one vector: the record's layout.
static_assert(sizeof(TCurrentRay) == 72);
static_assert(offsetof(TCurrentRay, Status) == 0 && offsetof(TCurrentRay, Lost) == 4 &&
              offsetof(TCurrentRay, Code) == 8 && offsetof(TCurrentRay, LostSurface) == 12);
static_assert(offsetof(TCurrentRay, Dir) == 16 && offsetof(TCurrentRay, Pos) == 40 &&
              offsetof(TCurrentRay, Step) == 64);

constexpr std::size_t kCacheLine = 64;  // bytes

// Rows of four into columns of four; its own inverse.
[[gnu::always_inline]] inline void Transpose(__m256d r[4]) {
  const __m256d t0 = _mm256_unpacklo_pd(r[0], r[1]), t1 = _mm256_unpackhi_pd(r[0], r[1]);
  const __m256d t2 = _mm256_unpacklo_pd(r[2], r[3]), t3 = _mm256_unpackhi_pd(r[2], r[3]);
  r[0] = _mm256_permute2f128_pd(t0, t2, 0x20);
  r[1] = _mm256_permute2f128_pd(t1, t3, 0x20);
  r[2] = _mm256_permute2f128_pd(t0, t2, 0x31);
  r[3] = _mm256_permute2f128_pd(t1, t3, 0x31);
}

[[gnu::always_inline]] inline void TransposeInts(__m128i r[4]) {
  __m128 v[4];
  for (int k = 0; k < 4; ++k) v[k] = _mm_castsi128_ps(r[k]);
  _MM_TRANSPOSE4_PS(v[0], v[1], v[2], v[3]);
  for (int k = 0; k < 4; ++k) r[k] = _mm_castps_si128(v[k]);
}

[[gnu::always_inline]] inline const int* IntsOf(const TCurrentRay& ray) { return &ray.Status; }
[[gnu::always_inline]] inline int* IntsOf(TCurrentRay& ray) { return &ray.Status; }

}  // namespace

void GatherLanes(const TCurrentRay* rays, int count, TRayLanes& lanes) {
  // The rays were mostly written by another core, and the scatter writes
  // them back: every line of the block is asked for at once, and for
  // writing, rather than line by line as the loads reach it and then once
  // more for the stores. (Processors without the write hint take it as a
  // plain prefetch or none.)
  const char* bytes = reinterpret_cast<const char*>(rays);
  const std::size_t size = static_cast<std::size_t>(count) * sizeof(TCurrentRay);
  for (std::size_t at = 0; at < size; at += kCacheLine) __builtin_prefetch(bytes + at, 1, 3);
  __builtin_prefetch(bytes + size - 1, 1, 3);
  int j = 0;
  for (; j + 4 <= count; j += 4) {
    __m128i w[4];
    __m256d a[4], b[4];
    for (int k = 0; k < 4; ++k) {
      const TCurrentRay& ray = rays[j + k];
      w[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(IntsOf(ray)));
      a[k] = _mm256_loadu_pd(ray.Dir);
      b[k] = _mm256_loadu_pd(ray.Pos);
    }
    TransposeInts(w);
    Transpose(a);
    Transpose(b);
    int* ints[4] = {lanes.Status, lanes.Lost, lanes.Code, lanes.LostSurface};
    for (int k = 0; k < 4; ++k) _mm_storeu_si128(reinterpret_cast<__m128i*>(ints[k] + j), w[k]);
    _mm256_store_pd(lanes.Dx + j, a[0]);
    _mm256_store_pd(lanes.Dy + j, a[1]);
    _mm256_store_pd(lanes.Dz + j, a[2]);
    _mm256_store_pd(lanes.Px + j, b[0]);
    _mm256_store_pd(lanes.Py + j, b[1]);
    _mm256_store_pd(lanes.Pz + j, b[2]);
    _mm256_store_pd(lanes.Step + j, b[3]);
  }
  for (; j < count; ++j) lanes.Store(j, rays[j]);
}

void ScatterLanes(const TRayLanes& lanes, int from, int to, TCurrentRay* rays) {
  int j = from;
  for (; j < to && j % 4 != 0; ++j) rays[j] = lanes.Ray(j);
  for (; j + 4 <= to; j += 4) {
    const int* ints[4] = {lanes.Status, lanes.Lost, lanes.Code, lanes.LostSurface};
    __m128i w[4];
    for (int k = 0; k < 4; ++k)
      w[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ints[k] + j));
    __m256d a[4] = {_mm256_load_pd(lanes.Dx + j), _mm256_load_pd(lanes.Dy + j),
                    _mm256_load_pd(lanes.Dz + j), _mm256_load_pd(lanes.Px + j)};
    __m256d b[4] = {_mm256_load_pd(lanes.Px + j), _mm256_load_pd(lanes.Py + j),
                    _mm256_load_pd(lanes.Pz + j), _mm256_load_pd(lanes.Step + j)};
    TransposeInts(w);
    Transpose(a);
    Transpose(b);
    for (int k = 0; k < 4; ++k) {
      TCurrentRay& ray = rays[j + k];
      _mm_storeu_si128(reinterpret_cast<__m128i*>(IntsOf(ray)), w[k]);
      // Pos[0] is in both vectors, the same in each.
      _mm256_storeu_pd(ray.Dir, a[k]);
      _mm256_storeu_pd(ray.Pos, b[k]);
    }
  }
  for (; j < to; ++j) rays[j] = lanes.Ray(j);
}

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
