#pragma once
// The program's catalogs hold indices relative to air at 20 °C and normal
// pressure. Some makers give theirs at 23 or 25 °C, which taken as 20 °C
// figures are off by about ΔT·dn/dT, some 1e-5. A maker's index is taken to
// 20 °C as the makers define the change: to vacuum with air at the maker's
// temperature, by the glass's own formula A to 20 °C, then relative to air at
// 20 °C, with the glass model's own index of air. A glass without formula A
// keeps the maker's figures.

#include "tools/catalog_builder/maker_table.h"

constexpr double kCatalogReferenceT = 20.0;  // °C

// Whether the glass's indices are given at another temperature than the
// catalog's.
bool AtOtherTemperature(const TMakerGlass& glass);
// Whether they are, and formula A takes them to the catalog's.
bool TakenToCatalogTemperature(const TMakerGlass& glass);

// The maker's index relative to air at 20 °C, at a wavelength in µm; the
// maker's own figure where it cannot be taken there; 0 where the formula
// gives no real index.
double MakerIndexAtCatalogTemperature(const TMakerGlass& glass, double lambda);
