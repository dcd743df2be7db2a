// Case and character-set conversion of the program's two sets.
#include <gtest/gtest.h>

#include <string>

#include "platform/system/character_sets.h"

namespace {

std::string Lowered(std::string text) { return CharLowerA(text.data()); }
std::string Uppered(std::string text) { return CharUpperA(text.data()); }

std::string ToAnsi(const std::string& oem) {
  std::string out(oem.size(), '\0');
  EXPECT_TRUE(OemToCharA(oem.c_str(), out.data()));
  return out;
}

std::string ToOem(const std::string& ansi) {
  std::string out(ansi.size(), '\0');
  EXPECT_TRUE(CharToOemA(ansi.c_str(), out.data()));
  return out;
}

TEST(CharacterSets, CaseChangesLettersOfTheWholeAnsiSet) {
  const struct {
    const char* upper;
    const char* lower;
  } cases[] = {
      {"BK7_SCHOTT", "bk7_schott"},
      {"[COMMON] X=1; Y(2)", "[common] x=1; y(2)"},
      {"\xC4\xD6\xDC\xC9\xC0", "\xE4\xF6\xFC\xE9\xE0"},  // ÄÖÜÉÀ
      {"\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF"},          // Š Œ Ž Ÿ
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Lowered(c.upper), c.lower) << c.upper;
    EXPECT_EQ(Uppered(c.lower), c.upper) << c.lower;
  }
  // Signs and letters whose other case the set lacks stay as they are.
  EXPECT_EQ(Lowered("\xD7\xDF\xB5\xF7 1@[`{"), "\xD7\xDF\xB5\xF7 1@[`{");
  EXPECT_EQ(Uppered("\xD7\xDF\xB5\xF7 1@[`{"), "\xD7\xDF\xB5\xF7 1@[`{");
  EXPECT_EQ(CharLowerA(nullptr), nullptr);
}

TEST(CharacterSets, AsciiIsTheSameInEverySetAndCase) {
  std::string ascii;
  for (int c = 1; c < 0x80; ++c) ascii += static_cast<char>(c);
  EXPECT_EQ(ToAnsi(ascii), ascii);
  EXPECT_EQ(ToOem(ascii), ascii);
  std::string lower = ascii, upper = ascii;
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
  for (char& c : upper) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
  EXPECT_EQ(Lowered(ascii), lower);
  EXPECT_EQ(Uppered(ascii), upper);
}

TEST(CharacterSets, OemAndAnsiConvertThroughTheCharacterTheyShow) {
  const struct {
    const char* oem;
    const char* ansi;
  } both[] = {
      {"\x81\x84\x94\x8E\x99\x9A\xE1", "\xFC\xE4\xF6\xC4\xD6\xDC\xDF"},  // ü ä ö Ä Ö Ü ß
      {"\x82\x85\x87\xA4\xA5", "\xE9\xE0\xE7\xF1\xD1"},                  // é à ç ñ Ñ
      {"\xF8\xF1\xFD\xE6\x9C\xAE\xAF", "\xB0\xB1\xB2\xB5\xA3\xAB\xBB"},  // ° ± ² µ £ « »
  };
  for (const auto& c : both) {
    EXPECT_EQ(ToAnsi(c.oem), c.ansi) << c.oem;
    EXPECT_EQ(ToOem(c.ansi), c.oem) << c.ansi;
  }
  // Characters the other set lacks become their nearest look.
  EXPECT_EQ(ToAnsi("\xC9\xCD\xBB\xBA\xB3\xC4\xE0"), "+=+||-a");  // box lines, alpha
  EXPECT_EQ(ToOem("\xC3\xF5\x93\x94\x96\x80"), "Ao\"\"-E");       // Ã õ “ ” – €
}

TEST(CharacterSets, AnsiAndUtf8) {
  const struct {
    const char* ansi;
    const char* utf8;
  } both[] = {
      {"BK7 n=1.5168\r\n", "BK7 n=1.5168\r\n"},
      {"\xB5m \xB1 0.5\xB0 \xE9", "\xC2\xB5m \xC2\xB1 0.5\xC2\xB0 \xC3\xA9"},  // µ ± ° é
      {"\x80 \x93x\x94 \x8A\x9F", "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D \xC5\xA0\xC5\xB8"},  // € “ ” Š Ÿ
  };
  for (const auto& c : both) {
    EXPECT_EQ(AnsiToUtf8(c.ansi), c.utf8) << c.ansi;
    EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi) << c.utf8;
  }
  // What ANSI lacks, and bytes that are no UTF-8, become "?".
  const struct {
    const char* utf8;
    const char* ansi;
  } lossy[] = {
      {"\xCE\xBB=0.5876", "?=0.5876"},          // λ
      {"\xF0\x9F\x94\xAD scope", "? scope"},  // a telescope outside the BMP
      {"a\xC3", "a?"},                           // cut short
      {"\xC0\xAF", "??"},                       // overlong "/"
      {"\xFFok", "?ok"},
  };
  for (const auto& c : lossy) EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi) << c.utf8;
}

TEST(CharacterSets, ConversionInPlaceAndWithNullTexts) {
  char text[] = "N-\x84\x94";
  EXPECT_TRUE(OemToCharA(text, text));
  EXPECT_STREQ(text, "N-\xE4\xF6");
  EXPECT_TRUE(CharToOemA(text, text));
  EXPECT_STREQ(text, "N-\x84\x94");
  EXPECT_FALSE(OemToCharA(nullptr, text));
  EXPECT_FALSE(CharToOemA(text, nullptr));
}

}  // namespace
