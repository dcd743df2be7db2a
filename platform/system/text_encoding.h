#pragma once
// The program's ANSI set (Windows-1252) as Unicode, and the reading of
// UTF-8, for everything that turns bytes into characters: the character-set
// calls and the text drawing of the GDI layer. Header only.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The character an ANSI byte shows.
constexpr char32_t UnicodeOfAnsi(unsigned char c);

// The code point of the UTF-8 sequence at text[at], advancing at past it;
// nothing, with at unmoved, for a stray, cut-off or overlong sequence.
constexpr std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& at);

namespace text_encoding {

// What the bytes 0x80 to 0x9F of the ANSI set show; the rest of its upper
// half is the same code in Unicode. The five bytes the set leaves free keep
// their own codes.
inline constexpr std::array<char16_t, 32> kAnsiC1 = {{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
}};

}  // namespace text_encoding

constexpr char32_t UnicodeOfAnsi(unsigned char c) {
  return c >= 0x80 && c < 0xA0 ? text_encoding::kAnsiC1[c - 0x80] : c;
}

constexpr std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  const std::size_t extra = lead >= 0xF8   ? 0
                            : lead >= 0xF0 ? 3
                            : lead >= 0xE0 ? 2
                            : lead >= 0xC0 ? 1
                                           : 0;
  if (extra == 0 || at + extra >= text.size()) return std::nullopt;
  char32_t u = lead & (0x3Fu >> extra);
  for (std::size_t k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    u = u << 6 | (next & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (u < kSmallest[extra]) return std::nullopt;
  at += extra + 1;
  return u;
}
