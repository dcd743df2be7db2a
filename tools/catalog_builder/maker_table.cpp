#include "tools/catalog_builder/maker_table.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/catalog_builder/number_text.h"

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

bool ParseNumbers(const std::string& text, std::vector<double>& values) {
  std::istringstream words(text);
  std::string word;
  while (words >> word) {
    double v = 0.0;
    if (!ParseNumber(word, v)) return false;
    values.push_back(v);
  }
  return true;
}

// "lo..hi:value" ranges, comma-separated.
bool ParseExpansion(const std::string& text, std::vector<TExpansionRange>& ranges) {
  if (text.empty()) return true;
  for (const std::string& item : Split(text, ',')) {
    const auto dots = item.find(".."), colon = item.find(':');
    TExpansionRange r{};
    if (dots == std::string::npos || colon == std::string::npos || colon < dots ||
        !ParseNumber(item.substr(0, dots), r.TLow) ||
        !ParseNumber(item.substr(dots + 2, colon - dots - 2), r.THigh) ||
        !ParseNumber(item.substr(colon + 1), r.Alpha) || !(r.TLow < r.THigh))
      return false;
    ranges.push_back(r);
  }
  return true;
}

constexpr double kRecordUnits = 10.0;  // expansion: 1e-6 in the tables, 1e-7 in records

// Both formulas have a constant and pairs of coefficients.
bool ValidFormula(const TMakerGlass& g) {
  const std::size_t n = g.Coefficients.size();
  return (g.Formula == TMakerGlass::DatabaseSellmeier || g.Formula == TMakerGlass::DatabasePowers) &&
         n >= 3 && n % 2 == 1;
}

const char* const kColumns[] = {"name",
                                "formula",
                                "lambda_min_um",
                                "lambda_max_um",
                                "coefficients",
                                "nd",
                                "vd",
                                "density_g_cm3",
                                "expansion_1e-6_per_K",
                                "thermal_formula_A",
                                "reference_temperature_C"};

// 1/(λ² - λtk²) of formula A inside its band; below it the tangent at the
// band's short end, which keeps the rise towards the ultraviolet without
// running into the pole; above it the value at the long end.
double WavelengthTerm(const TThermalFormulaA& a, double lambda) {
  const double tk2 = a.LambdaTK * a.LambdaTK;
  const double l = std::min(lambda, kThermalFormulaLambdaMax);
  if (l >= kThermalFormulaLambdaMin) return 1.0 / (l * l - tk2);
  const double edge = kThermalFormulaLambdaMin;
  const double d = edge * edge - tk2;
  return 1.0 / d - 2.0 * edge / (d * d) * (l - edge);
}

}  // namespace

bool ReadMakerTable(const std::string& path, std::vector<TMakerGlass>& glasses, std::string& error) {
  std::ifstream in(path);
  std::string line;
  if (!in || !std::getline(in, line)) {
    error = path + ": cannot be read";
    return false;
  }
  std::map<std::string, std::size_t> column;
  const std::vector<std::string> header = Split(line, '\t');
  for (std::size_t i = 0; i < header.size(); ++i) column[header[i]] = i;
  for (const char* name : kColumns) {
    if (!column.contains(name)) {
      error = path + ": the header has no column '" + name + "'";
      return false;
    }
  }
  for (int number = 2; std::getline(in, line); ++number) {
    if (line.empty()) continue;
    const std::vector<std::string> cells = Split(line, '\t');
    const std::string where = path + ":" + std::to_string(number) + ": ";
    if (cells.size() < header.size()) {
      error = where + "fewer cells than the header names";
      return false;
    }
    auto cell = [&](const char* name) -> const std::string& { return cells[column[name]]; };
    TMakerGlass g;
    g.Line = number;
    g.Name = cell("name");
    double formula = 0.0;
    std::vector<double> thermal;
    const bool ok =
        !g.Name.empty() && ParseNumber(cell("formula"), formula) &&
        ParseNumber(cell("lambda_min_um"), g.LambdaMin) &&
        ParseNumber(cell("lambda_max_um"), g.LambdaMax) && g.LambdaMin > 0.0 &&
        g.LambdaMin < g.LambdaMax && ParseNumbers(cell("coefficients"), g.Coefficients) &&
        ParseNumber(cell("nd"), g.Nd) && ParseNumber(cell("vd"), g.Vd) &&
        (cell("density_g_cm3").empty() || ParseNumber(cell("density_g_cm3"), g.Density)) &&
        ParseExpansion(cell("expansion_1e-6_per_K"), g.Expansion) &&
        ParseNumbers(cell("thermal_formula_A"), thermal) &&
        (thermal.empty() || thermal.size() == 6) &&
        (cell("reference_temperature_C").empty() ||
         ParseNumber(cell("reference_temperature_C"), g.ReferenceT));
    g.Formula = formula == TMakerGlass::DatabaseSellmeier || formula == TMakerGlass::DatabasePowers
                    ? static_cast<int>(formula)
                    : 0;
    // The record keeps density and expansion in single precision.
    const bool fits_record =
        FitsFloat(g.Density) &&
        std::all_of(g.Expansion.begin(), g.Expansion.end(),
                    [](const TExpansionRange& r) { return FitsFloat(r.Alpha * kRecordUnits); });
    if (!ok || !fits_record || !ValidFormula(g)) {
      error = where + "'" + g.Name + "' is not a glass of the table's format";
      return false;
    }
    if (!thermal.empty())
      g.Thermal = TThermalFormulaA{thermal[0], thermal[1], thermal[2],
                                   thermal[3], thermal[4], thermal[5]};
    glasses.push_back(std::move(g));
  }
  return true;
}

double MakerIndex(const TMakerGlass& glass, double lambda) {
  const std::vector<double>& k = glass.Coefficients;
  const double L = lambda * lambda;
  double s = 0.0;
  if (glass.Formula == TMakerGlass::DatabaseSellmeier) {
    s = 1.0 + k[0];
    for (std::size_t i = 1; i + 1 < k.size(); i += 2) s += k[i] * L / (L - k[i + 1]);
  } else {
    s = k[0];
    for (std::size_t i = 1; i + 1 < k.size(); i += 2) s += k[i] * std::pow(lambda, k[i + 1]);
  }
  return s > 0.0 ? std::sqrt(s) : 0.0;
}

double MakerAbsoluteIndexChange(const TMakerGlass& glass, double lambda, double t) {
  if (!glass.Thermal) return 0.0;
  const TThermalFormulaA& a = *glass.Thermal;
  const double n = MakerIndex(glass, lambda);
  if (n == 0.0) return 0.0;
  const double dt = t - glass.ReferenceT;
  const double dispersive = (a.E0 * dt + a.E1 * dt * dt) * WavelengthTerm(a, lambda);
  return (n * n - 1.0) / (2.0 * n) * (a.D0 * dt + a.D1 * dt * dt + a.D2 * dt * dt * dt + dispersive);
}
