#include "ui/pictures/standard_color.h"

#include <gtest/gtest.h>

namespace {

TEST(StandardColor, NumbersMapToTheSixteenColours) {
  const struct {
    int n;
    COLORREF color;
  } cases[] = {
      {-3, RGB(0, 0, 0)},      {0, RGB(0, 0, 0)},         {1, RGB(0, 0, 127)},
      {4, RGB(127, 0, 0)},     {7, RGB(192, 192, 192)},   {8, RGB(127, 127, 127)},
      {9, RGB(0, 0, 255)},     {12, RGB(255, 0, 0)},      {14, RGB(255, 255, 0)},
      {15, RGB(255, 255, 255)}, {20, RGB(255, 255, 255)},
  };
  for (const auto& c : cases) EXPECT_EQ(StandardColor(c.n), c.color) << c.n;
}

}  // namespace
