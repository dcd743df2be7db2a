#pragma once
// The binary catalog ".dgc": a header of three 16-bit counts (entries, listed
// glasses, record size), the index of 24-byte entries, then one 134-byte
// record per entry with a glass's dispersion formula, spectral range,
// coefficients, density and thermal data. Everything is little-endian and
// packed; in memory entries and records are ordinary structs.

#include <cstddef>
#include <cstdint>

#include "optics/glass/data_file.h"

struct TBaseRecord {
  static constexpr int FileSize = 134;
  static constexpr int CoefficientCount = 10;

  std::int32_t Tag = 0;           // carried, not used by any glass operation
  std::uint16_t FormulaType = 0;  // 0 normalised polynomial, 1 power series, 2 Sellmeier
  double LambdaMin = 0.0;         // micrometres
  double LambdaMax = 0.0;         // micrometres
  double Pole = 0.0;              // constant c of formula 0, square micrometres
  double C[CoefficientCount] = {};
  float Density = 0.0F;     // g/cm³
  float ExpansionA = 0.0F;  // expansion coefficient at 20 °C, 1e-7 per degree
  float ExpansionB = 0.0F;  // its change per degree
  float DnDTA = 0.0F;       // dn/dT constant term, 1e-7 per degree
  float DnDTB = 0.0F;       // dn/dT term per micrometre of wavelength
  float DnDTC = 0.0F;       // dn/dT term per degree of (T - 20)
};

constexpr int kCatalogHeaderSize = 6;
constexpr int kCatalogEntrySize = 24;

TBaseRecord DecodeBaseRecord(const unsigned char* bytes);
void EncodeBaseRecord(const TBaseRecord& record, unsigned char* bytes);
TIndexEntry DecodeIndexEntry(const unsigned char* bytes);
void EncodeIndexEntry(const TIndexEntry& entry, unsigned char* bytes);
