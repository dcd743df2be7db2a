#include "optics/glass/glass_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Normalized(std::string name) {
  NormalizeGlassName(name.data());
  return name;
}

TEST(GlassName, NormalisesCaseAndCyrillicLookAlikes) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"n-bk7", "N-BK7"},           {"\x8A\x8C\xAE", "KMO"},  // capital KA, EM and small o
      {"\xE2\xA5\x95\xE1", "TEXC"},                           // small te, ie, capital HA, small es
      {"\xA1\xE9", "\x81\x99"},                               // other Cyrillic letters upper-cased
      {"\xB0x\xFF", "\xB0X\xFF"},                             // no letters
  };
  for (const auto& c : cases) EXPECT_EQ(Normalized(c.typed), c.stored) << c.typed;
}

TEST(GlassName, HashFollowsTheNormalisedCodes) {
  EXPECT_EQ(HashGlassName("", 7), 0);
  EXPECT_EQ(HashGlassName("A", 7), 65 % 7);
  EXPECT_EQ(HashGlassName("AB", 1000), (66 + 3 * 65) % 1000);
  EXPECT_EQ(HashGlassName("\xFF", 1000), 255);
}

TEST(GlassName, SplitsAtTheFirstUnderscore) {
  const struct {
    const char* glass;
    const char* name;
    const char* catalog;
  } cases[] = {
      {"A_B", "A", "B"},     {"refl", "refl", ""},    {"A_B_C", "A", "B_C"},
      {"_misc", "", "misc"}, {"N-BK7_", "N-BK7", ""}, {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GlassNameOf(c.glass), c.name) << c.glass;
    EXPECT_EQ(CatalogNameOf(c.glass), c.catalog) << c.glass;
  }
}

}  // namespace
