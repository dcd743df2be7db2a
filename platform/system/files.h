#pragma once
// Files by name. The program was written for a file system that ignores case
// and spells some of its own files two ways, so a name that does not exist as
// spelled is taken to be the one entry of its directory that matches it
// without regard to case (both '/' and '\' separate directories). A name that
// matches nothing is used as spelled, so a new file is created as given.

#include <cstdio>
#include <string>

// The one way to put a name into a directory: "directory/name"; the name
// alone when the directory is empty.
std::string JoinPath(const std::string& directory, const std::string& name);

// The existing file or directory meant by path, or path itself.
std::string ResolvePath(const std::string& path);

// fopen of the resolved path; null when it cannot be opened.
std::FILE* OpenFile(const std::string& path, const char* mode);

bool FileExists(const std::string& path);
bool RemoveFile(const std::string& path);
