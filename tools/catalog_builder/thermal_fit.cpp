#include "tools/catalog_builder/thermal_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "optics/glass/base_glass_info.h"
#include "tools/catalog_builder/least_squares.h"
#include "tools/catalog_builder/number_text.h"

namespace {

constexpr double kFitLambdaMin = 0.4, kFitLambdaMax = 0.8;  // µm
constexpr double kFitTMin = 0.0, kFitTMax = 40.0;           // °C
constexpr int kLambdaSteps = 40, kTSteps = 40;
constexpr double kReferenceT = 20.0;
constexpr double kModelUnit = 1e-7;      // the record's thermal terms are in 1e-7 per degree
constexpr double kTableUnit = 10.0;      // expansion: the tables' 1e-6 in the record's 1e-7

// The maker's change of the absolute index from 20 °C to t.
double MakerChangeFrom20(const TMakerGlass& glass, double lambda, double t) {
  return MakerAbsoluteIndexChange(glass, lambda, t) -
         MakerAbsoluteIndexChange(glass, lambda, kReferenceT);
}

}  // namespace

double FitThermalModel(const TMakerGlass& glass, TBaseRecord& record) {
  record.DnDTA = record.DnDTB = record.DnDTC = 0.0F;
  if (!glass.Thermal) return 0.0;
  double lo = std::max(kFitLambdaMin, glass.LambdaMin), hi = std::min(kFitLambdaMax, glass.LambdaMax);
  if (!(lo < hi)) {
    lo = glass.LambdaMin;
    hi = glass.LambdaMax;
  }
  struct Point {
    double Lambda, T, Change;
  };
  std::vector<Point> grid;
  for (int i = 0; i <= kLambdaSteps; ++i)
    for (int j = 0; j <= kTSteps; ++j) {
      const double l = lo + (hi - lo) * i / kLambdaSteps;
      const double t = kFitTMin + (kFitTMax - kFitTMin) * j / kTSteps;
      if (t != kReferenceT) grid.push_back({l, t, MakerChangeFrom20(glass, l, t)});
    }
  std::vector<double> basis, values, x;
  for (const Point& p : grid) {
    const double u = (p.T - kReferenceT) * kModelUnit;
    basis.insert(basis.end(), {u, u * p.Lambda, u * (p.T - kReferenceT)});
    values.push_back(p.Change);
  }
  // A model that cannot be stored is no model: the glass is not shipped.
  if (!SolveLeastSquares(basis, 3, values, x) || !std::all_of(x.begin(), x.end(), FitsFloat))
    return std::numeric_limits<double>::infinity();
  record.DnDTA = static_cast<float>(x[0]);
  record.DnDTB = static_cast<float>(x[1]);
  record.DnDTC = static_cast<float>(x[2]);
  // The deviation of the model as stored, in single precision.
  TBaseGlassInfo model(record);
  double largest = 0.0;
  for (const Point& p : grid) {
    const double change = (p.T - kReferenceT) * kModelUnit * model.GetDnDT(p.T, p.Lambda);
    largest = std::max(largest, std::fabs(change - p.Change));
  }
  return largest;
}

void SetExpansion(const TMakerGlass& glass, TBaseRecord& record) {
  record.ExpansionA = record.ExpansionB = 0.0F;
  const std::vector<TExpansionRange>& ranges = glass.Expansion;
  if (ranges.empty()) return;
  record.ExpansionA = static_cast<float>(ranges[0].Alpha * kTableUnit);
  // Least squares line through the middles of the ranges; one range, or
  // ranges of one middle, give no slope.
  std::vector<double> basis, values, x;
  for (const TExpansionRange& r : ranges) {
    basis.insert(basis.end(), {1.0, (r.TLow + r.THigh) / 2.0 - kReferenceT});
    values.push_back(r.Alpha * kTableUnit);
  }
  if (ranges.size() < 2 || !SolveLeastSquares(basis, 2, values, x) || !FitsFloat(x[0]) ||
      !FitsFloat(x[1]))
    return;
  record.ExpansionA = static_cast<float>(x[0]);
  record.ExpansionB = static_cast<float>(x[1]);
}
