#include "optics/glass/binary_layout.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little,
              "binary catalogs are little-endian and read by copying bytes");

namespace {

// Field offsets inside the packed record.
constexpr std::size_t kTag = 0, kFormula = 4, kLambdaMin = 6, kLambdaMax = 14, kPole = 22,
                      kCoefficients = 30, kDensity = 110, kExpansionA = 114, kExpansionB = 118,
                      kDnDTA = 122, kDnDTB = 126, kDnDTC = 130;

template <typename T>
void Get(const unsigned char* bytes, std::size_t offset, T& value) {
  std::memcpy(&value, bytes + offset, sizeof value);
}

template <typename T>
void Put(unsigned char* bytes, std::size_t offset, const T& value) {
  std::memcpy(bytes + offset, &value, sizeof value);
}

// Index entry field offsets.
constexpr std::size_t kBucketHead = 0, kNext = 2, kName = 4, kLink = 18, kOffset = 20;

}  // namespace

TBaseRecord DecodeBaseRecord(const unsigned char* bytes) {
  TBaseRecord r;
  Get(bytes, kTag, r.Tag);
  Get(bytes, kFormula, r.FormulaType);
  Get(bytes, kLambdaMin, r.LambdaMin);
  Get(bytes, kLambdaMax, r.LambdaMax);
  Get(bytes, kPole, r.Pole);
  for (int i = 0; i < TBaseRecord::CoefficientCount; ++i) Get(bytes, kCoefficients + 8 * i, r.C[i]);
  Get(bytes, kDensity, r.Density);
  Get(bytes, kExpansionA, r.ExpansionA);
  Get(bytes, kExpansionB, r.ExpansionB);
  Get(bytes, kDnDTA, r.DnDTA);
  Get(bytes, kDnDTB, r.DnDTB);
  Get(bytes, kDnDTC, r.DnDTC);
  return r;
}

void EncodeBaseRecord(const TBaseRecord& r, unsigned char* bytes) {
  Put(bytes, kTag, r.Tag);
  Put(bytes, kFormula, r.FormulaType);
  Put(bytes, kLambdaMin, r.LambdaMin);
  Put(bytes, kLambdaMax, r.LambdaMax);
  Put(bytes, kPole, r.Pole);
  for (int i = 0; i < TBaseRecord::CoefficientCount; ++i) Put(bytes, kCoefficients + 8 * i, r.C[i]);
  Put(bytes, kDensity, r.Density);
  Put(bytes, kExpansionA, r.ExpansionA);
  Put(bytes, kExpansionB, r.ExpansionB);
  Put(bytes, kDnDTA, r.DnDTA);
  Put(bytes, kDnDTB, r.DnDTB);
  Put(bytes, kDnDTC, r.DnDTC);
}

TIndexEntry DecodeIndexEntry(const unsigned char* bytes) {
  TIndexEntry e;
  Get(bytes, kBucketHead, e.BucketHead);
  Get(bytes, kNext, e.Next);
  std::memcpy(e.Name, bytes + kName, TIndexEntry::NameSize);
  Get(bytes, kLink, e.Link);
  Get(bytes, kOffset, e.Offset);
  return e;
}

void EncodeIndexEntry(const TIndexEntry& e, unsigned char* bytes) {
  Put(bytes, kBucketHead, e.BucketHead);
  Put(bytes, kNext, e.Next);
  std::memcpy(bytes + kName, e.Name, TIndexEntry::NameSize);
  Put(bytes, kLink, e.Link);
  Put(bytes, kOffset, e.Offset);
}
