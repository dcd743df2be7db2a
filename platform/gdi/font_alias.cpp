#include "platform/gdi/font_alias.h"

#include <algorithm>
#include <cctype>

namespace gdi {
namespace {

struct Alias {
  const char* face;
  const char* family;
};

constexpr Alias kAliases[] = {
    {"ms sans serif", "Liberation Sans"},  {"arial", "Liberation Sans"},
    {"helvetica", "Liberation Sans"},      {"courier new", "Liberation Mono"},
    {"courier", "Liberation Mono"},        {"ms serif", "Liberation Serif"},
    {"times new roman", "Liberation Serif"},
};

constexpr const char* kFallbackFamily = "DejaVu Sans";

}  // namespace

std::string AliasFamily(const std::string& face) {
  std::string key = face;
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const Alias& a : kAliases) {
    if (key == a.face) return a.family;
  }
  return kFallbackFamily;
}

}  // namespace gdi
