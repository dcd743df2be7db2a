// TSurface::TraceRay and TSurface::TraceParaxial: one ray across one surface,
// in the surface's own frame.

#include <cmath>

#include "optics/surface/micro_array.h"
#include "optics/surface/ray_limits.h"
#include "optics/surface/surface.h"

namespace {

inline double Dot(const double a[3], const double b[3]) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Scales v to unit length. Vectors already within rounding of unit length
// (refracted directions, sphere normals) take one Newton step of 1/√s, which
// is exact to the last bit there and spares a square root and a division.
inline void MakeUnit(double v[3]) {
  const double s = Dot(v, v);
  const double inverse = std::fabs(s - 1.0) < 1e-8 ? 1.5 - 0.5 * s : 1.0 / std::sqrt(s);
  v[0] *= inverse;
  v[1] *= inverse;
  v[2] *= inverse;
}

inline int StopRay(TCurrentRay& ray, int code) {
  ray.Lost = 1;
  ray.Code = code;
  return code;
}

// The half-size across z of a bound; 0 means the same as across y.
inline double HalfX(double x, double y) {
  return x > 0.0 ? x : y;
}

// Outside the external bound (local z, y of the hit point).
inline bool OutsideExternal(const TGeneralParameters& g, double z, double y) {
  const double u = z - g.BoundPosXExt, v = y - g.BoundPosYExt;
  const double hy = g.DextY;
  switch (g.BoundTypeExt) {
    case BoundRound:
      return u * u + v * v > hy * hy * kBoundTolerance;
    case BoundSquare:
    case BoundRectangle:
      return std::fabs(v) > hy || std::fabs(u) > HalfX(g.DextX, hy);
    case BoundEllipse: {
      const double hx = HalfX(g.DextX, hy);
      return u * u * hy * hy + v * v * hx * hx > hx * hx * hy * hy;
    }
    default:
      return false;
  }
}

inline bool InsideInternal(const TGeneralParameters& g, double z, double y) {
  const double u = z - g.BoundPosXInt, v = y - g.BoundPosYInt;
  const double hy = g.DintY;
  switch (g.BoundTypeInt) {
    case BoundRound:
      return u * u + v * v < hy * hy * kBoundTolerance;
    case BoundSquare:
      return std::fabs(v) < hy && std::fabs(u) < hy;
    case BoundEllipse: {
      const double hx = HalfX(g.DintX, hy);
      return u * u * hy * hy + v * v * hx * hx < hx * hx * hy * hy;
    }
    case BoundRectangle:
      return std::fabs(v) < hy && std::fabs(u) < HalfX(g.DintX, hy);
    default:
      return false;
  }
}

// Parameter t of the conic y² + z² + (1 − Ex)·x² − 2·R·x = 0 (z left out for
// the cylinder) along p + t·d, the root whose hit lies nearer the vertex
// plane. False when the line misses it. Solved from the line's point on the
// tangent plane x = 0: there the hits' distances from the vertex plane are
// L times the roots, so the nearer hit is the root of smaller magnitude, c/q
// of the cancellation-free pair q/a, c/q.
bool ConicRoot(const TGeneralParameters& g, bool cylinder, const double p[3], const double d[3],
               double* t) {
  const double t0 = -p[0] / d[0];
  const double y = p[1] + t0 * d[1];
  const double z = cylinder ? 0.0 : p[2] + t0 * d[2], n = cylinder ? 0.0 : d[2];
  const double a = 1.0 - d[0] * d[0] * g.Ex - (cylinder ? d[2] * d[2] : 0.0);
  const double b = 2.0 * (z * n + y * d[1] - g.R * d[0]);
  const double c = z * z + y * y;
  if (std::fabs(a) < kFlatQuadratic) {
    if (std::fabs(b) < kTinyMagnitude) return false;
    *t = t0 - c / b;
    return true;
  }
  double disc = b * b - 4.0 * a * c;
  if (std::fabs(disc) < kFlatQuadratic) disc = 0.0;
  if (disc < 0.0) return false;
  const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
  *t = q == 0.0 ? t0 : t0 + c / q;
  return true;
}

// Grating term of a holographic surface at the local hit point q with unit
// normal n: the tangential vector T whose product with g is added to the
// direction, g itself, and the phase Φ.
struct HoeTerm {
  double T[3] = {0.0, 0.0, 0.0};
  double g = 0.0;
  double phase = 0.0;
};

HoeTerm HologramAt(const THOEParameters& hoe, double nAfter, const double q[3], const double n[3]) {
  HoeTerm term;
  const int count = hoe.Vh.Count();
  term.g = hoe.pD * hoe.WaveFactor / nAfter;
  // Without an order, a scale or coefficients the surface diffracts nothing.
  if (term.g == 0.0 || hoe.Mhxy == 0.0 || count == 0 || n[0] == 0.0) {
    term.g = 0.0;
    return term;
  }
  const double f = 1.0 / hoe.Mhxy;
  const double r2 = (q[1] * q[1] + q[2] * q[2]) * f * f;
  const double* v = hoe.Vh.Data();
  double phase = v[count - 1], slope = count * v[count - 1];
  for (int i = count - 2; i >= 0; --i) {
    phase = phase * r2 + v[i];
    slope = slope * r2 + (i + 1) * v[i];
  }
  term.phase = phase * r2;
  const double gy = 2.0 * slope * f * f * q[1], gz = 2.0 * slope * f * f * q[2];
  // Projection of the vertex-plane gradient onto the tangent plane at q.
  const double p = n[1] / n[0], s = n[2] / n[0];
  const double a = 1.0 / (p * p + 1.0), b = 1.0 / (s * s + 1.0);
  const double e = 1.0 - a * b * (p * s) * (p * s);
  term.T[1] = a * (gy - gz * b * p * s) / e;
  term.T[2] = b * (gz - gy * a * p * s) / e;
  term.T[0] = -(term.T[2] * n[2] + term.T[1] * n[1]) / n[0];
  return term;
}

int TraceGeneral(const TSurface& s, TCurrentRay& ray);

// The short paths of untilted spheres and planes without hologram, zones or
// numerical solver: no rotation, and the constants of these shapes folded
// into the general trace below.

// The bound tests at the hit point (local z, y), on every path; false when they
// stop the ray.
inline bool PassesBounds(const TGeneralParameters& g, const double q[3], TCurrentRay& ray) {
  bool bounded = false;
  if (OutsideExternal(g, q[2], q[1])) {
    bounded = true;
    ray.Lost = 1;
    ray.Code = RayOutsideBound;
  } else if (g.BoundTypeExt < BoundRound || g.BoundTypeExt > BoundRectangle) {
    ray.Lost = 0;
    ray.Code = RayPassed;
  }
  if (InsideInternal(g, q[2], q[1])) {
    bounded = true;
    ray.Lost = 1;
    ray.Code = RayInsideObscuration;
  }
  return !bounded || ray.Status != 0;
}

// Factors of the new direction kn·n + kd·d at incidence cosine c, for
// Δ = 1 − μ²·(1 − c²): refraction, or reflection when Δ < 0.
inline void Bend(double mu, double c, double delta, TCurrentRay& ray, double& kn, double& kd) {
  if (delta < 0.0) {
    ray.Lost = 1;
    ray.Code = RayTotalReflection;
    kn = -(c + c);  // μ = −1, root c and sign −1 of a reflection
    kd = 1.0;
  } else if (mu >= 0.0) {
    kn = std::sqrt(delta) - mu * c;
    kd = mu;
  } else {
    kn = -(std::sqrt(delta) - mu * c);
    kd = -mu;
  }
}

// Stores the hit point and the new direction, made unit, in global axes.
inline int Leave(const TGeneralParameters& g, const double q[3], double e[3], double t,
                 TCurrentRay& ray) {
  MakeUnit(e);
  ray.Pos[0] = q[0] + g.Dx;
  ray.Pos[1] = q[1] + g.Dy;
  ray.Pos[2] = q[2] + g.Dz;
  // A branch rather than a select: the test is almost never true, and the
  // direction is what the next surface waits for.
  if (std::fabs(e[0]) < kTinyMagnitude || std::fabs(e[1]) < kTinyMagnitude ||
      std::fabs(e[2]) < kTinyMagnitude) [[unlikely]]
    for (int i = 0; i < 3; ++i)
      if (std::fabs(e[i]) < kTinyMagnitude) e[i] = 0.0;
  ray.Dir[0] = e[0];
  ray.Dir[1] = e[1];
  ray.Dir[2] = e[2];
  ray.Step = t;
  return ray.Lost == 0 ? RayPassed : ray.Code;
}

// A plane: the normal is (±1, 0, 0) along the travel, so the cosine is |L|
// and the new direction needs no hit point. The same results as the general
// path to the bit.
int TracePlane(const TGeneralParameters& g, TCurrentRay& ray) {
  const double p[3] = {ray.Pos[0] - g.Dx, ray.Pos[1] - g.Dy, ray.Pos[2] - g.Dz};
  const double d[3] = {ray.Dir[0], ray.Dir[1], ray.Dir[2]};
  if (std::fabs(d[0]) < kTinyMagnitude) return StopRay(ray, RayNoIntersection);
  const bool backwards = d[0] < 0.0;
  const double f[3] = {backwards ? -d[0] : d[0], backwards ? -d[1] : d[1],
                       backwards ? -d[2] : d[2]};
  const double t = -p[0] / f[0];
  const double q[3] = {p[0] + t * f[0], p[1] + t * f[1], p[2] + t * f[2]};
  if (!PassesBounds(g, q, ray)) return ray.Code;

  const double mu = g.NBefore / g.NAfter;
  double c = f[0];
  if (c > kCosineTolerance) return StopRay(ray, RayNoIntersection);
  if (c > 1.0) c = 1.0;
  double kn, kd;
  Bend(mu, c, 1.0 - mu * mu * (1.0 - c * c), ray, kn, kd);
  double e[3] = {(backwards ? -kn : kn) + kd * d[0], kd * d[1], kd * d[2]};
  return Leave(g, q, e, t, ray);
}

// A sphere: ConicRoot's quadratic scaled by L, so that no division comes
// before the square root: y and z here are L times the heights on the tangent
// plane there, b is L·b/2, c is L²·c and disc is L²·disc/4. On the hemisphere facing
// the vertex plane the incidence cosine is −root/(R·L), root = ±√disc with the
// sign of b, and its square is disc/(R·L)²: the refraction's square root runs
// beside the division that places the hit, and the new direction follows from
// the hit point q as kn·n + kd·d = H − G·q, n = ±((1, 0, 0) − q/R).
// Hits on the far hemisphere and cosines beyond 1 take the general path.
int TraceSphere(const TSurface& s, TCurrentRay& ray) {
  const TGeneralParameters& g = s.General;
  const double p[3] = {ray.Pos[0] - g.Dx, ray.Pos[1] - g.Dy, ray.Pos[2] - g.Dz};
  const double d[3] = {ray.Dir[0], ray.Dir[1], ray.Dir[2]};
  if (std::fabs(d[0]) < kTinyMagnitude) return StopRay(ray, RayNoIntersection);
  const bool backwards = d[0] < 0.0;
  const double f[3] = {backwards ? -d[0] : d[0], backwards ? -d[1] : d[1],
                       backwards ? -d[2] : d[2]};
  const double inverseL = 1.0 / f[0], l2 = f[0] * f[0];
  const double y = p[1] * f[0] - p[0] * f[1], z = p[2] * f[0] - p[0] * f[2];
  const double b = y * f[1] + z * f[2] - g.R * l2;
  const double c = y * y + z * z;
  double disc = b * b - c;
  if (std::fabs(disc) < 0.25 * kFlatQuadratic * l2) disc = 0.0;
  if (disc < 0.0) return StopRay(ray, RayNoIntersection);
  const double root = std::copysign(std::sqrt(disc), b);
  const double curv = 1.0 / g.R, k = curv * inverseL;
  const double cosine2 = disc * (k * k);
  // From the point on the tangent plane, as in ConicRoot, placed while the
  // root is taken, so that one step follows the division.
  const double t0 = -p[0] * inverseL;
  const double tangent[3] = {p[0] + t0 * f[0], p[1] + t0 * f[1], p[2] + t0 * f[2]};
  const double step = b + root != 0.0 ? -c * inverseL / (b + root) : 0.0;
  const double t = t0 + step;
  const double q[3] = {tangent[0] + step * f[0], tangent[1] + step * f[1],
                       tangent[2] + step * f[2]};
  if (1.0 - q[0] * curv < 0.0 || cosine2 > 1.0) return TraceGeneral(s, ray);
  if (!PassesBounds(g, q, ray)) return ray.Code;

  const double mu = g.NBefore / g.NAfter, mu2 = mu * mu;
  const double cosine = -root * k;
  double kn, kd;
  Bend(mu, cosine, (1.0 - mu2) + mu2 * cosine2, ray, kn, kd);
  const double h = backwards ? -kn : kn, gq = h * curv;
  double e[3] = {h + kd * d[0] - gq * q[0], kd * d[1] - gq * q[1], kd * d[2] - gq * q[2]};
  return Leave(g, q, e, t, ray);
}

// Every surface: rotation, the conic root or the numerical solver, the
// holographic term. Kept out of line so that the short paths above do not
// pay for its registers and stack.
[[gnu::noinline]] int TraceGeneral(const TSurface& s, TCurrentRay& ray) {
  const TGeneralParameters& g = s.General;
  const TRotation* m = s.Tilted ? &s.Rotation : nullptr;
  double p[3] = {ray.Pos[0] - g.Dx, ray.Pos[1] - g.Dy, ray.Pos[2] - g.Dz};
  double d[3] = {ray.Dir[0], ray.Dir[1], ray.Dir[2]};
  if (m) {
    m->ApplyTransposed(p);
    m->ApplyTransposed(d);
  }
  if (std::fabs(d[0]) < kTinyMagnitude) return StopRay(ray, RayNoIntersection);

  // The intersection is found along the direction turned towards +x.
  const double turn = d[0] < 0.0 ? -1.0 : 1.0;
  const double f[3] = {turn * d[0], turn * d[1], turn * d[2]};
  const TClosedForm form = s.Shape().ClosedForm();
  const bool cylinder = form == TClosedForm::Cylinder;
  const bool conic = g.R != 0.0 && form != TClosedForm::None;
  double t;
  if (conic) {
    if (!ConicRoot(g, cylinder, p, f, &t)) return StopRay(ray, RayNoIntersection);
  } else {
    t = -p[0] / f[0];  // the tangent plane: a plane's hit or the solver's start
  }
  double q[3] = {p[0] + t * f[0], p[1] + t * f[1], p[2] + t * f[2]};

  double n[3];
  if (s.NumericShape == 0 && s.RasterZones.Data() == nullptr) {
    if (g.R == 0.0) {
      n[0] = 1.0;
      n[1] = 0.0;
      n[2] = 0.0;
    } else {
      // (1 − Curv·(1 − Ex)·x, −Curv·y, −Curv·z) with the curvature of the
      // shape itself, so that a stale Curv cannot tilt the normal.
      const double curv = 1.0 / g.R;
      n[0] = 1.0 - (1.0 - g.Ex) * q[0] * curv;
      n[1] = -q[1] * curv;
      n[2] = cylinder ? 0.0 : -q[2] * curv;
      // At a hit on a sphere or cylinder this is the radius through the hit
      // over R: of unit length already, to the rounding of the hit point.
      if (!conic || g.Ex != 0.0) MakeUnit(n);
    }
  } else {
    n[0] = n[1] = n[2] = 0.0;
    const int found = s.Intersect(q[0], q[1], q[2], f[0], f[1], f[2], n);
    if (!found || n[0] == 0.0) {
      // Stopped where the solver gave up, so that the ray can be drawn there.
      ray.Step = (q[0] - p[0]) * f[0] + (q[1] - p[1]) * f[1] + (q[2] - p[2]) * f[2];
      if (m) m->Apply(q);
      ray.Pos[0] = q[0] + g.Dx;
      ray.Pos[1] = q[1] + g.Dy;
      ray.Pos[2] = q[2] + g.Dz;
      return StopRay(ray, RayStopped);
    }
    t = (q[0] - p[0]) * f[0] + (q[1] - p[1]) * f[1] + (q[2] - p[2]) * f[2];
  }
  // The normal points along the travel.
  if ((n[0] < 0.0) != (d[0] < 0.0)) {
    n[0] = -n[0];
    n[1] = -n[1];
    n[2] = -n[2];
  }

  if (!PassesBounds(g, q, ray)) return ray.Code;

  double mu = g.NBefore / g.NAfter;
  double sign = mu >= 0.0 ? 1.0 : -1.0;
  double c = Dot(d, n);
  if (std::fabs(c) > kCosineTolerance) return StopRay(ray, RayNoIntersection);
  if (std::fabs(c) > 1.0) c = c > 0.0 ? 1.0 : -1.0;
  double delta = 1.0 - mu * mu * (1.0 - c * c);
  HoeTerm hoe;
  if (s.Hoe != nullptr) {
    hoe = HologramAt(*s.Hoe, g.NAfter, q, n);
    delta -= 2.0 * hoe.g * mu * Dot(d, hoe.T) + hoe.g * hoe.g * Dot(hoe.T, hoe.T);
    t += hoe.phase * hoe.g * g.NAfter / g.NBefore;
  }
  double root;
  if (delta < 0.0) {
    ray.Lost = 1;
    ray.Code = RayTotalReflection;
    mu = -1.0;
    sign = -1.0;
    root = c;
  } else {
    root = std::sqrt(delta);
  }
  // sign·((root − μ·c)·n + μ·d + g·T), the sign folded into the factors.
  const double kn = sign * (root - mu * c), kd = sign * mu;
  double e[3];
  for (int i = 0; i < 3; ++i) e[i] = kn * n[i] + kd * d[i];
  if (s.Hoe != nullptr)
    for (int i = 0; i < 3; ++i) e[i] += sign * hoe.g * hoe.T[i];
  MakeUnit(e);
  for (double& v : e)
    if (std::fabs(v) < kTinyMagnitude) v = 0.0;
  if (m) {
    m->Apply(q);
    m->Apply(e);
  }
  ray.Pos[0] = q[0] + g.Dx;
  ray.Pos[1] = q[1] + g.Dy;
  ray.Pos[2] = q[2] + g.Dz;
  ray.Dir[0] = e[0];
  ray.Dir[1] = e[1];
  ray.Dir[2] = e[2];
  ray.Step = t;
  return ray.Lost == 0 ? RayPassed : ray.Code;
}

}  // namespace

TSurface::TTracePath TSurface::TracePath() const {
  if (!Tilted && Hoe == nullptr && NumericShape == 0 && RasterZones.Data() == nullptr) {
    if (General.R == 0.0) return TTracePath::Plane;
    if (General.Ex == 0.0 && Shape().ClosedForm() == TClosedForm::Revolution)
      return TTracePath::Sphere;
  }
  return TTracePath::General;
}

int TSurface::TraceRay(TCurrentRay& ray) const {
  switch (TracePath()) {
    case TTracePath::Plane:
      return TracePlane(General, ray);
    case TTracePath::Sphere:
      return TraceSphere(*this, ray);
    default:
      return TraceGeneral(*this, ray);
  }
}

int TSurface::TraceParaxial(TCurrentRay& ray, int reverse) const {
  const TGeneralParameters& g = General;
  const TRotation* m = Tilted ? &Rotation : nullptr;
  double p[3] = {ray.Pos[0] - g.Dx, ray.Pos[1] - g.Dy, ray.Pos[2] - g.Dz};
  double d[3] = {ray.Dir[0], ray.Dir[1], ray.Dir[2]};
  if (m) {
    m->ApplyTransposed(p);
    m->ApplyTransposed(d);
  }
  if (d[0] == 0.0) return -1;
  const double uy = -d[1] / d[0], uz = -d[2] / d[0];
  const double y = p[0] * uy + p[1], z = p[0] * uz + p[2];
  double power = 0.0;
  if (Hoe != nullptr && Hoe->Mhxy != 0.0 && Hoe->Vh.Data() != nullptr)
    power = 2.0 * Hoe->pD * Hoe->Vh[0] / (Hoe->Mhxy * Hoe->Mhxy) * Hoe->WaveFactor;
  double n1 = g.NBefore, n2 = g.NAfter;
  if (reverse) {
    n1 = g.NAfter;
    n2 = g.NBefore;
  }
  const double bend = (n2 - n1) * g.Curv - power;
  const double uy2 = (n1 * uy + bend * y) / n2, uz2 = (n1 * uz + bend * z) / n2;
  const double l = (d[0] > 0.0 ? 1.0 : -1.0) * (n1 / n2 >= 0.0 ? 1.0 : -1.0) /
                   std::sqrt(1.0 + uy2 * uy2 + uz2 * uz2);
  double e[3] = {l, -l * uy2, -l * uz2};
  for (double& v : e)
    if (std::fabs(v) < kTinyMagnitude) v = 0.0;
  double q[3] = {0.0, y, z};
  if (m) {
    m->Apply(q);
    m->Apply(e);
  }
  for (int i = 0; i < 3; ++i) ray.Dir[i] = e[i];
  ray.Pos[0] = q[0] + g.Dx;
  ray.Pos[1] = q[1] + g.Dy;
  ray.Pos[2] = q[2] + g.Dz;
  ray.Lost = 0;
  ray.Code = RayPassed;
  return 1;
}
