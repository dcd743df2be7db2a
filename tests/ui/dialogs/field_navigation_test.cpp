#include "ui/dialogs/field_navigation.h"

#include <gtest/gtest.h>

namespace {

// A dialog's fields on the screen:
//   0 [ 10..90 ] 1 [110..190]     row at y 10..30
//   2 [ 10..90 ] 3 [110..190]     row at y 40..60
//   4 [ 60..140 ]                 row at y 70..90
const std::vector<RECT> kFields = {
    {10, 10, 90, 30}, {110, 10, 190, 30}, {10, 40, 90, 60}, {110, 40, 190, 60}, {60, 70, 140, 90},
};

TEST(FieldNavigation, ArrowsGoToTheNearestFieldInTheirDirection) {
  const struct {
    int current, caretX;
    FieldDirection direction;
    int target;
  } cases[] = {
      {0, 0, FieldDirection::Down, 2},   {2, 0, FieldDirection::Up, 0},
      {0, 0, FieldDirection::Right, 1},  {3, 0, FieldDirection::Left, 2},
      {3, 0, FieldDirection::Down, 4},   {0, 0, FieldDirection::Up, -1},  // nothing above
      {1, 0, FieldDirection::Right, -1}, {4, 0, FieldDirection::Down, -1},
      {2, 70, FieldDirection::Down, 4},  // the caret's place counts
  };
  for (const auto& c : cases)
    EXPECT_EQ(NearestField(kFields, c.current, c.caretX, c.direction), c.target)
        << c.current << " dir " << static_cast<int>(c.direction);
}

TEST(FieldNavigation, EqualDistancesGoToTheLaterField) {
  // Two fields below at the same distance from the caret.
  const std::vector<RECT> fields = {{50, 0, 100, 20}, {20, 40, 40, 60}, {80, 40, 100, 60}};
  EXPECT_EQ(NearestField(fields, 0, 0, FieldDirection::Down), 2);
}

TEST(FieldNavigation, FieldsFartherThanTheLimitAreNeverChosen) {
  const std::vector<RECT> fields = {{0, 0, 50, 20}, {0, 300, 50, 320}};
  EXPECT_EQ(NearestField(fields, 0, 0, FieldDirection::Down), -1);  // 280² > 32000
  EXPECT_EQ(NearestField(fields, 5, 0, FieldDirection::Down), -1);
}

}  // namespace
