#include "optics/surface/surface_shape.h"

#include <array>
#include <limits>

#include "optics/surface/surface.h"

namespace {

// A code no shape answers to: the surface keeps what it had and is solved,
// drawn and edited as nothing.
class TNoShape final : public TSurfaceShape {
 public:
  TNoShape() : TSurfaceShape(TTraits{.labels = {"", 0, {"", "", "", "", ""}}}) {}
  double Sag(const TSurface&, double, double) const override { return 0.0; }
  void Normal(const TSurface&, double, double, double normal[3]) const override {
    normal[0] = -1.0;
    normal[1] = normal[2] = 0.0;
  }
  int TakeCoefficients(TGeneralParameters&, Mem<double>&, const double*, int) const override {
    return -1;
  }
};

}  // namespace

double TSurfaceShape::Sag(const TSurface& s, double y, double z) const {
  double x = 0.0, normal[3];
  if (!Intersect(s.AsCoef.Data(), s.AsCoef.Count(), s.General.R, x, y, z, 1.0, 0.0, 0.0,
                 normal))
    return std::numeric_limits<double>::quiet_NaN();
  return x;
}

void TSurfaceShape::Normal(const TSurface& s, double y, double z, double normal[3]) const {
  double x = 0.0;
  if (!Intersect(s.AsCoef.Data(), s.AsCoef.Count(), s.General.R, x, y, z, 1.0, 0.0, 0.0,
                 normal))
    normal[0] = normal[1] = normal[2] = 0.0;
}

int TSurfaceShape::Intersect(const double*, int, double, double&, double&, double&, double, double,
                             double, double[3]) const {
  return 1;
}

void TSurfaceShape::MeridionalProfile(const TSurface& s, int n, DPOINT* points, double upper,
                                      double lower) const {
  int found = 0;
  const double step = (upper - lower) / (n - 1);
  for (int i = 0; i < n; ++i) points[i] = TraceOneSurface(s, upper - step * i, &found);
}

int TSurfaceShape::TakeCoefficients(TGeneralParameters& g, Mem<double>&, const double* c,
                                    int) const {
  g.R = c[0];
  g.Ex = 0.0;
  return 0;
}

int TSurfaceShape::EditorCoefficients(const TSurface&, double*, int) const { return 0; }

int TSurfaceShape::CompleteEditorCoefficients(double*, int n, bool) const { return n; }

int TSurfaceShape::ShapeWithRadius(const TSurface& s, double) const { return s.GetType(); }

std::vector<double> TSurfaceShape::ReportCoefficients(const TSurface& s) const {
  std::vector<double> c(static_cast<std::size_t>(s.GetAsphericCoefficients(nullptr)));
  if (!c.empty()) s.GetAsphericCoefficients(c.data());
  return c;
}

// The numerical shapes vary their kept coefficients, unset ones from 0.
bool TSurfaceShape::CoefficientVariable(const TSurface& s, int n, double* value) const {
  if (!Numeric()) return false;
  *value = s.AsCoef.Count() > n ? s.AsCoef[n] : 0.0;
  return true;
}

int TSurfaceShape::ApplyCoefficientVariable(TSurface&, int, double) const { return 1; }

bool HoldCoefficient(Mem<double>& list, int n) {
  if (list.Count() > n) return true;
  return list.Resize(n + 1, 1) != 0;
}

const TSurfaceShape& ShapeOf(int code) {
  static const TNoShape none;
  static const std::array<const TSurfaceShape*, kShapeCodes> shapes = [] {
    std::array<const TSurfaceShape*, kShapeCodes> table{};
    for (int c = 0; c < kShapeCodes; ++c) {
      const TSurfaceShape* s = ConicShape(c);
      if (s == nullptr) s = PolynomialAsphere(c);
      if (s == nullptr) s = TorusShape(c);
      table[static_cast<std::size_t>(c)] = s != nullptr ? s : &none;
    }
    return table;
  }();
  return code >= 0 && code < kShapeCodes ? *shapes[static_cast<std::size_t>(code)] : none;
}
