#include "tools/catalog_builder/maker_rows.h"

#include <cmath>
#include <limits>

#include "optics/glass/base_glass_info.h"
#include "tools/catalog_builder/formula_fit.h"
#include "tools/catalog_builder/thermal_fit.h"

namespace {

constexpr int kHighestInversePower = 8;  // c9 / L⁸ of the power series

// The maker's formula in the record's own form; false when it has a term the
// record's formulas have not.
bool CarryFormula(const TMakerGlass& glass, TBaseRecord& record) {
  const std::vector<double>& k = glass.Coefficients;
  double* c = record.C;
  if (glass.Formula == TMakerGlass::DatabaseSellmeier) {
    record.FormulaType = TBaseGlassInfo::FormulaSellmeier;
    int term = 0;
    // A constant is a Sellmeier term without a pole.
    if (k[0] != 0.0) c[2 * term++] = k[0];
    for (std::size_t i = 1; i + 1 < k.size(); i += 2) {
      if (2 * term + 1 >= TBaseRecord::CoefficientCount) return false;
      c[2 * term] = k[i];
      c[2 * term + 1] = k[i + 1];
      ++term;
    }
    return true;
  }
  record.FormulaType = TBaseGlassInfo::FormulaPowerSeries;
  c[0] = k[0];
  for (std::size_t i = 1; i + 1 < k.size(); i += 2) {
    const double e = k[i + 1];
    if (e == 2.0)
      c[1] += k[i];
    else if (e == 0.0)
      c[0] += k[i];
    else if (e < 0.0 && e == 2.0 * std::floor(e / 2.0) && -e / 2.0 <= kHighestInversePower)
      c[static_cast<int>(-e / 2.0) + 1] += k[i];
    else
      return false;
  }
  return true;
}

}  // namespace

TMakerConversion ConvertMakerGlass(const TMakerGlass& glass) {
  TMakerConversion result;
  result.Row.Line = glass.Line;
  result.Row.Name = glass.Name;
  TBaseRecord& r = result.Row.Record;
  r.LambdaMin = glass.LambdaMin;
  r.LambdaMax = glass.LambdaMax;
  r.Density = static_cast<float>(glass.Density);
  SetExpansion(glass, r);
  result.ThermalDeviation = FitThermalModel(glass, r);

  if (!std::isfinite(result.ThermalDeviation)) return result;
  if (CarryFormula(glass, r)) {
    result.Shipped = true;
    return result;
  }
  result.Fitted = true;
  const TIndexFunction maker = [&glass](double lambda) { return MakerIndex(glass, lambda); };
  result.FitDeviation =
      FitPolynomial(r, maker) ? LargestDeviation(r, maker) : std::numeric_limits<double>::infinity();
  result.Shipped = result.FitDeviation <= TMakerConversion::kLargestFitDeviation;
  return result;
}
