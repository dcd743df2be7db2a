#pragma once
// Every glass of a loaded catalog looked up by the name its index holds, as
// the glass chooser does.

#include <cstring>

#include "optics/glass/data_file.h"

namespace fuzz {

template <typename Catalog>
void LookUpEveryGlass(const Catalog& catalog) {
  if (!catalog.IsValid()) return;
  for (const TIndexEntry& entry : catalog.Index) {
    char name[TIndexEntry::NameSize + 1] = {};
    std::memcpy(name, entry.Name, TIndexEntry::NameSize);
    catalog.GetRecord(name);
  }
}

}  // namespace fuzz
