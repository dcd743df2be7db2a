// The number lists users type into one field: separators, signs standing
// apart, unreadable characters, and texts that must neither hang the parser
// nor write past the caller's room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "properties/signed_number_list.h"

namespace {

std::vector<double> Parse(const std::string& text, int capacity) {
  // A guard value after the room shows any write past it.
  constexpr double kGuard = 12345.0;
  std::vector<double> room(static_cast<std::size_t>(capacity) + 1, kGuard);
  const int n = ParseSignedNumberList(text.c_str(), room.data(), capacity);
  EXPECT_EQ(room.back(), kGuard) << "written past the room: \"" << text << '"';
  EXPECT_GE(n, 0);
  EXPECT_LE(n, capacity);
  room.resize(static_cast<std::size_t>(n));
  return room;
}

TEST(SignedNumberList, ReadsTheValuesUsersType) {
  struct Case {
    const char* text;
    std::vector<double> values;
  };
  const std::vector<Case> cases = {
      {"1 2 3", {1, 2, 3}},
      {"1,2;3", {1, 2, 3}},
      {"1/2", {1, 2}},
      {"1 - 2", {1, -2}},     // a minus apart from its number still belongs to it
      {"- -3", {3}},          // the explicit sign and the number's own multiply
      {"2.5e1", {25}},
      {"+4", {4}},
      {"", {}},
      {"     ", {}},
      {"abc", {0, 0, 0}},     // each unreadable character one zero
      {"0.5, -0.25,  10", {0.5, -0.25, 10}},
      {"1,,2", {1, 0, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.text, 20), c.values) << '"' << c.text << '"';
}

TEST(SignedNumberList, TextsThatReadNoNumberStillMoveOn) {
  // A point or a sign with no digits is no separator: each must still be
  // passed over, or the parser would read it again for ever.
  struct Case {
    const char* text;
    std::vector<double> values;
  };
  const std::vector<Case> cases = {
      {"1 . 2", {1, 0, 2}},
      {"-.", {-0.0}},
      {"..", {0, 0}},
      {"1 -", {1, -0.0}},
      {"-", {-0.0}},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.text, 20), c.values) << '"' << c.text << '"';
}

TEST(SignedNumberList, StopsAtTheRoomItIsGiven) {
  std::string text;
  for (int i = 1; i <= 40; ++i) text += std::to_string(i) + " ";
  const std::vector<double> values = Parse(text, 20);
  ASSERT_EQ(values.size(), 20u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(values[static_cast<std::size_t>(i)], static_cast<double>(i + 1));
  EXPECT_TRUE(Parse("1 2 3", 0).empty());
  // 255 points: the longest field text, no number in it.
  EXPECT_EQ(Parse(std::string(255, '.'), 20).size(), 20u);
}

}  // namespace

namespace {

TEST(SignedNumberList, NamesTheFirstEntryThatIsNoNumber) {
  const struct {
    const char* text;
    const char* first;  // "" when every entry is a number
  } cases[] = {
      {"0, abc, 95", "abc"}, {"1 2x 3", "2x"}, {"1;;2", ""}, {"1 - 2", ""}, {"- -3", ""}, {"1/2", ""},
      {"2.5e1, +4", ""},     {"", ""},         {"1, -", "-"}, {"1, nan", "nan"}, {"1, inf", "inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstNonNumber(c.text), c.first) << '"' << c.text << '"';
}

}  // namespace
