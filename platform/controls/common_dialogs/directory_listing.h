#pragma once
// The directory part of a file dialog: the subdirectories shown in its
// directory list, and the paths the user moves between.

#include <string>
#include <vector>

// ".." (except at the root) and then the visible subdirectories, sorted
// without regard to case; empty when the directory cannot be read.
std::vector<std::string> ListSubdirectories(const std::string& directory);

bool IsDirectory(const std::string& path);

// The path made absolute against base and cleaned of "." and ".." steps;
// '\' separates like '/', so names written on Windows work too.
std::string AbsolutePath(const std::string& base, const std::string& path);

// The parts before and after the last separator ("/a/b.os": "/a", "b.os").
std::string DirectoryOf(const std::string& path);
std::string NameOf(const std::string& path);
