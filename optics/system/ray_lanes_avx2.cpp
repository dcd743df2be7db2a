// The plane and sphere kernels of the batch trace, eight rays at a time.
// Only these functions are compiled for AVX2 (no FMA: a fused product would
// round differently from the scalar trace); the caller checks the processor
// first. Every formula is the scalar one of the surface trace, operation for
// operation, so that each lane gets the same bits.

#include <immintrin.h>

#include "optics/surface/general_parameters.h"
#include "optics/surface/ray_limits.h"
#include "optics/system/ray_lanes.h"

#pragma GCC push_options
#pragma GCC target("avx2,no-fma")

namespace {

// Eight lanes to a group, as two vectors side by side: the two halves' long
// chains of divisions and square roots run interleaved.
constexpr int kWidth = kLaneGroup;
static_assert(kWidth == 8);
constexpr int kAll = (1 << kWidth) - 1;

struct V {
  __m256d a, b;
};

#define RUV_LANEWISE(op, intrinsic)                                   \
  [[gnu::always_inline]] inline V op(V x, V y) {                     \
    return {intrinsic(x.a, y.a), intrinsic(x.b, y.b)};                \
  }
RUV_LANEWISE(operator+, _mm256_add_pd)
RUV_LANEWISE(operator-, _mm256_sub_pd)
RUV_LANEWISE(operator*, _mm256_mul_pd)
RUV_LANEWISE(operator/, _mm256_div_pd)
RUV_LANEWISE(Or, _mm256_or_pd)
RUV_LANEWISE(And, _mm256_and_pd)
RUV_LANEWISE(AndNot, _mm256_andnot_pd)  // ~x & y
RUV_LANEWISE(Xor, _mm256_xor_pd)
#undef RUV_LANEWISE

[[gnu::always_inline]] inline V Set(double x) {
  const __m256d v = _mm256_set1_pd(x);
  return {v, v};
}
[[gnu::always_inline]] inline V Zero() { return {_mm256_setzero_pd(), _mm256_setzero_pd()}; }
[[gnu::always_inline]] inline V Load(const double* p) {
  return {_mm256_load_pd(p), _mm256_load_pd(p + 4)};
}
[[gnu::always_inline]] inline void Put(double* p, V v) {
  _mm256_store_pd(p, v.a);
  _mm256_store_pd(p + 4, v.b);
}
[[gnu::always_inline]] inline V Sqrt(V x) { return {_mm256_sqrt_pd(x.a), _mm256_sqrt_pd(x.b)}; }
[[gnu::always_inline]] inline V Abs(V x) { return AndNot(Set(-0.0), x); }
[[gnu::always_inline]] inline V Neg(V x) { return Xor(x, Set(-0.0)); }
[[gnu::always_inline]] inline V CopySign(V magnitude, V sign) {
  return Or(AndNot(Set(-0.0), magnitude), And(Set(-0.0), sign));
}
[[gnu::always_inline]] inline V Select(V mask, V yes, V no) {
  return {_mm256_blendv_pd(no.a, yes.a, mask.a), _mm256_blendv_pd(no.b, yes.b, mask.b)};
}
// Ordered comparisons: false for NaN, as the scalar operators.
template <int predicate>
[[gnu::always_inline]] inline V Compare(V x, V y) {
  return {_mm256_cmp_pd(x.a, y.a, predicate), _mm256_cmp_pd(x.b, y.b, predicate)};
}
[[gnu::always_inline]] inline V Lt(V x, V y) { return Compare<_CMP_LT_OQ>(x, y); }
[[gnu::always_inline]] inline V Gt(V x, V y) { return Compare<_CMP_GT_OQ>(x, y); }
[[gnu::always_inline]] inline V Ne(V x, V y) { return Compare<_CMP_NEQ_UQ>(x, y); }
[[gnu::always_inline]] inline V Eq(V x, V y) { return Compare<_CMP_EQ_OQ>(x, y); }
[[gnu::always_inline]] inline V Le(V x, V y) { return Compare<_CMP_LE_OQ>(x, y); }
[[gnu::always_inline]] inline int Bits(V mask) {
  return _mm256_movemask_pd(mask.a) | _mm256_movemask_pd(mask.b) << 4;
}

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

[[gnu::always_inline]] inline __m256i HalfMask(int bits) {
  return _mm256_set_epi64x(bits & 8 ? -1 : 0, bits & 4 ? -1 : 0, bits & 2 ? -1 : 0,
                           bits & 1 ? -1 : 0);
}

// The lanes named by bits as a mask.
[[gnu::always_inline]] inline V MaskOf(int bits) {
  return {_mm256_castsi256_pd(HalfMask(bits)), _mm256_castsi256_pd(HalfMask(bits >> 4))};
}

// Writes the lanes named by bits and keeps the others: a blend rather than
// a masked store, which some processors run slowly.
[[gnu::always_inline]] inline void Store(double* p, int bits, V value) {
  if (bits != kAll) {
    value = Select(MaskOf(bits), value, Load(p));
  }
  Put(p, value);
}

inline double HalfX(double x, double y) { return x > 0.0 ? x : y; }

// The external bound test at the local hit point (z, y).
[[gnu::always_inline]] inline V OutsideExternal(const TGeneralParameters& g, V z, V y) {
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

[[gnu::always_inline]] inline V InsideInternal(const TGeneralParameters& g, V z, V y) {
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

// How many of the lanes named by bits have a Result other than RayPassed.
[[gnu::always_inline]] inline int NotPassed(const TRayLanes& lanes, int j, int bits) {
  const __m256i passed =
      _mm256_cmpeq_epi32(LoadInts(lanes.Result + j), _mm256_set1_epi32(RayPassed));
  return __builtin_popcount(bits & ~_mm256_movemask_ps(_mm256_castsi256_ps(passed)));
}

// What one group of lanes has come to before the lanes are settled.
struct Group {
  int live;
  int missed;   // no intersection before the bounds: code -4
  int general;  // to the scalar routine
  int stopped;  // the solver gave up: code 0 where it stopped, direction kept
  int outside, inside;
  int steep;  // a cosine beyond 1: code -4 after the bounds
  int reflected;
};

// The lanes' status words as the surface routines leave them; returns the
// lanes that moved on to the hit point (the others keep position and step)
// and counts in stopped the live lanes the surface didn't pass.
[[gnu::always_inline]] inline int Settle(const TSurface& surface, TRayLanes& lanes, int j,
                                         const Group& group, int& stopped) {
  const TGeneralParameters& g = surface.General;
  const bool unbounded = g.BoundTypeExt < BoundRound || g.BoundTypeExt > BoundRectangle;
  if ((group.missed | group.general | group.stopped | group.outside | group.inside |
       group.steep | group.reflected) == 0) {
    // Every live lane met the surface inside its bounds and was refracted.
    const __m256i live = IntMaskOf(group.live), passed = _mm256_set1_epi32(RayPassed);
    __m256i lost = LoadInts(lanes.Lost + j), code = LoadInts(lanes.Code + j);
    if (unbounded) {
      lost = _mm256_andnot_si256(live, lost);
      code = _mm256_blendv_epi8(code, passed, live);
      PutInts(lanes.Lost + j, lost);
      PutInts(lanes.Code + j, code);
    }
    const __m256i clear = _mm256_cmpeq_epi32(lost, _mm256_setzero_si256());
    const __m256i result = _mm256_blendv_epi8(code, passed, clear);
    PutInts(lanes.Result + j, _mm256_blendv_epi8(LoadInts(lanes.Result + j), result, live));
    stopped += NotPassed(lanes, j, group.live);
    return group.live;
  }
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
  stopped += NotPassed(lanes, j, group.live);
  return moved;
}

// The candidates of a block: where each lane would leave the surface, kept
// while the vector pass runs, so that its groups overlap without branches,
// and written to the lanes that moved once the lanes are settled.
struct Candidates {
  alignas(32) double P[3][kLaneBlock];
  alignas(32) double D[3][kLaneBlock];
  alignas(32) double T[kLaneBlock];
  Group groups[kLaneBlock / kWidth];
};

// The new direction made unit and the hit point back in global axes.
[[gnu::always_inline]] inline void Propose(const TGeneralParameters& g, Candidates& out, int j,
                                           const V q[3], V e[3], V t) {
  const V s = e[0] * e[0] + e[1] * e[1] + e[2] * e[2];
  const V near = Lt(Abs(s - Set(1.0)), Set(1e-8));
  V inverse = Set(1.5) - Set(0.5) * s;
  if (Bits(near) != kAll) inverse = Select(near, inverse, Set(1.0) / Sqrt(s));
  const V tiny = Set(kTinyMagnitude), zero = Zero();
  for (int c = 0; c < 3; ++c) {
    e[c] = e[c] * inverse;
    Put(out.D[c] + j, Select(Lt(Abs(e[c]), tiny), zero, e[c]));
  }
  Put(out.P[0] + j, q[0] + Set(g.Dx));
  Put(out.P[1] + j, q[1] + Set(g.Dy));
  Put(out.P[2] + j, q[2] + Set(g.Dz));
  Put(out.T + j, t);
}

// Settles every group and moves the lanes that met the surface; returns the
// live lanes the surface didn't pass.
[[gnu::always_inline]] inline int Leave(const TSurface& surface, TRayLanes& lanes,
                                        const Candidates& in) {
  int stopped = 0;
  for (int j = 0; j < lanes.Count; j += kWidth) {
    const Group& group = in.groups[j / kWidth];
    if (!group.live) continue;
    const int moved = Settle(surface, lanes, j, group, stopped);
    // A lane the solver gave up on stops where it was left, still heading
    // as it came.
    const int placed = moved | (group.stopped & group.live);
    if (!placed) continue;
    Store(lanes.Px + j, placed, Load(in.P[0] + j));
    Store(lanes.Py + j, placed, Load(in.P[1] + j));
    Store(lanes.Pz + j, placed, Load(in.P[2] + j));
    Store(lanes.Step + j, placed, Load(in.T + j));
    if (!moved) continue;
    Store(lanes.Dx + j, moved, Load(in.D[0] + j));
    Store(lanes.Dy + j, moved, Load(in.D[1] + j));
    Store(lanes.Dz + j, moved, Load(in.D[2] + j));
  }
  return stopped;
}

// Factors kn, kd of the new direction kn·n + kd·d (refraction, or reflection
// where Δ < 0) at incidence cosine c.
[[gnu::always_inline]] inline void Bend(double mu, V c, V delta, V& kn, V& kd, int& reflected) {
  const V total = Lt(delta, Zero());
  reflected = Bits(total);
  const V root = Sqrt(delta);
  if (mu >= 0.0) {
    kn = root - Set(mu) * c;
    kd = Set(mu);
  } else {
    kn = Neg(root - Set(mu) * c);
    kd = Set(-mu);
  }
  kn = Select(total, Neg(c + c), kn);
  kd = Select(total, Set(1.0), kd);
}

// A group in the surface's frame: position p and direction d against the
// vertex, f the direction turned towards +x, and the lanes whose direction
// has no axial component (they meet no surface).
struct TArrival {
  V p[3], d[3], f[3];
  V backwards;
  int flat;
};

[[gnu::always_inline]] inline TArrival Arrive(const TGeneralParameters& g, const TRayLanes& lanes,
                                              int j) {
  TArrival a;
  a.p[0] = Load(lanes.Px + j) - Set(g.Dx);
  a.p[1] = Load(lanes.Py + j) - Set(g.Dy);
  a.p[2] = Load(lanes.Pz + j) - Set(g.Dz);
  a.d[0] = Load(lanes.Dx + j);
  a.d[1] = Load(lanes.Dy + j);
  a.d[2] = Load(lanes.Dz + j);
  a.flat = Bits(Lt(Abs(a.d[0]), Set(kTinyMagnitude)));
  a.backwards = Lt(a.d[0], Zero());
  for (int c = 0; c < 3; ++c) a.f[c] = Select(a.backwards, Neg(a.d[c]), a.d[c]);
  return a;
}

// Runs body(arrival, group, candidates, j) on every group with a live lane,
// then settles the groups and moves the lanes.
template <typename Body>
[[gnu::always_inline]] inline int ForEachGroup(const TSurface& surface, TRayLanes& lanes,
                                                Body body) {
  Candidates out;
  for (int j = 0; j < lanes.Count; j += kWidth) {
    Group& group = out.groups[j / kWidth];
    group = Group{LiveBits(lanes, j), 0, 0, 0, 0, 0, 0, 0};
    if (!group.live) continue;
    const TArrival arrival = Arrive(surface.General, lanes, j);
    group.missed = arrival.flat;
    body(arrival, group, out, j);
  }
  return Leave(surface, lanes, out);
}

}  // namespace

int TracePlaneLanes(const TSurface& surface, TRayLanes& lanes) {
  const TGeneralParameters& g = surface.General;
  const double mu = g.NBefore / g.NAfter;
  return ForEachGroup(surface, lanes, [&](const TArrival& arrival, Group& group, Candidates& out, int j)
                                   __attribute__((always_inline)) {
    const auto& [p, d, f, backwards, flat] = arrival;
    const V t = Neg(p[0]) / f[0];
    const V q[3] = {p[0] + t * f[0], p[1] + t * f[1], p[2] + t * f[2]};
    group.outside = Bits(OutsideExternal(g, q[2], q[1]));
    group.inside = Bits(InsideInternal(g, q[2], q[1]));

    V c = f[0];
    group.steep = Bits(Gt(c, Set(kCosineTolerance)));
    c = Select(Gt(c, Set(1.0)), Set(1.0), c);
    V kn, kd;
    Bend(mu, c, Set(1.0) - Set(mu * mu) * (Set(1.0) - c * c), kn, kd, group.reflected);
    V e[3] = {Select(backwards, Neg(kn), kn) + kd * d[0], kd * d[1], kd * d[2]};
    Propose(g, out, j, q, e, t);
  });
}

int TraceSphereLanes(const TSurface& surface, TRayLanes& lanes) {
  const TGeneralParameters& g = surface.General;
  const double mu = g.NBefore / g.NAfter, mu2 = mu * mu;
  const double curv = 1.0 / g.R;
  const V zero = Zero();
  return ForEachGroup(surface, lanes, [&](const TArrival& arrival, Group& group, Candidates& out, int j)
                                   __attribute__((always_inline)) {
    const auto& [p, d, f, backwards, flat] = arrival;
    const V inverseL = Set(1.0) / f[0], l2 = f[0] * f[0];
    const V y = p[1] * f[0] - p[0] * f[1], z = p[2] * f[0] - p[0] * f[2];
    const V b = y * f[1] + z * f[2] - Set(g.R) * l2;
    const V c = y * y + z * z;
    V disc = b * b - c;
    disc = Select(Lt(Abs(disc), Set(0.25 * kFlatQuadratic) * l2), zero, disc);
    group.missed |= Bits(Lt(disc, zero));
    const V root = CopySign(Sqrt(disc), b);
    const V k = Set(curv) * inverseL;
    const V cosine2 = disc * (k * k);
    const V t0 = Neg(p[0]) * inverseL;
    const V tangent[3] = {p[0] + t0 * f[0], p[1] + t0 * f[1], p[2] + t0 * f[2]};
    const V sum = b + root;
    const V step = Select(Ne(sum, zero), Neg(c) * inverseL / sum, zero);
    const V t = t0 + step;
    const V q[3] = {tangent[0] + step * f[0], tangent[1] + step * f[1], tangent[2] + step * f[2]};
    group.general = Bits(Or(Lt(Set(1.0) - q[0] * Set(curv), zero), Gt(cosine2, Set(1.0)))) &
                    ~group.missed;
    group.outside = Bits(OutsideExternal(g, q[2], q[1]));
    group.inside = Bits(InsideInternal(g, q[2], q[1]));

    const V cosine = Neg(root) * k;
    V kn, kd;
    Bend(mu, cosine, Set(1.0 - mu2) + Set(mu2) * cosine2, kn, kd, group.reflected);
    const V h = Select(backwards, Neg(kn), kn), gq = h * Set(curv);
    V e[3] = {h + kd * d[0] - gq * q[0], kd * d[1] - gq * q[1], kd * d[2] - gq * q[2]};
    Propose(g, out, j, q, e, t);
  });
}

int TraceStandardAsphereLanes(const TSurface& surface, TRayLanes& lanes) {
  const TGeneralParameters& g = surface.General;
  const double* a = surface.AsCoef.data;
  const int terms = surface.AsCoef.nx * surface.AsCoef.ny;
  const double c = a[0];
  const double k = terms > 1 ? 1.0 + a[1] : 1.0;
  const double kcc = k * c * c;
  double mu = g.NBefore / g.NAfter;
  const double sign = mu >= 0.0 ? 1.0 : -1.0;
  const V zero = Zero(), one = Set(1.0);
  return ForEachGroup(surface, lanes, [&](const TArrival& arrival, Group& group, Candidates& out, int j)
                                   __attribute__((always_inline)) {
    const auto& [p, d, f, backwards, flat] = arrival;
    // From the tangent plane, Newton steps s along the line to the surface
    // x = c·ρ²/(1 + √(1 − K·c²·ρ²)) + Σ a_i·ρ^(2i); each lane stops on its own.
    const V t0 = Neg(p[0]) / f[0];
    const V start[3] = {p[0] + t0 * f[0], p[1] + t0 * f[1], p[2] + t0 * f[2]};
    V s = zero, slopeAtHit = zero;
    int active = group.live & ~group.missed, found = 0;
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
    const int alive = group.live & ~group.missed;
    group.stopped = alive & ~(found & ~Bits(Eq(n[0], zero)));
    const V t = (q[0] - p[0]) * f[0] + (q[1] - p[1]) * f[1] + (q[2] - p[2]) * f[2];
    // The normal points along the travel.
    const V flip = Xor(Lt(n[0], zero), backwards);
    for (V& v : n) v = Select(flip, Neg(v), v);
    group.outside = Bits(OutsideExternal(g, q[2], q[1]));
    group.inside = Bits(InsideInternal(g, q[2], q[1]));

    V cosine = d[0] * n[0] + d[1] * n[1] + d[2] * n[2];
    group.steep = Bits(Gt(Abs(cosine), Set(kCosineTolerance)));
    cosine = Select(Gt(Abs(cosine), one), Select(Gt(cosine, zero), one, Set(-1.0)), cosine);
    const V delta = one - Set(mu * mu) * (one - cosine * cosine);
    const V total = Lt(delta, zero);
    group.reflected = Bits(total);
    // Total reflection: μ = −1, sign −1, root c.
    const V muL = Select(total, Set(-1.0), Set(mu)), signL = Select(total, Set(-1.0), Set(sign));
    const V root = Select(total, cosine, Sqrt(delta));
    const V kn = signL * (root - muL * cosine), kd = signL * muL;
    V e[3] = {kn * n[0] + kd * d[0], kn * n[1] + kd * d[1], kn * n[2] + kd * d[2]};
    Propose(g, out, j, q, e, t);
  });
}

#pragma GCC pop_options
