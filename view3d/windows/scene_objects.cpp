#include "view3d/windows/scene_objects.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/controls/message_box.h"
#include "platform/win/message_beep.h"
#include "view3d/windows/element_meshes.h"

namespace {

constexpr int kLensFloats = 28, kRectFloats = 30, kPrismFloats = 20;

float F(double v) { return static_cast<float>(v); }

}  // namespace

bool EdgeSag(double R, double D, double K, double& sag) {
  if (R == 0.0) {
    // A flat face; without a diameter it is no face at all.
    sag = 0.0;
    return D > 0.0;
  }
  if (1.0 + K == 0.0) return false;
  const double h = D / (2 * std::fabs(R));
  const double s = h / std::sqrt((K * h) * (K * h) + 1);
  if (!(std::fabs(s) <= 1) || !(std::fabs(K * s) <= 1)) return false;
  const double c = std::cos(std::asin(s) + std::asin(K * s));
  if (c * K + 1 == 0.0) return false;
  sag = R / (1 + K) - c * R / (c * K + 1);
  return true;
}

void TScene3D::SetObjectPlacement(DPOINT3 angles, DPOINT3 shift) {
  placementAngles = angles;
  placementShift = shift;
}

int TScene3D::Append(SceneObject record, const double boxMin[3], const double boxMax[3]) {
  record[kAngles] = F(placementAngles.x);
  record[kAngles + 1] = F(placementAngles.y);
  record[kAngles + 2] = F(placementAngles.z);
  record[kShift] = F(placementShift.x);
  record[kShift + 1] = F(placementShift.y);
  record[kShift + 2] = F(placementShift.z);
  for (int i = 0; i < 3; ++i) {
    record[kBoxMin + i] = F(boxMin[i]);
    record[kBoxMax + i] = F(boxMax[i]);
  }
  objects.push_back(std::move(record));
  return static_cast<int>(objects.size()) - 1;
}

int TScene3D::AddLens(double R1, double D1, const double P1[3], int type1, double R2, double D2, const double P2[3],
                      int type2, double thickness, double K1, double K2) {
  double sag1 = 0, sag2 = 0;
  TLensFace f1{R1, K1, D1, P1[0], P1[1], P1[2], type1}, f2{R2, K2, D2, P2[0], P2[1], P2[2], type2};
  if (!EdgeSag(R1, D1, K1, sag1) || !EdgeSag(R2, D2, K2, sag2) || !LensFacesValid(f1, f2)) {
    ::MessageBeep(static_cast<UINT>(-1));
    ::MessageBox(owner_, "Incorrect element parameters.", "3D Viewer", MB_OK);
    return -1;
  }
  const double Dmax = std::max(D1, D2);
  const double boxMin[3] = {-Dmax / 2, -Dmax / 2, R1 < 0 ? sag1 : 0.0};
  const double boxMax[3] = {Dmax / 2, Dmax / 2, R2 > 0 ? sag2 + thickness : thickness};
  SceneObject o(kLensFloats, 0.0f);
  o[kKind] = OBJ3D_LENS;
  const double values[] = {R1, K1, D1, P1[0], P1[1], P1[2], static_cast<double>(type1),
                           R2, K2, D2, P2[0], P2[1], P2[2], static_cast<double>(type2), thickness};
  for (int i = 0; i < 15; ++i) o[kParameters + i] = F(values[i]);
  return Append(std::move(o), boxMin, boxMax);
}

int TScene3D::AddRectElement(double R1, double W1, double H1, const double P1[4], int type1, double R2, double W2,
                             double H2, const double P2[4], int type2, double thickness) {
  const TRectFace f1{R1, W1, H1, P1[0], P1[1], P1[2], P1[3], type1};
  const TRectFace f2{R2, W2, H2, P2[0], P2[1], P2[2], P2[3], type2};
  // Refused here, once, rather than at every painting of the scene.
  if (!RectFacesValid(f1, f2)) {
    ::MessageBox(owner_, "BaseRectElement", "PaintBaseRectElement", MB_OK);
    return -1;
  }
  const double d1 = std::hypot(W1, H1), d2 = std::hypot(W2, H2), dmax = std::max(d1, d2);
  auto sphericalSag = [](double R, double d) {
    const double s = d / (2 * std::fabs(R));
    return s <= 1 ? R - std::cos(std::asin(s)) * R : 0.0;
  };
  const double boxMin[3] = {-dmax / 2, -dmax / 2, R1 < 0 ? sphericalSag(R1, d1) : 0.0};
  const double boxMax[3] = {dmax / 2, dmax / 2, R2 > 0 ? thickness + sphericalSag(R2, d2) : thickness};
  SceneObject o(kRectFloats, 0.0f);
  o[kKind] = OBJ3D_RECT_ELEMENT;
  const double values[] = {R1, W1, H1, P1[0], P1[1], P1[2], P1[3], static_cast<double>(type1),
                           R2, W2, H2, P2[0], P2[1], P2[2], P2[3], static_cast<double>(type2), thickness};
  for (int i = 0; i < 17; ++i) o[kParameters + i] = F(values[i]);
  return Append(std::move(o), boxMin, boxMax);
}

int TScene3D::AddPrism(double a, double b, double length, double angle, const int flags[3]) {
  const double c = std::sqrt(a * a + b * b - 2 * a * b * std::cos(angle));
  const double h = c > 0 ? std::sin(angle) * a * b / c : 0.0;
  const double boxMin[3] = {-length / 2, -std::sqrt(std::fabs(a * a - h * h)), 0.0};
  const double boxMax[3] = {length / 2, std::sqrt(std::fabs(b * b - h * h)), h};
  SceneObject o(kPrismFloats, 0.0f);
  o[kKind] = OBJ3D_PRISM;
  const double values[] = {a, b, length, angle, static_cast<double>(flags[0]), static_cast<double>(flags[1]),
                           static_cast<double>(flags[2])};
  for (int i = 0; i < 7; ++i) o[kParameters + i] = F(values[i]);
  return Append(std::move(o), boxMin, boxMax);
}

int TScene3D::AddRay(const std::vector<DPOINT3>& points, int colorIndex) {
  RayPolyline r;
  r.reserve(3 * points.size() + 2);
  r.push_back(F(static_cast<double>(points.size())));
  r.push_back(F(colorIndex));
  for (const DPOINT3& p : points) {
    r.push_back(F(p.x));
    r.push_back(F(p.y));
    r.push_back(F(p.z));
  }
  rays.push_back(std::move(r));
  return static_cast<int>(rays.size()) - 1;
}

void TScene3D::CoverNames() {
  while (names.size() < objects.size()) {
    TObjectName n;
    std::snprintf(n.name, sizeof n.name, "Object %2d", static_cast<int>(names.size()));
    names.push_back(n);
  }
}

DPOINT3 ObjectAngles(const SceneObject& o) {
  return {static_cast<double>(o[kAngles]), static_cast<double>(o[kAngles + 1]), static_cast<double>(o[kAngles + 2])};
}
DPOINT3 ObjectShift(const SceneObject& o) {
  return {static_cast<double>(o[kShift]), static_cast<double>(o[kShift + 1]), static_cast<double>(o[kShift + 2])};
}

std::vector<DPOINT3> OutlinePoints(const SceneObject& o) {
  if (ObjectKind(o) != OBJ3D_LENS) {
    std::vector<DPOINT3> corners;
    for (int i = 0; i < 8; ++i)
      corners.push_back({o[(i & 1) ? kBoxMax : kBoxMin], o[((i & 2) ? kBoxMax : kBoxMin) + 1],
                         o[((i & 4) ? kBoxMax : kBoxMin) + 2]});
    return corners;
  }
  // Fine enough that a face's image reaches its true edge to well under a
  // pixel of a picture the face fills.
  constexpr int kRings = 16, kSpokes = 90;
  constexpr double kTurn = 2 * 3.14159265358979323846;
  const float* p = o.data() + kParameters;
  const double thickness = p[14];
  std::vector<DPOINT3> points;
  // Each face: radius, shape coefficient, diameter at offsets 0, 1, 2; the
  // second face is seven values on and stands at the thickness.
  for (const int face : {0, 7}) {
    const double R = p[face], K = p[face + 1], D = p[face + 2], vertex = face == 0 ? 0.0 : thickness;
    for (int ring = 0; ring <= kRings; ++ring) {
      const double r = D / 2 * ring / kRings;
      double sag = 0.0;
      if (!EdgeSag(R, 2 * r, K, sag)) sag = 0.0;
      for (int spoke = 0; spoke < (ring == 0 ? 1 : kSpokes); ++spoke) {
        const double phi = kTurn * spoke / kSpokes;
        points.push_back({r * std::cos(phi), r * std::sin(phi), vertex + sag});
      }
    }
  }
  return points;
}
