#pragma once
// A maker's glass as a row of a binary catalog. The maker's formula is
// carried over where the record has it (database formula 2 as Sellmeier,
// formula 3 with the exponents 2, -2, -4, ... as the power series); any other
// is fitted to formula 0. The index stays the maker's at its reference
// temperature, also where that is not 20 °C: the thermal model's fit is
// valid in the visible only, and a conversion through it would corrupt the
// index in the infrared.

#include <string>

#include "tools/catalog_builder/glass_table.h"
#include "tools/catalog_builder/maker_table.h"

struct TMakerConversion {
  // A fit that strays further from the maker's index than this anywhere in
  // the range is not shipped, nor a glass whose thermal model single
  // precision cannot hold.
  static constexpr double kLargestFitDeviation = 2e-6;

  bool Shipped = false;
  bool Fitted = false;            // the coefficients are a fit, not the maker's own
  double FitDeviation = 0.0;      // largest deviation of a fit from the maker's index
  double ThermalDeviation = 0.0;  // of the thermal model, see FitThermalModel
  TGlassRow Row;
};

TMakerConversion ConvertMakerGlass(const TMakerGlass& glass);
