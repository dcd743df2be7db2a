// The closed-form shapes, met by TraceRay itself (no numerical search):
//   plane     x = 0
//   sphere    y² + z² + x² − 2·R·x = 0
//   conic     y² + z² + (1 − Ex)·x² − 2·R·x = 0   (conic constant −Ex)
//   cylinder  y² + x² − 2·R·x = 0, straight along z
// Solved for x on the vertex's branch: x = h²/(R + sgn(R)·√(R² − k·h²)),
// h² = y² + z² (y² for the cylinder), k = 1 − Ex; R = 0 is the plane.

#include <algorithm>
#include <cmath>

#include "optics/surface/surface.h"
#include "optics/surface/surface_shape.h"

namespace {

enum class TKind { Plane, Sphere, Conic, Cylinder };

class TConicFamily final : public TSurfaceShape {
 public:
  TConicFamily(const TTraits& traits, TKind kind) : TSurfaceShape(traits), kind_(kind) {}

  double Sag(const TSurface& s, double y, double z) const override {
    const double R = s.General.R;
    if (kind_ == TKind::Plane || R == 0.0) return 0.0;
    const double h2 = kind_ == TKind::Cylinder ? y * y : y * y + z * z;
    const double k = 1.0 - s.General.Ex;
    return h2 / (R + std::copysign(std::sqrt(R * R - k * h2), R));
  }

  // −∇F/2 = (R − k·x, −y, −z) up to its sign, turned towards −x.
  void Normal(const TSurface& s, double y, double z, double normal[3]) const override {
    if (kind_ == TKind::Plane || s.General.R == 0.0) {
      normal[0] = -1.0;
      normal[1] = normal[2] = 0.0;
      return;
    }
    const double x = Sag(s, y, z);
    normal[0] = (1.0 - s.General.Ex) * x - s.General.R;
    normal[1] = y;
    normal[2] = kind_ == TKind::Cylinder ? 0.0 : z;
    if (normal[0] > 0.0)
      for (int i = 0; i < 3; ++i) normal[i] = -normal[i];
    const double len =
        std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
    for (int i = 0; i < 3; ++i) normal[i] /= len;
  }

  // The sphere's points go in equal steps along the arc rather than in height.
  void MeridionalProfile(const TSurface& s, int n, DPOINT* points, double upper,
                         double lower) const override {
    if (kind_ != TKind::Sphere || s.General.R == 0.0) {
      TSurfaceShape::MeridionalProfile(s, n, points, upper, lower);
      return;
    }
    int found = 0;
    const double r = std::fabs(s.General.R);
    upper = std::clamp(upper, -r, r);
    lower = std::clamp(lower, -r, r);
    const double a0 = std::atan2(upper, std::sqrt(r * r - upper * upper));
    const double a1 = std::atan2(lower, std::sqrt(r * r - lower * lower));
    for (int i = 0; i < n; ++i) {
      const double angle = a0 + (a1 - a0) * i / (n - 1);
      points[i] = TraceOneSurface(s, r * std::sin(angle), &found);
    }
  }

  int TakeCoefficients(TGeneralParameters& g, Mem<double>&, const double* c, int n) const override {
    g.R = kind_ == TKind::Plane ? 0.0 : c[0];
    g.Ex = kind_ == TKind::Conic && n > 1 ? c[1] : 0.0;
    return 0;
  }

  int EditorCoefficients(const TSurface& s, double* c, int) const override {
    if (kind_ == TKind::Plane) return 0;
    c[0] = s.General.R;
    if (kind_ != TKind::Conic) return 1;
    c[1] = s.General.Ex;
    return 2;
  }

  int EditedShape(const double* c) const override { return OfRadius(c[0]); }

  int ShapeWithRadius(const TSurface&, double r) const override {
    return kind_ == TKind::Plane ? RoundShape(r) : OfRadius(r);
  }

  std::vector<double> ReportCoefficients(const TSurface& s) const override {
    return {s.General.R, s.General.Ex};
  }

  // The conic's R and Ex are its variables A0 and A1.
  bool CoefficientVariable(const TSurface& s, int n, double* value) const override {
    if (kind_ != TKind::Conic || (n != 0 && n != 1)) return false;
    *value = n == 0 ? s.General.R : s.General.Ex;
    return true;
  }

  // A sphere or a cylinder given any A takes it as its radius.
  int ApplyCoefficientVariable(TSurface& s, int n, double value) const override {
    if (kind_ == TKind::Plane) return 1;
    if (kind_ != TKind::Conic || n == 0) s.SetRadius(value);
    if (kind_ == TKind::Conic && n == 1) s.General.Ex = value;
    return 1;
  }

 private:
  // A sphere or a cylinder of radius 0 is the plane.
  int OfRadius(double r) const { return kind_ != TKind::Conic && r == 0.0 ? ShapePlane : Code(); }

  TKind kind_;
};

}  // namespace

int RoundShape(double R) { return R == 0.0 ? ShapePlane : ShapeSphere; }

double SphereSag(double R, double h2) {
  return R - (R < 0.0 ? -1.0 : 1.0) * std::sqrt(std::fabs(R * R - h2));
}

const TSurfaceShape* ConicShape(int code) {
  static const TConicFamily plane({.code = ShapePlane,
                                   .labels = {"Plane", 0, {"", "", "", "", ""}},
                                   .aspheric = false,
                                   .needsCoefficient = false,
                                   .arrayBase = MicroBase::Plane},
                                  TKind::Plane);
  static const TConicFamily sphere({.code = ShapeSphere,
                                    .labels = {"Sphere", 1, {"R", "", "", "", ""}},
                                    .aspheric = false,
                                    .arrayBase = MicroBase::Sphere,
                                    .closedForm = TClosedForm::Revolution},
                                   TKind::Sphere);
  static const TConicFamily conic({.code = ShapeConic,
                                   .labels = {"Aspheric of 2nd power", 2, {"R", "e2", "", "", ""}},
                                   .recordsEx = true,
                                   .closedForm = TClosedForm::Revolution,
                                   .lensExport = {.eccentricity = true},
                                   .reportName = "2nd power"},
                                  TKind::Conic);
  static const TConicFamily cylinder({.code = ShapeCylinder,
                                      .labels = {"Cylinder", 1, {"R", "", "", "", ""}},
                                      .sectionAlways = true,
                                      .arrayBase = MicroBase::Cylinder,
                                      .fineProfile = true,
                                      .closedForm = TClosedForm::Cylinder},
                                     TKind::Cylinder);
  switch (code) {
    case ShapePlane:
      return &plane;
    case ShapeSphere:
      return &sphere;
    case ShapeConic:
      return &conic;
    case ShapeCylinder:
      return &cylinder;
    default:
      return nullptr;
  }
}
