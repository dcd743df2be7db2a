#pragma once
// TDataFile: the in-memory form common to both kinds of glass catalog, a
// hashed index of glass names and an error text that tells why a catalog is
// unusable.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/string_class.h"

// One entry of a catalog index, laid out as in a binary catalog file.
struct TIndexEntry {
  static constexpr int NameSize = 14;  // at most 13 characters and the NUL
  static constexpr std::int16_t NoEntry = -1;
  static constexpr std::int16_t LinkToPrevious = -2;  // another name of the entry before

  std::int16_t BucketHead = NoEntry;  // first entry whose name hashes to this position
  std::int16_t Next = NoEntry;        // next entry of the same bucket
  char Name[NameSize] = {};           // normalised
  std::int16_t Link = NoEntry;        // listed-name link: none, LinkToPrevious or an entry
  std::uint32_t Offset = 0;           // binary: file offset of the record; text: record number
};

// Links every entry into the chain of its bucket, in entry order, each at the
// end of its chain. Returns the position of the first entry whose normalised
// name is already in its chain, or -1 when all names differ.
int LinkHashChains(std::vector<TIndexEntry>& index);

class TDataFile {
 public:
  virtual ~TDataFile() = default;

  bool IsValid() const { return EntryCount != 0 && !Index.empty(); }
  // Position of the entry that carries the name, or -1. Whole names compare
  // after normalisation; a name longer than a catalog keeps is looked up by
  // the part it keeps.
  int FindGlass(const char* name) const;

  std::int32_t ListedCount = 0;  // glasses the catalog reports
  std::int32_t EntryCount = 0;   // index entries; 0 = unusable
  std::int32_t RecordSize = 0;
  std::vector<TIndexEntry> Index;
  STRING ErrorText;

 protected:
  // Makes the catalog unusable, keeping the message of why.
  void Invalidate(std::string message);
};
