#pragma once
// The record of one glass of the text catalog "private.tgc": tabulated
// indices, transmittances, density and thermal tables, held in memory only.

#include <cstdint>

struct TPrivateRecord {
  static constexpr int MaxWavelengths = 100;
  static constexpr int MaxThicknesses = 5;
  static constexpr int MaxThermal = 10;

  std::int16_t Mode = 0;               // interpolation: 0 "hrz", 1 "spl"
  std::int32_t N = 0;                  // tabulated wavelengths
  double Lambda[MaxWavelengths] = {};  // micrometres
  double Index[MaxWavelengths] = {};

  std::int32_t ThicknessCount = 0;
  std::int32_t TransmittanceCount = 0;
  double Thickness[MaxThicknesses] = {};
  double TransmittanceLambda[MaxWavelengths] = {};  // micrometres
  double Transmittance[MaxThicknesses][MaxWavelengths] = {};

  double Density = 0.0;  // "P"; 0 when not given

  std::int32_t AlfaCount = 0;
  double AlfaT[MaxThermal] = {};
  double Alfa[MaxThermal] = {};

  std::int32_t BetaTCount = 0;
  std::int32_t BetaLambdaCount = 0;
  double BetaT[MaxThermal] = {};
  double BetaLambda[MaxThermal] = {};
  double Beta[MaxThermal][MaxThermal] = {};
};

// Interpolation modes of the tabulated indices.
constexpr std::int16_t kInterpolationHerzberger = 0;  // "hrz"
constexpr std::int16_t kInterpolationSpline = 1;      // "spl"
