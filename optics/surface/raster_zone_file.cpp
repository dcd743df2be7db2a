// The zone sections of the system file.

#include <cstdio>

#include "foundation/keyword_file.h"
#include "foundation/number_formatting.h"
#include "optics/surface/raster_zone.h"

namespace {

constexpr int kPackCoefCapacity = 4;
constexpr int kTripleCapacity = 3;
constexpr int kMicroCoefCapacity = 100;

// A zero-filled array of fixed capacity for the reader to fill.
void Zeroed(Mem<double>& array, int capacity) {
  if (!array.Allocate(capacity, 1)) return;
  for (int i = 0; i < capacity; ++i) array[i] = 0.0;
}

void PrintList(std::FILE* out, const char* key, const Mem<double>& array, const char* end) {
  std::fprintf(out, "%s=", key);
  const int n = array.Count();
  for (int i = 0; i < n; ++i)
    std::fprintf(out, i == 0 ? "%s" : ", %s", RoundTripText(array[i]).c_str());
  std::fputs(end, out);
}

}  // namespace

int TRasterZone::Read(TRead1NF& reader, const std::string& section) {
  if (!reader.FindSection(section)) return 0;
  Zeroed(PackCoef, kPackCoefCapacity);
  Zeroed(LimitUpper, kTripleCapacity);
  Zeroed(LimitLower, kTripleCapacity);
  Zeroed(Origin, kTripleCapacity);
  Zeroed(Angle, kTripleCapacity);
  Zeroed(MicroCoef, kMicroCoefCapacity);
  reader.AddInt("Packing", &Packing);
  reader.AddDouble("PackCoef", PackCoef.Data(), PackCoef.Nx());
  reader.AddInt("LimitType", &LimitType);
  reader.AddDouble("LimitUpper", LimitUpper.Data(), LimitUpper.Nx());
  reader.AddDouble("LimitLower", LimitLower.Data(), LimitLower.Nx());
  reader.AddInt("SCType", &SCType);
  reader.AddDouble("Origin", Origin.Data(), Origin.Nx());
  reader.AddDouble("Angle", Angle.Data(), Angle.Nx());
  reader.AddInt("MicroType", &MicroType);
  reader.AddDouble("MicroCoef", MicroCoef.Data(), MicroCoef.Nx());
  reader.ReadSection();
  TrimCoefficients();
  return 1;
}

int TRasterZone::Write(TRead1NF& writer, const std::string& section) const {
  writer.RewriteSection(section);
  std::FILE* out = writer.temp;
  if (out == nullptr) return 1;
  std::fprintf(out, "Packing=%d\n", Packing);
  PrintList(out, "PackCoef", PackCoef, "\n");
  std::fprintf(out, "MicroType=%d\n", MicroType);
  PrintList(out, "MicroCoef", MicroCoef, "\n");
  std::fprintf(out, "SCType=%d\n", SCType);
  PrintList(out, "Origin", Origin, "\n");
  PrintList(out, "Angle", Angle, "\n");
  std::fprintf(out, "LimitType=%d\n", LimitType);
  PrintList(out, "LimitUpper", LimitUpper, "\n");
  PrintList(out, "LimitLower", LimitLower, "\n\n");
  return 1;
}
