#pragma once
// Lists the files of a directory that match a mask ("Undo*.*", "*.dgc"; case
// is ignored) into a list of paths (directory joined with the name), sorted
// by name. Returns their number; without a match the list is left as it was.

#include <string>

#include "foundation/mem.h"
#include "foundation/string_class.h"

int ListFilesByMask(const std::string& directory, const std::string& mask, Mem<STRING>* list);
