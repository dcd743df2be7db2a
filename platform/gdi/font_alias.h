#pragma once
// The one table from the face names the program asks for to the fonts we
// ship with: Liberation where a metric-compatible face exists, else DejaVu.

#include <string>

namespace gdi {

// The family for a requested face (compared without regard to case).
std::string AliasFamily(const std::string& face);

}  // namespace gdi
