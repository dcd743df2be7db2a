#include "foundation/number_formatting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/string_class.h"

namespace {

TEST(NumberFormatting, FitsValuesIntoTheirWidth) {
  struct Case {
    double x;
    int width, decimals;
    double small;
    const char* text;
  };
  const Case cases[] = {
      {2.5, 9, 3, 1e-12, "2.5"},
      {100, 9, 3, 1e-12, "100"},
      {0.05, 9, 3, 1e-12, ".05"},
      {-0.5, 9, 3, 1e-12, "-.5"},
      {1234.5678, 9, 3, 1e-12, "1234.568"},
      {0.0004, 9, 3, 1e-12, "4-4"},
      {1e-13, 9, 3, 1e-12, "0"},
      {-1e-13, 9, 3, 1e-12, "0"},
      {2e15, 9, 3, 1e-12, "Infinity"},
      {-2e15, 9, 3, 1e-12, "Infinity"},
      {2e15, 5, 3, 1e-8, "Inf"},
      {0.9996, 9, 3, 1e-12, "1"},
      {9.9996, 8, 3, 1e-8, "10"},
      {12345.678, 8, 3, 1e-8, "12345.68"},
      {12000000, 5, 3, 1e-8, "1.2+7"},
      {-12000000, 5, 3, 1e-8, "-1+7"},
      {1.5e-7, 9, 3, 1e-12, "1.5-7"},
      {1.23456e-7, 9, 3, 1e-12, "1.235-7"},
      {9.9996e-5, 9, 3, 1e-12, "1-4"},
      {0.1, 9, 3, 1e-12, ".1"},
      {0.09996, 9, 3, 1e-12, ".1"},
      {0.001234, 9, 3, 1e-12, ".00123"},
      // An integer part of one digit more than the width is still printed whole.
      {3461381813.4, 9, 3, 1e-12, "3461381813"},
      {-0.0123456, 5, 3, 1e-8, "-.012"},
      {3.14159265, 5, 3, 1e-8, "3.142"},
      {-3.14159265, 5, 3, 1e-8, "-3.14"},
      {123456789, 8, 3, 1e-8, "123456789"},
      {1e100, 9, 3, 1e-300, "Infinity"},
      {1e-100, 9, 3, 1e-300, "1-100"},
      {0, 9, 3, 0, "0"},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(DoubleToText(c.x, c.width, c.decimals, c.small), c.text)
        << c.x << " in " << c.width;
}

TEST(NumberFormatting, CompactExponentsReadBack) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"1.5-7", 1.5e-7}, {"1.2+7", 1.2e7}, {"-1.2+7", -1.2e7}, {"  -2.5  ", -2.5},
      {"3e-2", 0.03},    {"-7", -7},       {"junk", 0},        {"", 0},
      {".05", 0.05},     {"1-", 1},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(TextToDouble(c.text), c.value) << c.text;

  std::mt19937 random(7);
  std::uniform_real_distribution<double> exponent(-20, 14);
  for (int i = 0; i < 2000; ++i) {
    const double x = (i % 2 ? -1 : 1) * std::pow(10.0, exponent(random));
    const std::string text = DoubleToText(x, 9, 3, 1e-15);
    ASSERT_LE(text.size(), 10u) << x;
    // Within half a unit of the last printed digit, relatively at most 5e-3.
    EXPECT_NEAR(TextToDouble(text.c_str()), x, std::abs(x) * 5e-3 + 1e-15) << text;
  }
}

TEST(NumberFormatting, WidthsPastTheBufferAreCut) {
  const std::string text = DoubleToText(1.0 / 3.0, 100000, 100000, 0);
  EXPECT_LT(text.size(), 128u);
  EXPECT_EQ(text.substr(0, 4), ".333");
}

TEST(NumberFormatting, IntegerTexts) {
  EXPECT_STREQ(IntToText(-42), "-42");
  char out[8] = "keep";
  int length = -1;
  IntToTextBuffer(123456, out, 3, &length);
  EXPECT_STREQ(out, "keep");
  EXPECT_EQ(length, 0);
  IntToTextBuffer(-123, out, 4, &length);
  EXPECT_STREQ(out, "-123");
  EXPECT_EQ(length, 4);
  EXPECT_EQ(TextToLong("  -17xyz"), -17);
  EXPECT_EQ(TextToLong("+5"), 5);
  EXPECT_EQ(PowerOfTen(0), 1);
  EXPECT_EQ(PowerOfTen(3), 1000);
  EXPECT_DOUBLE_EQ(PowerOfTen(-2), 0.01);
}

// Each text owns its characters: texts held at once stay each what was asked,
// whether read as a string or as the const char* the windows take.
TEST(NumberFormatting, TextsHeldAtOnceKeepTheirOwnCharacters) {
  const TNumberText half = DoubleToText(0.5, 9, 3, 1e-12);
  const TNumberText third = DoubleToText(-1.0 / 3.0, 9, 3, 1e-12);
  const TNumberText count = IntToText(17);
  const TNumberText other = IntToText(-4);
  const char* halfText = half;
  EXPECT_STREQ(halfText, ".5");
  EXPECT_EQ(third, "-.333");
  EXPECT_STREQ(count, "17");
  EXPECT_STREQ(other, "-4");
  STRING cell;
  cell = DoubleToText(2.25, 8, 3, 1e-8);
  EXPECT_EQ(cell, "2.25");
  EXPECT_EQ(std::string("( ") + DoubleToText(1e-7, 9, 3, 1e-15) + " )", "( 1-7 )");
}

// Two threads formatting at once, each over its own values, get the texts one
// thread alone gets for them.
TEST(NumberFormatting, TwoThreadsFormattingAtOnceGetTheirOwnTexts) {
  constexpr int kValues = 500, kRounds = 20;
  struct Job {
    std::vector<double> values;
    std::vector<std::string> expected;
    int wrong = 0;
  };
  std::mt19937 random(5);
  std::uniform_real_distribution<double> exponent(-12, 12);
  Job jobs[2];
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < kValues; ++i) {
      // The threads' values differ in sign, so no text of one is the other's.
      const double x = (j == 0 ? 1 : -1) * std::pow(10.0, exponent(random));
      jobs[j].values.push_back(x);
      jobs[j].expected.push_back(std::string(DoubleToText(x, 9, 3, 1e-15)) + "|" + IntToText(j == 0 ? i : -i));
    }
  auto run = [](Job& job) {
    for (int round = 0; round < kRounds; ++round)
      for (int i = 0; i < kValues; ++i) {
        const int n = job.values[i] > 0 ? i : -i;
        const std::string text = std::string(DoubleToText(job.values[i], 9, 3, 1e-15)) + "|" + IntToText(n);
        if (text != job.expected[i]) ++job.wrong;
      }
  };
  {
    std::jthread a(run, std::ref(jobs[0]));
    std::jthread b(run, std::ref(jobs[1]));
  }
  EXPECT_EQ(jobs[0].wrong, 0);
  EXPECT_EQ(jobs[1].wrong, 0);
}

}  // namespace

namespace {

TEST(NumberFormatting, ReadingSurvivesDamagedText) {
  std::mt19937 random(99);
  const std::string alphabet = "0123456789+-eE. \tx";
  for (int i = 0; i < 2000; ++i) {
    std::string s;
    const int n = static_cast<int>(random() % 40);
    for (int k = 0; k < n; ++k)
      s += i % 2 ? alphabet[random() % alphabet.size()] : static_cast<char>(1 + random() % 255);
    const double v = TextToDouble(s.c_str());
    (void)v;
    (void)TextToLong(s.c_str());
  }
  const std::string huge(100000, '9');
  EXPECT_TRUE(std::isinf(TextToDouble(huge.c_str())));
  EXPECT_EQ(TextToDouble(nullptr), 0);
}

}  // namespace

// A computed value is written in the shortest text within a few units in the
// last place of what it was computed from; with nothing computed, in the
// shortest text that reads back exactly.
TEST(NumberFormatting, DerivedTextsAreTheShortestWithinTheRounding) {
  struct Case {
    double value, scale;
    const char* text;
  };
  const Case cases[] = {
      {104.75041 - 100.0, 104.75041, "4.75041"},
      {0.3 - 0.1, 0.3, "0.2"},
      {(1e-7 + 123456.789) - 123456.789, 123456.789, "1e-07"},
      {123456.789 * (1.0 + 1e-5) / (1.0 + 1e-5), 123456.789, "123456.789"},
      {1.0 / 3.0, 0.0, "0.3333333333333333"},
      // 1/3 - 0.33333333333333 is 3.3e-15, under 16 units of 2.2e-16.
      {1.0 / 3.0, 1.0, "0.33333333333333"},
      {-5.5 * (1.0 + 3.0e-5) * (1.0 / (1.0 + 3.0e-5)), 5.5, "-5.5"},
      {0.0, 100.0, "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DerivedNumberText(c.value, c.scale), c.text) << c.value << " of " << c.scale;
    EXPECT_LE(std::fabs(std::strtod(c.text, nullptr) - c.value), 16.0 * 2.220446049250313e-16 * c.scale);
  }
}
