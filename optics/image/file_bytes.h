#pragma once
// The whole content of a file, for the edited system's rewrites of its own
// files and the clipboard's transfer of them.

#include <optional>
#include <string>

// Nothing when the file cannot be opened or read to its end.
std::optional<std::string> ReadFileBytes(const std::string& path);
