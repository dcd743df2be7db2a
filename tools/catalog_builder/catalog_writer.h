#pragma once
// Writes the rows of a glass table as a binary catalog ".dgc": each glass has
// an index entry and a record, and its other name (if any) a second entry,
// linked to it, with a copy of the record.

#include <string>
#include <vector>

#include "tools/catalog_builder/glass_table.h"

// Writes to a temporary beside the path and renames it over the old file
// only when complete; on a fault returns false with a message.
bool WriteCatalog(const std::vector<TGlassRow>& rows, const std::string& path, std::string& error);
