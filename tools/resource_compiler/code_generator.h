#pragma once
// Writes a parsed script as C++ constant tables that register themselves
// with the run-time lookup when the program starts.

#include <string>

#include "tools/resource_compiler/script_model.h"

namespace rc {

std::string GenerateCode(const Script& script);

}  // namespace rc
