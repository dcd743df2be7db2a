#include "ui/text/report_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Rule(int first, int width, int count, char fill, char separator) {
  std::vector<char> buffer(RuleLineLength(first, width, count) + 1);
  std::string out;
  BuildRuleLine(out, buffer.data(), first, width, count, fill, separator);
  EXPECT_EQ(out.size(), RuleLineLength(first, width, count));
  return out;
}

TEST(ReportColumns, RuleLines) {
  EXPECT_EQ(Rule(0, 5, 0, ' ', '|'), "||\n");
  EXPECT_EQ(Rule(3, 2, 2, '=', '+'), "+===+==+==+\n");
  EXPECT_EQ(Rule(2, 3, 1, ' ', ' '), "        \n");
}

TEST(ReportColumns, CellTextsAreCentredOverTheLine) {
  const struct {
    const char* text;
    int left, right, start;
  } cases[] = {
      {"abcd", 0, 10, 4},   // 5 + 0.5 - 2 + 1
      {"abc", 0, 10, 5},    // integer halves: 5 + 0.5 - 1 + 1
      {"ab", 7, 0, 7},      // no right edge: at left
      {"abcdef", 10, 20, 13},
  };
  for (const auto& c : cases) {
    std::string line(24, '.');
    PadTextToColumn(line.data(), line.size(), c.text, c.left, c.right);
    EXPECT_EQ(line.find(c.text), static_cast<std::size_t>(c.start)) << c.text;
    EXPECT_EQ(line.size(), 24u);
  }
}

TEST(ReportColumns, TextsNeverRunPastTheLine) {
  std::string line = Rule(2, 4, 2, ' ', '|');
  const std::string before = line;
  PadTextToColumn(line.data(), line.size() - 1, "overlong cell text", 8, 12);
  EXPECT_EQ(line.size(), before.size());
  EXPECT_EQ(line.back(), '\n');  // the limit given keeps the line feed
  EXPECT_EQ(line.substr(0, 2), before.substr(0, 2));  // starts at 20 / 2 + 0.5 - 9 + 1
  EXPECT_EQ(line.substr(2, 10), "overlong c");
  std::string left(4, '.');
  PadTextToColumn(left.data(), left.size(), "abcdef", -3, 0);
  EXPECT_EQ(left, "def.");
}

}  // namespace
