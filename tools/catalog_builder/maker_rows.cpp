#include "tools/catalog_builder/maker_rows.h"

#include <cmath>
#include <limits>

#include "optics/glass/base_glass_info.h"
#include "tools/catalog_builder/formula_fit.h"
#include "tools/catalog_builder/reference_temperature.h"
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

  const TBaseRecord withoutFormula = r;
  const bool carried = CarryFormula(glass, r);
  const bool convert = TakenToCatalogTemperature(glass);
  result.KeptAtMakersTemperature = AtOtherTemperature(glass) && !convert;
  if (carried && !convert) {
    result.Shipped = true;
    return result;
  }
  result.Fitted = true;
  const TIndexFunction target = [&glass](double lambda) {
    return MakerIndexAtCatalogTemperature(glass, lambda);
  };
  // The maker's own formula refitted, or formula 0, whichever follows the
  // index closer; formula 0 alone for a formula the record has not.
  double deviation = std::numeric_limits<double>::infinity();
  TBaseRecord best = r;
  if (carried && RefitFormula(best, target)) deviation = LargestDeviation(best, target);
  TBaseRecord polynomial = r;
  if (FitPolynomial(polynomial, target)) {
    const double d = LargestDeviation(polynomial, target);
    if (d < deviation) {
      deviation = d;
      best = polynomial;
    }
  }
  r = best;
  if (deviation <= TMakerConversion::kLargestFitDeviation) {
    result.Shipped = true;
    result.Converted = convert;
    result.FitDeviation = deviation;
    return result;
  }
  // A converted index that no formula follows (a glass whose ultraviolet end
  // lies close to the pole of formula A) leaves the maker's own figures.
  if (convert && carried) {
    r = withoutFormula;
    CarryFormula(glass, r);
    result.Shipped = true;
    result.Fitted = false;
    result.KeptAtMakersTemperature = true;
    result.ConversionDeviation = deviation;
    return result;
  }
  result.FitDeviation = deviation;
  return result;
}
