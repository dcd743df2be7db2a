#include "tools/catalog_builder/catalog_writer.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "optics/glass/glass_name.h"

namespace {

constexpr std::size_t kMaxNameLength = TIndexEntry::NameSize - 1;
constexpr int kMaxEntries = 32767;  // positions are 16-bit in the index

bool MakeEntry(const std::string& name, std::int16_t link, TIndexEntry& entry, std::string& error) {
  // "_" separates glass and catalog in a surface's glass string.
  if (name.empty() || name.size() > kMaxNameLength || name.find('_') != std::string::npos) {
    error = "'" + name + "': a glass name has 1 to 13 characters and no '_'";
    return false;
  }
  entry = TIndexEntry{};
  std::memcpy(entry.Name, name.data(), name.size());
  NormalizeGlassName(entry.Name);
  entry.Link = link;
  return true;
}

}  // namespace

bool WriteCatalog(const std::vector<TGlassRow>& rows, const std::string& path, std::string& error) {
  std::vector<TIndexEntry> index;
  std::vector<const TBaseRecord*> records;
  int listed = 0;
  for (const TGlassRow& row : rows) {
    TIndexEntry entry;
    if (!MakeEntry(row.Name, TIndexEntry::NoEntry, entry, error)) return false;
    index.push_back(entry);
    records.push_back(&row.Record);
    ++listed;
    if (row.OtherName.empty()) continue;
    if (!MakeEntry(row.OtherName, TIndexEntry::LinkToPrevious, entry, error)) return false;
    index.push_back(entry);
    records.push_back(&row.Record);
  }
  if (index.empty() || index.size() > static_cast<std::size_t>(kMaxEntries)) {
    error = path + ": a catalog holds 1 to 32767 names";
    return false;
  }
  if (const int duplicate = LinkHashChains(index); duplicate >= 0) {
    error = path + ": the name '" + index[duplicate].Name + "' stands twice";
    return false;
  }
  const std::size_t n = index.size();
  const std::size_t records_offset = kCatalogHeaderSize + n * kCatalogEntrySize;
  std::vector<unsigned char> bytes(records_offset + n * TBaseRecord::FileSize, 0);
  const std::size_t header[] = {n, static_cast<std::size_t>(listed), TBaseRecord::FileSize};
  for (std::size_t k = 0; k < std::size(header); ++k) {
    bytes.at(2 * k) = static_cast<unsigned char>(header[k] & 0xFF);
    bytes.at(2 * k + 1) = static_cast<unsigned char>((header[k] >> 8) & 0xFF);
  }
  for (std::size_t i = 0; i < n; ++i) {
    index[i].Offset = static_cast<std::uint32_t>(records_offset + i * TBaseRecord::FileSize);
    EncodeIndexEntry(index[i], &bytes[kCatalogHeaderSize + i * kCatalogEntrySize]);
    EncodeBaseRecord(*records[i], &bytes[records_offset + i * TBaseRecord::FileSize]);
  }

  const std::string temporary = path + ".tmp";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  bool ok = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (file) ok = std::fclose(file) == 0 && ok;
  std::error_code renamed;
  if (ok) std::filesystem::rename(temporary, path, renamed);
  if (!ok || renamed) {
    std::remove(temporary.c_str());
    error = path + ": cannot be written";
    return false;
  }
  return true;
}
