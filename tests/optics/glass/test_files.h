#pragma once
// The glass tests' fixture files, and their scratch folder and file helpers.

#include <string>

#include "tests/support/file_contents.h"
#include "tests/support/scratch_directory.h"

inline std::string Fixture(const std::string& name) {
  return std::string(RUV_FIXTURES) + "/glass/" + name;
}
