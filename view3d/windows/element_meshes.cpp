#include "view3d/windows/element_meshes.h"

#include <cmath>

#include "platform/controls/message_box.h"
#include "platform/win/message_beep.h"
#include "view3d/windows/palette_3d.h"
#include "view3d/windows/software_rasteriser.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// A flat face is drawn as a sphere this many diameters in radius.
constexpr double kFlatRadius = 1000.0;
constexpr double kNoHoleBevel = 0.001;
constexpr COLORREF kPrismEdge = RGB(0, 127, 127);

// A patch of a round element: a band whose radial distance and height run
// linearly with u, or a face of a conic between two polar angles; v runs
// round the azimuth of the solid's section.
struct LensPatch {
  TMeshSection section;
  bool face = false;
  double rho0 = 0, rho1 = 0, z0 = 0, z1 = 0;  // band
  double R = 0, K = 0, t0 = 0, t1 = 0, zShift = 0;  // face

  double Azimuth(double v) const { return section.End + v * (2 * kPi + section.Start - section.End); }

  void operator()(double u, double v, double* x, double* y, double* z) const {
    double rho, height;
    if (face) {
      FacePoint(R, K, t0 + u * (t1 - t0), rho, height);
      height += zShift;
    } else {
      rho = rho0 + u * (rho1 - rho0);
      height = z0 + u * (z1 - z0);
    }
    const double phi = Azimuth(v);
    *x = rho * std::cos(phi);
    *y = rho * std::sin(phi);
    *z = height;
  }
};

void DrawBand(TDrv3D* d, const TMeshSection& section, double rho0, double rho1, double z0, double z1, int nv,
              int scheme) {
  const LensPatch band{section, false, rho0, rho1, z0, z1};
  d->DrawSurface(band, 1, nv, SelectPalette3DScheme(scheme));
}

void DrawFace(TDrv3D* d, const TMeshSection& section, double R, double K, double t0, double t1, double zShift,
              int q, int scheme) {
  LensPatch face{section};
  face.face = true;
  face.R = R;
  face.K = K;
  face.t0 = t0;
  face.t1 = t1;
  face.zShift = zShift;
  d->DrawSurface(face, q, 4 * q, SelectPalette3DScheme(scheme));
}

void ReportInvalidLens() {
  ::MessageBeep(static_cast<UINT>(-1));
  ::MessageBox(nullptr, "Incorrect element parameters.", "3D Viewer", MB_OK);
}

double SphereSag(double R, double x, double y) {
  const double s = std::fabs(R) - std::sqrt(std::fabs(R * R - x * x - y * y));
  return R < 0 ? -s : s;
}

void SideXY(int side, double u, double w, double h, double& x, double& y) {
  switch (side) {
    case 0: x = (2 * u - 1) * w / 2; y = h / 2; break;
    case 1: x = w / 2; y = (2 * u - 1) * h / 2; break;
    case 2: x = (2 * u - 1) * w / 2; y = -h / 2; break;
    default: x = -w / 2; y = (2 * u - 1) * h / 2; break;
  }
}

// A patch of a rectangular element: one side of a face's band between the
// hole and the outer rectangle, or one side of a wall between the faces.
struct RectPatch {
  double W = 0, H = 0, innerW = 0, innerH = 0;
  double R1 = 0, R2 = 0, thickness = 0;
  bool wall = false;
  int face = 1;  // the band's face, 1 or 2
  int side = 0;  // 0 top, 1 right, 2 bottom, 3 left
  bool inner = false;  // a wall on the inner rectangle

  void operator()(double u, double v, double* x, double* y, double* z) const {
    if (wall) {
      SideXY(side, u, inner ? innerW : W, inner ? innerH : H, *x, *y);
      const double s1 = SphereSag(R1, *x, *y), s2 = thickness + SphereSag(R2, *x, *y);
      *z = s1 + v * (s2 - s1);
      return;
    }
    const double w = innerW + v * (W - innerW), h = innerH + v * (H - innerH);
    SideXY(side, u, w, h, *x, *y);
    *z = face == 1 ? SphereSag(R1, *x, *y) : thickness + SphereSag(R2, *x, *y);
  }
};

void AdjustTypes(int& type1, int& type2) {
  if (type1 == 0 && type2 == 1) type2 = 2;
  if (type2 == 0 && type1 == 1) type1 = 2;
}

}  // namespace

void FacePoint(double R, double K, double t, double& rho, double& z) {
  if (K == 0.0) {
    rho = std::fabs(R) * std::sin(t);
    z = R - R * std::cos(t);
  } else {
    const double r = R / (1 + K * std::cos(t));
    rho = std::fabs(r) * std::sin(t);
    z = R / (1 + K) - r * std::cos(t);
  }
}

bool FaceRim(double R, double K, double D, double& t, double& sag) {
  // Radius 0 (with a diameter 0, so that no flat radius could be made) and
  // the parabola of K = −1 in this polar form have no rim.
  if (R == 0.0 || 1.0 + K == 0.0) return false;
  const double u = D / (2 * std::fabs(R));
  const double d = u / std::sqrt(1 + (K * u) * (K * u));
  if (!(std::fabs(d) <= 1.0) || !(std::fabs(K * d) <= 1.0)) return false;
  t = std::asin(d) + std::asin(K * d);
  double rho;
  FacePoint(R, K, t, rho, sag);
  return true;
}

bool LensFacesValid(TLensFace f1, TLensFace f2) {
  if (f1.R == 0) f1.R = kFlatRadius * f1.D;
  if (f2.R == 0) f2.R = kFlatRadius * f2.D;
  double t, s;
  return FaceRim(f1.R, f1.K, f1.D, t, s) && FaceRim(f2.R, f2.K, f2.D, t, s) &&
         FaceRim(f1.R, f1.K, f1.HoleD, t, s) && FaceRim(f2.R, f2.K, f2.HoleD, t, s);
}

int PaintLens(TDrv3D* d, TLensFace f1, TLensFace f2, double thickness, int q, const TMeshSection& section) {
  if (f1.HoleD == 0) f1.HoleBevel = 0;
  if (f2.HoleD == 0) f2.HoleBevel = 0;
  if (f1.R == 0) f1.R = kFlatRadius * f1.D;
  if (f2.R == 0) f2.R = kFlatRadius * f2.D;
  double t1, z1, t2, z2, h1, zh1, h2, zh2;
  if (!FaceRim(f1.R, f1.K, f1.D, t1, z1) || !FaceRim(f2.R, f2.K, f2.D, t2, z2) ||
      !FaceRim(f1.R, f1.K, f1.HoleD, h1, zh1) || !FaceRim(f2.R, f2.K, f2.HoleD, h2, zh2)) {
    ReportInvalidLens();
    return 0;
  }
  z2 += thickness;
  zh2 += thickness;
  if (z2 - f2.Bevel < z1 + f1.Bevel) f1.Bevel = f2.Bevel = 0;
  if (zh2 - f2.HoleBevel < zh1 + f1.HoleBevel) f1.HoleBevel = f2.HoleBevel = 0;
  AdjustTypes(f1.Type, f2.Type);
  if (q < 1) q = 1;
  if (f1.Bevel != 0) DrawBand(d, section, f1.D / 2, f1.D / 2 + f1.Bevel, z1, z1 + f1.Bevel, 30 * q, 2);
  if (f1.HoleBevel > kNoHoleBevel && f1.HoleD > 0)
    DrawBand(d, section, f1.HoleD / 2, f1.HoleD / 2 - f1.HoleBevel, zh1, zh1 + f1.HoleBevel, 30 * q, 2);
  if (f2.Bevel != 0) DrawBand(d, section, f2.D / 2 + f2.Bevel, f2.D / 2, z2 - f2.Bevel, z2, 30 * q, 2);
  if (f2.HoleBevel > kNoHoleBevel && f2.HoleD > 0)
    DrawBand(d, section, f2.HoleD / 2 - f2.HoleBevel, f2.HoleD / 2, zh2 - f2.HoleBevel, zh2, 30 * q, 2);
  DrawFace(d, section, f1.R, f1.K, h1, t1, 0.0, q, f1.Type);
  DrawFace(d, section, f2.R, f2.K, h2, t2, thickness, q, f2.Type);
  DrawBand(d, section, f1.D / 2 + f1.Bevel, f2.D / 2 + f2.Bevel, z1 + f1.Bevel, z2 - f2.Bevel, 15 * q, 2);
  DrawBand(d, section, f1.HoleD / 2 - f1.HoleBevel, f2.HoleD / 2 - f2.HoleBevel, zh1 + f1.HoleBevel, zh2 - f2.HoleBevel,
           15 * q, 2);
  return 1;
}

bool RectFacesValid(const TRectFace& f1, const TRectFace& f2) {
  const double diagonal = std::hypot(f1.W, f1.H);
  const double R1 = f1.R != 0 ? f1.R : kFlatRadius * diagonal, R2 = f2.R != 0 ? f2.R : kFlatRadius * diagonal;
  const double g = diagonal / 2, gi = std::hypot(f1.InnerW, f1.InnerH) / 2;
  // A zero diagonal leaves a flat face without a radius.
  if (R1 == 0 || R2 == 0) return false;
  return g / std::fabs(R1) <= 1 && g / std::fabs(R2) <= 1 && gi / std::fabs(R1) <= 1 && gi / std::fabs(R2) <= 1;
}

int PaintBaseRectElement(TDrv3D* d, TRectFace f1, TRectFace f2, double thickness, int q) {
  if (!RectFacesValid(f1, f2)) {
    ::MessageBox(nullptr, "BaseRectElement", "PaintBaseRectElement", MB_OK);
    return 0;
  }
  const double diagonal = std::hypot(f1.W, f1.H);
  RectPatch patch{f1.W, f1.H, f1.InnerW, f1.InnerH, f1.R != 0 ? f1.R : kFlatRadius * diagonal,
                  f2.R != 0 ? f2.R : kFlatRadius * diagonal, thickness};
  AdjustTypes(f1.Type, f2.Type);
  if (q < 1) q = 1;
  const int n = 2 * q;
  for (int face = 1; face <= 2; ++face) {
    const int checkered = SelectPalette3DScheme(face == 1 ? f1.Type : f2.Type);
    patch.face = face;
    for (int side = 0; side < 4; ++side) {
      patch.side = side;
      d->DrawSurface(patch, n, n, checkered);
    }
  }
  patch.wall = true;
  for (bool inner : {false, true}) {
    const int checkered = SelectPalette3DScheme(2);
    patch.inner = inner;
    for (int side = 0; side < 4; ++side) {
      patch.side = side;
      d->DrawSurface(patch, n, n, checkered);
    }
  }
  return 1;
}

void PaintPrism(TDrv3D* d, double a, double b, double length, double angle, const int*) {
  const double c = std::sqrt(a * a + b * b - 2 * a * b * std::cos(angle));
  const double h = c > 0 ? a * b * std::sin(angle) / c : 0.0;
  const double pa = std::sqrt(std::fabs(a * a - h * h)), pb = std::sqrt(std::fabs(b * b - h * h));
  const double L = length / 2;
  struct P {
    double x, y, z;
  };
  const P Tp{L, 0, h}, Tm{-L, 0, h}, Ap{L, -pa, 0}, Am{-L, -pa, 0}, Bp{L, pb, 0}, Bm{-L, pb, 0};
  const int checkered = SelectPalette3DScheme(0);
  auto tri = [&](P p, P q, P r) { d->Triangle3D(p.x, p.y, p.z, q.x, q.y, q.z, r.x, r.y, r.z, checkered); };
  auto edge = [&](P p, P q) { d->Line3D(p.x, p.y, p.z, q.x, q.y, q.z, kPrismEdge); };
  tri(Tp, Tm, Am);
  tri(Tp, Am, Ap);
  edge(Tp, Tm);
  edge(Tm, Am);
  edge(Am, Ap);
  edge(Ap, Tp);
  tri(Tp, Tm, Bm);
  tri(Tp, Bm, Bp);
  edge(Tp, Bp);
  edge(Bp, Bm);
  edge(Bm, Tm);
  tri(Ap, Am, Bp);
  tri(Am, Bp, Bm);
  edge(Ap, Bp);
  edge(Am, Bm);
  tri(Tp, Ap, Bp);
  tri(Am, Tm, Bm);
}
