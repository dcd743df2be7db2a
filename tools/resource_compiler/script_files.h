#pragma once
// Files a resource script names: its includes and the bitmaps, cursors and
// icons it takes in. A name that is a directory, too long for the system or
// unreadable is no file; none of this throws.

#include <filesystem>
#include <string>

namespace rc {

bool IsRegularFile(const std::filesystem::path& path);
// The whole file; false when it is no regular file or can't be read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes);

}  // namespace rc
