#include "optics/glass/glass_name.h"

#include <array>

#include "platform/system/character_sets.h"

namespace {

// Code page 866 letters that look like Latin capitals, capital and small forms.
constexpr struct {
  unsigned char Code;
  char Latin;
} kLookAlikes[] = {
    {0x80, 'A'}, {0xA0, 'A'}, {0x82, 'B'}, {0xA2, 'B'}, {0x91, 'C'}, {0xE1, 'C'},
    {0x85, 'E'}, {0xA5, 'E'}, {0x8D, 'H'}, {0xAD, 'H'}, {0x8A, 'K'}, {0xAA, 'K'},
    {0x8C, 'M'}, {0xAC, 'M'}, {0x8E, 'O'}, {0xAE, 'O'}, {0x90, 'P'}, {0xE0, 'P'},
    {0x92, 'T'}, {0xE2, 'T'}, {0x95, 'X'}, {0xE5, 'X'}, {0x93, 'Y'}, {0xE3, 'Y'},
};

constexpr unsigned char NormalizeChar(unsigned char c) {
  for (const auto& look_alike : kLookAlikes)
    if (look_alike.Code == c) return static_cast<unsigned char>(look_alike.Latin);
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
  if (c >= 0xA0 && c <= 0xAF) return static_cast<unsigned char>(c - 0x20);  // Cyrillic а..п
  if (c >= 0xE0 && c <= 0xEF) return static_cast<unsigned char>(c - 0x50);  // Cyrillic р..я
  return c;
}

// Every glass look-up normalises its name: one table read a character
// instead of a walk through the look-alikes.
constexpr auto kNormalized = [] {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = NormalizeChar(static_cast<unsigned char>(c));
  return table;
}();

}  // namespace

void NormalizeGlassName(char* name) {
  for (; *name; ++name) *name = static_cast<char>(kNormalized[static_cast<unsigned char>(*name)]);
}

int HashGlassName(const char* normalized_name, int entry_count) {
  int h = 0;
  for (const char* p = normalized_name; *p; ++p)
    h = (static_cast<unsigned char>(*p) + 3 * h) % entry_count;
  return h;
}

STRING GlassNameOf(const std::string& glass) { return glass.substr(0, glass.find('_')); }

STRING CatalogNameOf(const std::string& glass) {
  const auto split = glass.find('_');
  return split == std::string::npos ? STRING() : STRING(glass.substr(split + 1));
}

STRING CatalogGlassName(const std::string& name) {
  STRING oem = name;
  CharUpperA(oem.data());
  CharToOemA(oem.c_str(), oem.data());
  return oem;
}
