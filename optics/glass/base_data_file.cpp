#include "optics/glass/base_data_file.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "platform/system/files.h"

namespace {

// The largest file that counts of 16 bits can describe; a longer one is
// damaged, and is not read whole to find that out.
constexpr long kMaxCatalogBytes =
    kCatalogHeaderSize + 65535L * (kCatalogEntrySize + TBaseRecord::FileSize);

std::uint16_t Word(const unsigned char* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

// Reads the file, up to one byte more than any catalog has; size is the
// file's whole length.
bool ReadCatalogFile(const char* path, std::vector<unsigned char>& bytes, long& size) {
  std::FILE* file = OpenFile(path, "rb");
  if (!file) return false;
  bool ok = std::fseek(file, 0, SEEK_END) == 0;
  size = ok ? std::ftell(file) : -1;
  ok = ok && size >= 0 && std::fseek(file, 0, SEEK_SET) == 0;
  if (ok) {
    bytes.resize(static_cast<std::size_t>(std::min(size, kMaxCatalogBytes + 1)));
    ok = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
  }
  std::fclose(file);
  return ok;
}

}  // namespace

TBaseDataFile::TBaseDataFile(const char* path) {
  try {
    Load(path ? path : "");
  } catch (const std::bad_alloc&) {
    Invalidate("");
    records_.clear();
  }
}

void TBaseDataFile::Load(const char* path) {
  std::vector<unsigned char> bytes;
  long size = 0;
  if (!ReadCatalogFile(path, bytes, size)) return;  // unusable without a text of its own
  const std::string damaged = std::string("GCatalog: Catalog '") + path + "' is damaged: ";
  if (bytes.size() < static_cast<std::size_t>(kCatalogHeaderSize))
    return Invalidate(damaged + "the file is shorter than its header...");
  const int entries = Word(&bytes[0]);
  ListedCount = Word(&bytes[2]);
  RecordSize = Word(&bytes[4]);
  if (entries == 0) return;
  if (RecordSize != TBaseRecord::FileSize)
    return Invalidate(damaged + "records of " + std::to_string(RecordSize) +
                      " bytes are not glass records...");
  const std::size_t index_end =
      kCatalogHeaderSize + static_cast<std::size_t>(entries) * kCatalogEntrySize;
  const std::size_t expected = index_end + static_cast<std::size_t>(entries) * RecordSize;
  if (static_cast<std::size_t>(size) != expected)
    return Invalidate(damaged + "its size of " + std::to_string(size) +
                      " bytes does not match its " + std::to_string(entries) + " entries (" +
                      std::to_string(expected) + " bytes)...");
  Index.resize(static_cast<std::size_t>(entries));
  for (int i = 0; i < entries; ++i)
    Index[i] = DecodeIndexEntry(&bytes[kCatalogHeaderSize + i * kCatalogEntrySize]);
  EntryCount = entries;
  RecordsOffset = static_cast<std::uint32_t>(index_end);
  if (const std::string reason = CheckIndex(); !reason.empty())
    return Invalidate(damaged + reason + "...");
  records_.assign(bytes.begin() + static_cast<std::ptrdiff_t>(index_end), bytes.end());
}

std::string TBaseDataFile::CheckIndex() const {
  const int count = EntryCount;
  auto in_range = [count](int i) { return i == TIndexEntry::NoEntry || (i >= 0 && i < count); };
  for (int i = 0; i < count; ++i) {
    const TIndexEntry& e = Index[i];
    const std::string which = "entry " + std::to_string(i) + " ";
    if (!in_range(e.BucketHead) || !in_range(e.Next)) return which + "links outside the index";
    bool terminated = false;
    for (char c : e.Name) terminated = terminated || c == '\0';
    if (!terminated) return which + "has a name without its end";
    if (!in_range(e.Link) && !(e.Link == TIndexEntry::LinkToPrevious && i > 0))
      return which + "names an entry outside the index";
    if (e.Offset < RecordsOffset || (e.Offset - RecordsOffset) % RecordSize != 0 ||
        (e.Offset - RecordsOffset) / RecordSize >= static_cast<std::uint32_t>(count))
      return which + "points outside the records";
  }
  // Each entry belongs to one chain at most; meeting it twice means a loop or
  // two chains grown together.
  std::vector<bool> seen(static_cast<std::size_t>(count), false);
  for (int bucket = 0; bucket < count; ++bucket) {
    for (int i = Index[bucket].BucketHead; i != TIndexEntry::NoEntry; i = Index[i].Next) {
      if (seen[i])
        return "the hash chain of bucket " + std::to_string(bucket) + " loops or joins another";
      seen[i] = true;
    }
  }
  return "";
}

std::unique_ptr<TBaseRecord> TBaseDataFile::GetRecord(const char* name) const {
  const int i = FindGlass(name);
  if (i < 0) return nullptr;
  const std::size_t record = (Index[i].Offset - RecordsOffset) / RecordSize;
  auto copy = std::unique_ptr<TBaseRecord>(new (std::nothrow) TBaseRecord);
  if (copy) *copy = DecodeBaseRecord(&records_[record * TBaseRecord::FileSize]);
  return copy;
}
