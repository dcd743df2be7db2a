#include "ui/dialogs/bound_value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

template <class T>
T Parsed(const std::string& text, char type, const char* format = "%g") {
  T value{};
  EXPECT_EQ(ParseBoundValue(text, &value, type, format, kDefaultTextLength), 1) << text;
  return value;
}

TEST(BoundValue, NumbersReadTheLongestPrefixAndTruncateTowardZero) {
  EXPECT_EQ(Parsed<std::int32_t>("3.99", 'i', "%d"), 3);
  EXPECT_EQ(Parsed<std::int32_t>("2.9", 'i', "%d"), 2);
  EXPECT_EQ(Parsed<std::int32_t>("-2.9", 'l', "%d"), -2);
  EXPECT_EQ(Parsed<std::int32_t>("abc", 'i', "%d"), 0);
  EXPECT_EQ(Parsed<std::int32_t>("", 'i', "%d"), 0);
  EXPECT_EQ(Parsed<std::int32_t>("  12mm", 'i', "%d"), 12);
  EXPECT_EQ(Parsed<std::int16_t>("70000", 's', "%d"), static_cast<std::int16_t>(70000 & 0xFFFF));
  EXPECT_EQ(Parsed<std::uint8_t>("300", 'b', "%d"), 300 & 0xFF);
  EXPECT_DOUBLE_EQ(Parsed<double>("1.5e3x", 'd'), 1500.0);
  EXPECT_FLOAT_EQ(Parsed<float>("0.1", 'f'), 0.1f);
}

TEST(BoundValue, HugeAndMeaninglessNumbersDoNotOverflowIntegers) {
  EXPECT_EQ(Parsed<std::int32_t>("1e30", 'i', "%d"), 2147483647);
  EXPECT_EQ(Parsed<std::int32_t>("-1e30", 'i', "%d"), -2147483647 - 1);
  EXPECT_EQ(Parsed<std::int32_t>("nan", 'i', "%d"), 0);
}

TEST(BoundValue, HexadecimalFormatsReadWithTheirFormat) {
  EXPECT_EQ(Parsed<std::int32_t>("ff", 'i', "%x"), 255);
  std::int32_t value = 7;
  ASSERT_EQ(ParseBoundValue("", &value, 'i', "%X", kDefaultTextLength), 1);
  EXPECT_EQ(value, 0);  // an empty field still stores 0
}

TEST(BoundValue, AScanningFormatStoresOnlyTheVariablesWidth) {
  // Each variable sits between two guards that must survive the scan.
  struct Guarded {
    unsigned char before[4];
    unsigned char value[8];
    unsigned char after[8];
  };
  const struct {
    char type;
    const char* format;
    const char* text;
    std::size_t width;
    std::uint64_t stored;
  } cases[] = {
      {'b', "%x", "1ff", 1, 0xFF},       {'s', "%x", "12345", 2, 0x2345},
      {'i', "%x", "7fffffff", 4, 0x7FFFFFFF}, {'l', "%lx", "abcdef01", 4, 0xABCDEF01},
      {'i', "%x", "zz", 4, 0x11111111},  // nothing scanned: the old value stays
  };
  for (const auto& c : cases) {
    Guarded g;
    std::memset(&g, 0x11, sizeof g);
    ASSERT_EQ(ParseBoundValue(c.text, g.value, c.type, c.format, kDefaultTextLength), 1);
    std::uint64_t stored = 0;
    std::memcpy(&stored, g.value, c.width);
    EXPECT_EQ(stored, c.stored) << c.type << " " << c.text;
    for (std::size_t i = c.width; i < sizeof g.value; ++i) EXPECT_EQ(g.value[i], 0x11) << c.type << " byte " << i;
    for (unsigned char byte : g.after) EXPECT_EQ(byte, 0x11) << c.type;
  }
  char name[8] = "old";
  ASSERT_EQ(ParseBoundValue("x1234567890", name, 'S', "x%s", sizeof name), 1);
  EXPECT_STREQ(name, "1234567");  // kept inside the array
}

TEST(BoundValue, LongsShowWithTheLongConversionsOfTheirFormats) {
  const std::int32_t value = -123456;
  const struct {
    const char* format;
    const char* shown;
  } cases[] = {{"%ld", "-123456"}, {"%d", "-123456"}, {"%9ld", "  -123456"}, {"%lx", "fffffffffffe1dc0"}};
  for (const auto& c : cases) {
    std::string text;
    ASSERT_EQ(FormatBoundValue(&value, 'l', c.format, 0, &text), 1);
    EXPECT_EQ(text, c.shown) << c.format;
  }
}

TEST(BoundValue, DoublesShownWithGReadBackWithinSixDigits) {
  for (double v : {3.14159265, 1e-7, 123456789.0, -0.5}) {
    std::string text;
    ASSERT_EQ(FormatBoundValue(&v, 'd', "%g", kDefaultTextLength, &text), 1);
    EXPECT_NEAR(Parsed<double>(text, 'd'), v, std::abs(v) * 1e-5) << text;
  }
  const double x = 0.0001;
  std::string text;
  FormatBoundValue(&x, 'd', "%g", kDefaultTextLength, &text);
  EXPECT_EQ(text, "0.0001");
}

TEST(BoundValue, EveryTypeFormatsWithItsWidth) {
  const std::uint8_t b = 200;
  const std::int16_t s = -7;
  const std::int32_t i = 42;
  const float f = 2.5f;
  const char name[] = "BK7";
  std::string text;
  FormatBoundValue(&b, 'b', "%d", 0, &text);
  EXPECT_EQ(text, "200");
  FormatBoundValue(&s, 's', "%d", 0, &text);
  EXPECT_EQ(text, "-7");
  FormatBoundValue(&i, 'l', "%5d", 0, &text);
  EXPECT_EQ(text, "   42");
  FormatBoundValue(&f, 'f', "%g", 0, &text);
  EXPECT_EQ(text, "2.5");
  FormatBoundValue(name, 'S', "%s", 0, &text);
  EXPECT_EQ(text, "BK7");
}

TEST(BoundValue, StringsAreCopiedUnchangedAndKeptInsideTheVariable) {
  char small[8] = "old";
  ASSERT_EQ(ParseBoundValue(" N-BK7 glass", small, 'S', "%s", sizeof small), 1);
  EXPECT_STREQ(small, " N-BK7 ");
  ASSERT_EQ(ParseBoundValue("", small, 'S', "%s", sizeof small), 1);
  EXPECT_STREQ(small, "");
  const std::string longText(300, 'a');
  char text[kDefaultTextLength];
  ParseBoundValue(longText, text, 'S', "%s", kDefaultTextLength);
  EXPECT_EQ(std::string(text).size(), 254u);  // what a field gives
  std::string shown;
  FormatBoundValue(longText.c_str(), 'S', "%s", 16, &shown);
  EXPECT_EQ(shown.size(), 15u);
}

TEST(BoundValue, UnknownTypeLettersFailAndTouchNothing) {
  double v = 1.0;
  std::string text = "keep";
  EXPECT_EQ(FormatBoundValue(&v, 'D', "%g", 0, &text), 0);
  EXPECT_EQ(text, "keep");
  EXPECT_EQ(ParseBoundValue("5", &v, 'x', "%g", 0), 0);
  EXPECT_EQ(ParseBoundValue("5", &v, '\0', "%g", 0), 0);
  EXPECT_EQ(v, 1.0);
}

}  // namespace
