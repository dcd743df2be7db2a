#pragma once
// Listing a directory by a file mask. Masks are matched without regard to
// case: '*' stands for any run of characters, '?' for any one character, and
// a mask ending in ".*" also takes names without an extension ("*.*" is every
// file). Only regular files are listed; hidden (dot) files, directories and
// other entries are not. Names come sorted, so the order does not depend on
// the file system.

#include <string>
#include <vector>

bool MatchesMask(const std::string& name, const std::string& mask);

// The names (without directory) of the matching files; empty when the
// directory cannot be read.
std::vector<std::string> FindFilesByMask(const std::string& directory, const std::string& mask);
