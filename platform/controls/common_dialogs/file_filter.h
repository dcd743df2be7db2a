#pragma once
// The filter of a file dialog: pairs of a description and its masks, each
// text ended by a zero and the list by a second zero
// ("Optical System (*.os)\0*.os\0All files (*.*)\0*.*\0\0"). Several masks
// in one pattern are separated by ';'.

#include <string>
#include <vector>

struct FileFilter {
  std::string description;
  std::string masks;
};

// The pairs of the list; a description without its pattern is left out.
std::vector<FileFilter> ParseFileFilter(const char* pairs);

// The files of the directory that match any of the masks, sorted without
// regard to case.
std::vector<std::string> FindFilesByMasks(const std::string& directory, const std::string& masks);

bool HasWildcard(const std::string& name);
