#pragma once
// Catalog rows for the glass tests: one coefficient of formula 1 over the
// visible range, so that the index is √c0 everywhere the tests look.

#include <string>

#include "tools/catalog_builder/catalog_writer.h"

inline TGlassRow Row(const std::string& name, double c0, const std::string& other = "") {
  TGlassRow row;
  row.Name = name;
  row.OtherName = other;
  row.Record.FormulaType = 1;
  row.Record.LambdaMin = 0.4;
  row.Record.LambdaMax = 0.8;
  row.Record.C[0] = c0;
  return row;
}
