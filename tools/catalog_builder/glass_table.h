#pragma once
// Our own glass tables (crystals and infrared materials; the makers' glasses
// come in their own tables, maker_table.h), one glass a line:
//
//   name formula lambda-min lambda-max coefficients... [key=value...]
//
// formula is "polynomial", "power" or "sellmeier"; wavelengths are
// micrometres; the coefficients are c0, c1, ... in the order of the formula
// (Sellmeier: B1 C1 B2 C2 ...). Keys: pole (of the polynomial), density,
// expansion, expansion_t (its change per degree), dndt, dndt_lambda, dndt_t
// (1e-7 per degree), aka (another name of the glass), and the maker's own
// figures for checking: nd and vd, or the index at a wavelength as n(10.6).
// "#" starts a comment.

#include <optional>
#include <string>
#include <vector>

#include "optics/glass/binary_layout.h"

struct TReferenceIndex {
  double Lambda;  // micrometres
  double N;
};

struct TGlassRow {
  int Line = 0;
  std::string Name;
  std::string OtherName;  // empty when the glass has none
  TBaseRecord Record;
  std::optional<double> Nd;
  std::optional<double> Vd;
  std::vector<TReferenceIndex> References;
};

// Reads a table; on a fault returns false with a message naming the line.
bool ReadGlassTable(const std::string& path, std::vector<TGlassRow>& rows, std::string& error);
