#pragma once
// A maker's glass as a row of a binary catalog. The maker's formula is
// carried over where the record has it (database formula 2 as Sellmeier,
// formula 3 with the exponents 2, -2, -4, ... as the power series); any other
// is fitted to formula 0. Indices given at another temperature than 20 °C are
// taken there by the glass's own formula A (reference_temperature.h), the
// carried formula's coefficients fitted anew to them (or formula 0 where
// they cannot follow); a glass without formula A, or whose converted index
// no formula follows, keeps the maker's figures, and is marked so that the
// builder lists it.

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
  bool Converted = false;         // taken from the maker's temperature to 20 °C
  // At another temperature than 20 °C and not converted: without formula A,
  // or with a converted index that no formula follows within the largest
  // deviation (ConversionDeviation, how far the best fit strayed).
  bool KeptAtMakersTemperature = false;
  double ConversionDeviation = 0.0;
  double FitDeviation = 0.0;      // largest deviation of a fit from the maker's index
  double ThermalDeviation = 0.0;  // of the thermal model, see FitThermalModel
  TGlassRow Row;
};

TMakerConversion ConvertMakerGlass(const TMakerGlass& glass);
