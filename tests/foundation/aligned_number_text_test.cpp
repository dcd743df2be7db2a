#include "foundation/aligned_number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace {

// Fields of exactly their width, the text where its alignment puts it: spare
// blanks split with the odd one to the right when centred.
TEST(AlignedNumberText, NumbersFillTheirField) {
  struct Case {
    double x;
    int width, alignment;
    const char* text;
  };
  const Case doubles[] = {
      {2.5, 9, kAlignLeft, "2.5      "},
      {2.5, 9, kAlignCentre, "   2.5   "},
      {2.5, 9, kAlignRight, "      2.5"},
      {2.5, 9, 0, "      2.5"},
      {-0.5, 8, kAlignCentre, "  -.5   "},
      {1234.5678, 8, kAlignRight, "1234.568"},
      {0.0004, 6, kAlignRight, "   4-4"},
      {2e15, 9, kAlignLeft, "Infinity "},
      {1e-13, 3, kAlignCentre, " 0 "},
      // One digit more than the field: the field keeps its first characters.
      {3461381813.4, 9, kAlignRight, "346138181"},
  };
  for (const Case& c : doubles) {
    EXPECT_EQ(std::string(DoubleToTextAligned(c.x, c.width, 3, 1e-12, c.alignment)), c.text)
        << c.x << " in " << c.width;
    char out[16];
    std::memset(out, 'x', sizeof out);
    EXPECT_STREQ(DoubleToTextAlignedBuffer(c.x, out, c.width, 3, 1e-12, c.alignment), c.text);
  }
  const struct {
    int v, width, alignment;
    const char* text;
  } ints[] = {
      {-42, 6, kAlignCentre, " -42  "},
      {7, 4, kAlignLeft, "7   "},
      {123, 5, kAlignRight, "  123"},
      {123456, 4, kAlignRight, "1234"},
      {5, 0, kAlignRight, ""},
  };
  for (const auto& c : ints) {
    EXPECT_EQ(std::string(IntToTextAligned(c.v, c.width, c.alignment)), c.text) << c.v;
    char out[16];
    EXPECT_STREQ(IntToTextAlignedBuffer(c.v, out, c.width, c.alignment), c.text) << c.v;
  }
}

TEST(AlignedNumberText, AlignTextTakesTheGivenLengthOrTheTrimmedText) {
  const struct {
    const char* text;
    int width, length, alignment;
    const char* aligned;
  } cases[] = {
      {"  ab  ", 5, -1, kAlignCentre, " ab  "},
      {"  ab  ", 5, -1, kAlignLeft, "ab   "},
      {"\tab ", 4, -1, kAlignRight, "  ab"},
      {"abcdef", 5, 3, kAlignRight, "  abc"},
      {"  ab", 6, 4, kAlignLeft, "  ab  "},
      {"abcdef", 4, -1, kAlignCentre, "abcd"},
      {"", 3, -1, kAlignCentre, "   "},
  };
  for (const auto& c : cases) {
    char text[32] = {};
    std::strcpy(text, c.text);
    AlignText(text, c.width, c.length, c.alignment);
    EXPECT_STREQ(text, c.aligned) << '"' << c.text << "\" in " << c.width;
  }
  // Widths past the formatter's are cut, as DoubleToText cuts them.
  EXPECT_EQ(IntToTextAligned(1, 100000, kAlignLeft).size(), 120u);
}

TEST(NumberFormatting, FloatsAndIntsAsTheirDoubleAndLongTwins) {
  const float values[] = {2.5F, 0.05F, -0.5F, 1234.5678F, 4e-4F, 1e-13F, 2e15F, 0.9996F};
  for (const float x : values)
    EXPECT_EQ(std::string(FloatToText(x, 9, 3, 1e-12F)),
              std::string(DoubleToText(static_cast<double>(x), 9, 3, static_cast<double>(1e-12F))))
        << x;
  EXPECT_STREQ(FloatToText(0.05F, 9, 3, 1e-12F), ".05");
  EXPECT_STREQ(FloatToText(1234.5678F, 9, 3, 1e-12F), "1234.568");

  EXPECT_EQ(TextToInt("  -17xyz"), -17);
  EXPECT_EQ(TextToInt("+5"), 5);
  EXPECT_EQ(TextToInt("x5"), 0);
  EXPECT_EQ(TextToInt(nullptr), 0);
  EXPECT_EQ(TextToInt("99999999999999"), INT_MAX);
  EXPECT_EQ(TextToInt("-99999999999999"), INT_MIN);
}

}  // namespace
