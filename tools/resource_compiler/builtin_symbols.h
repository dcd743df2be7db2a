#pragma once
// The names a script may use without defining them: window, dialog and
// control styles, virtual keys and the standard dialog results, with the
// values the program's platform gives them. System headers that scripts
// include by <name> are not read; these names stand in for them.

#include <map>
#include <string>

namespace rc {

const std::map<std::string, long>& BuiltinSymbols();

}  // namespace rc
