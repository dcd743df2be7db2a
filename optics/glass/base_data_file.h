#pragma once
// TBaseDataFile loads a binary catalog ".dgc" whole into memory: its index
// and its records. Every count, link and offset is checked on loading, so a
// damaged file is unusable with a message and look-ups stay inside the data.

#include <memory>
#include <vector>

#include "optics/glass/binary_layout.h"
#include "optics/glass/data_file.h"

class TBaseDataFile : public TDataFile {
 public:
  explicit TBaseDataFile(const char* path);

  // A copy of the glass's record, or null when the name is not found, the
  // catalog is unusable or memory is short.
  std::unique_ptr<TBaseRecord> GetRecord(const char* name) const;

  std::uint32_t RecordsOffset = 0;  // file offset of the first record

 private:
  void Load(const char* path);
  // The reason the index and records read are not a sound catalog, or empty.
  std::string CheckIndex() const;

  std::vector<unsigned char> records_;
};
