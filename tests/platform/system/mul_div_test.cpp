#include "platform/system/mul_div.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct MulDivCase {
  int a, b, c;
  int expected;
};

TEST(MulDivTest, RoundsHalfAwayFromZeroAndSignalsFailureWithMinusOne) {
  const MulDivCase cases[] = {
      {-8, 96, 72, -11},             // 8 points at 96 pixels per inch: -10.67
      {8, 96, 72, 11},
      {-6, 96, 72, -8},              // exactly -8
      {1, 1, 2, 1},                  // 0.5 rounds up
      {-1, 1, 2, -1},                // -0.5 rounds down
      {1, -1, 2, -1},
      {-1, -1, 2, 1},
      {1, 1, 3, 0},
      {7, 3, -2, -11},               // -10.5
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX},  // the product needs 64 bits
      {100000, 100000, 10, 1000000000},
      {5, 7, 0, -1},                 // division by zero
      {INT_MAX, 2, 1, -1},           // the result does not fit an int
      {INT_MIN, 1, 1, INT_MIN},
  };
  for (const MulDivCase& k : cases) {
    EXPECT_EQ(MulDiv(k.a, k.b, k.c), k.expected) << k.a << " * " << k.b << " / " << k.c;
  }
}

}  // namespace
