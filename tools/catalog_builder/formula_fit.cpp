#include "tools/catalog_builder/formula_fit.h"

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

#include "optics/glass/base_glass_info.h"
#include "tools/catalog_builder/least_squares.h"

namespace {

constexpr int kFitNodes = 160;
constexpr int kCheckPoints = 2001;
// Poles of formula 0 tried, µm²: ultraviolet absorption of optical glasses
// lies near 0.1 to 0.25 µm.
constexpr double kPoleStep = 0.0025;
constexpr int kPoleSteps = 32;
// The pole stays this far below the shortest wavelength's square, so that y
// stays well scaled over the range.
constexpr double kPoleMargin = 0.9;

// Chebyshev nodes of the range, in wavelength.
std::vector<double> FitNodes(const TBaseRecord& record) {
  std::vector<double> nodes;
  const double mid = (record.LambdaMin + record.LambdaMax) / 2.0;
  const double half = (record.LambdaMax - record.LambdaMin) / 2.0;
  for (int i = 0; i < kFitNodes; ++i)
    nodes.push_back(mid - half * std::cos(std::numbers::pi * (i + 0.5) / kFitNodes));
  nodes.front() = record.LambdaMin;
  nodes.back() = record.LambdaMax;
  return nodes;
}

// The columns of a refit: slots of the record's coefficients and the value
// of each slot's term at L = λ², for n² (power series) or n² - 1 (Sellmeier).
struct TTerms {
  std::vector<int> Slots;
  std::function<double(int slot, double L)> Term;
};

TTerms PowerSeriesTerms(const TBaseRecord& record) {
  TTerms t;
  for (int k = 0; k < TBaseRecord::CoefficientCount; ++k)
    if (k == 0 || record.C[k] != 0.0) t.Slots.push_back(k);
  // c0 + c1 L + c2 / L + ... + c9 / L⁸
  t.Term = [](int k, double L) { return k == 0 ? 1.0 : k == 1 ? L : std::pow(L, 1 - k); };
  return t;
}

// The strengths of the Sellmeier terms, their poles kept; a term without a
// pole is the constant, added in a free place where the record has none.
bool SellmeierTerms(TBaseRecord& record, TTerms& t) {
  constexpr int kTerms = TBaseRecord::CoefficientCount / 2;
  bool constant = false;
  int free = -1;
  for (int i = 0; i < kTerms; ++i) {
    if (record.C[2 * i] != 0.0 || record.C[2 * i + 1] != 0.0) {
      t.Slots.push_back(2 * i);
      constant |= record.C[2 * i + 1] == 0.0;
    } else if (free < 0) {
      free = i;
    }
  }
  if (!constant) {
    if (free < 0) return false;
    record.C[2 * free + 1] = 0.0;
    t.Slots.push_back(2 * free);
  }
  const TBaseRecord poles = record;
  t.Term = [poles](int k, double L) { return L / (L - poles.C[k + 1]); };
  return true;
}

}  // namespace

double LargestDeviation(const TBaseRecord& record, const TIndexFunction& target) {
  TBaseGlassInfo glass(record);
  double largest = 0.0;
  for (int i = 0; i < kCheckPoints; ++i) {
    const double l = i + 1 == kCheckPoints
                         ? record.LambdaMax
                         : record.LambdaMin + (record.LambdaMax - record.LambdaMin) * i / (kCheckPoints - 1);
    const double n = glass.GetIndex(l);
    if (n == 0.0) return std::numeric_limits<double>::infinity();
    largest = std::fmax(largest, std::fabs(n - target(l)));
  }
  return largest;
}

bool FitPolynomial(TBaseRecord& record, const TIndexFunction& target) {
  const double a2 = record.LambdaMin * record.LambdaMin;
  const double b2 = record.LambdaMax * record.LambdaMax;
  const std::vector<double> nodes = FitNodes(record);
  std::vector<double> values;
  for (const double l : nodes) values.push_back(target(l));
  // The basis columns in the order 1, x, ..., x⁴, y, ..., y⁵.
  constexpr int kSlots[] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
  TBaseRecord best = record;
  double least = std::numeric_limits<double>::infinity();
  for (int step = 0; step <= kPoleSteps && step * kPoleStep < kPoleMargin * a2; ++step) {
    TBaseRecord trial = record;
    trial.FormulaType = TBaseGlassInfo::FormulaPolynomial;
    trial.Pole = step * kPoleStep;
    const double c = trial.Pole;
    const double ua = 1.0 / (a2 - c), ub = 1.0 / (b2 - c);
    std::vector<double> basis;
    for (const double l : nodes) {
      const double L = l * l;
      const double x = (L - (a2 + b2) / 2.0) / ((b2 - a2) / 2.0);
      const double y = (1.0 / (L - c) - (ua + ub) / 2.0) / ((ua - ub) / 2.0);
      for (int p = 0; p <= 4; ++p) basis.push_back(std::pow(x, p));
      for (int p = 1; p <= 5; ++p) basis.push_back(std::pow(y, p));
    }
    std::vector<double> x;
    if (!SolveLeastSquares(basis, static_cast<int>(std::size(kSlots)), values, x)) continue;
    for (std::size_t k = 0; k < std::size(kSlots); ++k) trial.C[kSlots[k]] = x[k];
    const double deviation = LargestDeviation(trial, target);
    if (deviation < least) {
      least = deviation;
      best = trial;
    }
  }
  if (!std::isfinite(least)) return false;
  record = best;
  return true;
}

bool RefitFormula(TBaseRecord& record, const TIndexFunction& target) {
  TBaseRecord trial = record;
  TTerms terms;
  double offset = 0.0;  // n² - offset is the sum of the terms
  if (record.FormulaType == TBaseGlassInfo::FormulaPowerSeries) {
    terms = PowerSeriesTerms(record);
  } else if (record.FormulaType == TBaseGlassInfo::FormulaSellmeier) {
    if (!SellmeierTerms(trial, terms)) return false;
    offset = 1.0;
  } else {
    return false;
  }
  std::vector<double> basis, values, x;
  for (const double l : FitNodes(record)) {
    const double L = l * l, n = target(l);
    for (const int k : terms.Slots) basis.push_back(terms.Term(k, L));
    values.push_back(n * n - offset);
  }
  if (!SolveLeastSquares(basis, static_cast<int>(terms.Slots.size()), values, x)) return false;
  for (std::size_t i = 0; i < terms.Slots.size(); ++i) trial.C[terms.Slots[i]] = x[i];
  record = trial;
  return true;
}
