#include "ui/tables/cell_values.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/string_class.h"

namespace {

TEST(CellValues, NumbersShowThroughTheirFormatStripped) {
  const std::uint8_t chars[] = {static_cast<std::uint8_t>(-56), 0};
  const std::int16_t shorts[] = {-7};
  const std::int32_t ints[] = {42, 0};
  const float floats[] = {2.5f};
  const double doubles[] = {3.25, 0.0, -0.0};
  EXPECT_EQ(ElementText(chars, kElementChar, 0, "%4d", 1), "200");
  EXPECT_EQ(ElementText(shorts, kElementShort, 0, "%6d", 1), "-7");
  EXPECT_EQ(ElementText(ints, kElementInt, 0, "%-4d", 1), "42");
  EXPECT_EQ(ElementText(ints, kElementLong, 1, "%4d", 1), "0");
  EXPECT_EQ(ElementText(floats, kElementFloat, 0, "%8g", 1), "2.5");
  EXPECT_EQ(ElementText(doubles, kElementDouble, 0, "%7.2f", 1), "3.25");
  EXPECT_EQ(ElementText(doubles, kElementDouble, 1, "%8g", 1), "0");
}

TEST(CellValues, ZerosAreEmptyCellsWhenNotShown) {
  const std::int32_t ints[] = {0, 5};
  const double doubles[] = {0.0, -0.0, 1e-300};
  EXPECT_EQ(ElementText(ints, kElementInt, 0, "%4d", 0), "");
  EXPECT_EQ(ElementText(ints, kElementInt, 1, "%4d", 0), "5");
  EXPECT_EQ(ElementText(doubles, kElementDouble, 0, "%8g", 0), "");
  EXPECT_EQ(ElementText(doubles, kElementDouble, 1, "%8g", 0), "");
  EXPECT_EQ(ElementText(doubles, kElementDouble, 2, "%8g", 0), "1e-300");
}

TEST(CellValues, TextsAndStringsShowTheirText) {
  const char* texts[] = {"  BK7  "};
  const STRING strings[] = {STRING("F2")};
  EXPECT_EQ(ElementText(texts, kElementText, 0, "%15s", 1), "BK7");
  EXPECT_EQ(ElementText(strings, kElementString, 0, "%-8s", 1), "F2");
  EXPECT_EQ(ElementText(strings, 3, 0, "%s", 1), "");  // unknown code
}

TEST(CellValues, ReadingBackTruncatesAndTakesTheNumericPrefix) {
  std::int32_t ints[3] = {9, 9, 9};
  StoreElementText("12.7", ints, kElementInt, 0);
  StoreElementText("-3.9", ints, kElementInt, 1);
  StoreElementText("", ints, kElementLong, 2);
  EXPECT_EQ(ints[0], 12);
  EXPECT_EQ(ints[1], -3);
  EXPECT_EQ(ints[2], 0);
  double d = 0.0;
  StoreElementText("1,5", &d, kElementDouble, 0);
  EXPECT_EQ(d, 1.0);
  std::int16_t s = 0;
  StoreElementText("70000", &s, kElementShort, 0);
  EXPECT_EQ(s, static_cast<std::int16_t>(70000 & 0xFFFF));
  std::uint8_t c = 0;
  StoreElementText("300.5", &c, kElementChar, 0);
  EXPECT_EQ(c, 300 & 0xFF);
  float f = 0.0f;
  StoreElementText("0.1", &f, kElementFloat, 0);
  EXPECT_EQ(f, 0.1f);
  std::int32_t huge = 0;
  StoreElementText("1e40", &huge, kElementInt, 0);
  EXPECT_EQ(huge, 2147483647);
}

TEST(CellValues, TextsAreStoredWithinTheirBufferAndStringsAssigned) {
  char buffer[kCellTextLimit + 1];
  char* texts[] = {buffer};
  ASSERT_EQ(StoreElementText(std::string(400, 'x'), texts, kElementText, 0), 1);
  EXPECT_EQ(std::string(buffer).size(), kCellTextLimit);
  STRING strings[2];
  ASSERT_EQ(StoreElementText("SF6", strings, kElementString, 1), 1);
  EXPECT_EQ(strings[1], "SF6");
  double d = 4.0;
  EXPECT_EQ(StoreElementText("5", &d, 0, 0), 0);
  EXPECT_EQ(d, 4.0);
}

TEST(CellValues, FormatWidths) {
  const struct {
    const char* format;
    int width;
  } cases[] = {{"%-4d", 4}, {"%7.2g", 7}, {"%15s", 15}, {"%g", 0}, {" N %8g", 8}, {"abc", 0}};
  for (const auto& c : cases) EXPECT_EQ(FormatWidth(c.format), c.width) << c.format;
}

}  // namespace
