#include "optics/glass/data_file.h"

#include <cstring>
#include <utility>

#include "optics/glass/glass_name.h"

namespace {

constexpr int kSearchNameSize = 16;

// Whole names compare, so that glasses whose names share a beginning (N-LASF46A
// and N-LASF46B) are told apart; small letters match capitals in case a
// catalog kept them.
bool SameGlassName(const char* a, const char* b) {
  for (int i = 0; i < TIndexEntry::NameSize; ++i) {
    char ca = a[i], cb = b[i];
    if (ca >= 'a' && ca <= 'z') ca = static_cast<char>(ca - 'a' + 'A');
    if (cb >= 'a' && cb <= 'z') cb = static_cast<char>(cb - 'a' + 'A');
    if (ca != cb) return false;
    if (ca == '\0') return true;
  }
  return true;
}

}  // namespace

int TDataFile::FindGlass(const char* name) const {
  if (!IsValid() || !name) return -1;
  // Catalogs keep at most 13 characters of a name, so a longer name is
  // looked up by the part that was kept.
  char key[kSearchNameSize] = {};
  std::memcpy(key, name, strnlen(name, TIndexEntry::NameSize - 1));
  NormalizeGlassName(key);
  // The chains were checked when the catalog was loaded: they stay inside the
  // index and never loop.
  for (int i = Index[HashGlassName(key, EntryCount)].BucketHead; i != TIndexEntry::NoEntry;
       i = Index[i].Next)
    if (SameGlassName(Index[i].Name, key)) return i;
  return -1;
}

void TDataFile::Invalidate(std::string message) {
  EntryCount = 0;
  Index.clear();
  Index.shrink_to_fit();
  ErrorText = std::move(message);
}

int LinkHashChains(std::vector<TIndexEntry>& index) {
  const int count = static_cast<int>(index.size());
  for (auto& entry : index) entry.BucketHead = entry.Next = TIndexEntry::NoEntry;
  std::vector<std::int16_t> tails(index.size(), TIndexEntry::NoEntry);
  for (int i = 0; i < count; ++i) {
    const int bucket = HashGlassName(index[i].Name, count);
    for (int k = index[bucket].BucketHead; k != TIndexEntry::NoEntry; k = index[k].Next)
      if (std::strncmp(index[k].Name, index[i].Name, TIndexEntry::NameSize) == 0) return i;
    const auto self = static_cast<std::int16_t>(i);
    if (tails[bucket] == TIndexEntry::NoEntry)
      index[bucket].BucketHead = self;
    else
      index[tails[bucket]].Next = self;
    tails[bucket] = self;
  }
  return -1;
}
