#pragma once
// The makers' glass tables, made from the public-domain (CC0 1.0)
// refractive-index database (refractiveindex.info; tables/SOURCE names the
// snapshot and the counts): tab-separated, one header line naming the
// columns, one glass a line. A dispersion formula is numbered as in the
// refractive-index database the tables come from:
//
//   2  n² - 1 = K + Σ Bᵢ λ²/(λ² - Cᵢ), coefficients K B1 C1 B2 C2 ... (C in µm²)
//   3  n² = A + Σ Bᵢ λ^eᵢ, coefficients A B1 e1 B2 e2 ... (λ in µm)
//
// The index is relative to air at the reference temperature and normal
// pressure. Thermal formula A gives the absolute index's change with
// temperature: dn/dT = (n² - 1)/(2n) · (D0 + 2 D1 ΔT + 3 D2 ΔT² + (E0 + 2 E1 ΔT)/(λ² - λtk²)),
// ΔT from the reference temperature. The makers state it from the visible to
// the near infrared (0.365 to 1.014 µm); beyond that band its wavelength term
// 1/(λ² - λtk²) goes on along its tangent at the short end, rising towards
// the ultraviolet without running into the pole λtk, and stays at its value
// at the long end.

#include <array>
#include <optional>
#include <string>
#include <vector>

struct TExpansionRange {
  double TLow, THigh;  // °C
  double Alpha;        // mean expansion over the range, 1e-6 per degree
};

// The band of wavelengths in which formula A holds, µm.
constexpr double kThermalFormulaLambdaMin = 0.365;
constexpr double kThermalFormulaLambdaMax = 1.014;

struct TThermalFormulaA {
  double D0, D1, D2, E0, E1;
  double LambdaTK;  // µm
};

struct TMakerGlass {
  static constexpr int DatabaseSellmeier = 2;
  static constexpr int DatabasePowers = 3;

  int Line = 0;
  std::string Name;
  int Formula = 0;  // DatabaseSellmeier or DatabasePowers
  double LambdaMin = 0.0, LambdaMax = 0.0;  // µm
  std::vector<double> Coefficients;
  double Nd = 0.0, Vd = 0.0;
  double Density = 0.0;  // g/cm³, 0 when not given
  std::vector<TExpansionRange> Expansion;
  std::optional<TThermalFormulaA> Thermal;
  double ReferenceT = 20.0;  // °C; the makers' 20 where the table gives none
};

// Reads a table; on a fault returns false with a message naming the line.
bool ReadMakerTable(const std::string& path, std::vector<TMakerGlass>& glasses, std::string& error);

// The maker's index relative to air at the reference temperature, at a
// wavelength in µm; 0 where the formula gives no real index.
double MakerIndex(const TMakerGlass& glass, double lambda);

// The change of the absolute index from the reference temperature to t (°C)
// by formula A, at a wavelength in µm (its wavelength term continued beyond
// the formula's band as above); 0 without thermal data.
double MakerAbsoluteIndexChange(const TMakerGlass& glass, double lambda, double t);
