#pragma once
// The undo snapshots a run leaves in the program's private temporary
// directory ("Undo<step>.os", any case): what a clean exit deletes and what
// the next start offers to restore after a crash. Nothing else there is
// touched.

#include <cstdint>
#include <string>
#include <vector>

// Full paths, sorted by name.
std::vector<std::string> ListUndoSnapshots(const std::string& directory);

// The newest of the snapshots by their whole last-write time; the first in
// name order among equals. Empty for none.
std::string NewestSnapshot(const std::vector<std::string>& snapshots);
