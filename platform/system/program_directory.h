#pragma once
// The directory of the running executable, where the build places the data
// files beside the program. Empty when the system cannot tell.

#include <string>

std::string ProgramDirectory();
