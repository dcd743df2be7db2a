#pragma once
// Parts of file paths. Both '/' and '\' separate directories, so names written
// on Windows still split right; a drive prefix such as "A:" counts as a
// directory of its own ("A:LENS.OS" is in "A:").

#include <string>

#include "platform/system/files.h"  // JoinPath

// The text before the last separator (a drive prefix keeps its colon); empty
// when there is none.
std::string GetFileDirectory(const std::string& path);
// The text after the last separator: the name with its extension.
std::string GetFileName(const std::string& path);
// The text after the last dot of the name; empty when there is none or the
// name ends with it.
std::string GetFileExtension(const std::string& path);
// The name without its last dot and extension.
std::string GetFileBaseName(const std::string& path);

// Removes the file when it exists (without regard to case, as files are
// opened); 1 when it was there and is gone, else 0.
int DeleteFileIfExists(const std::string& path);
