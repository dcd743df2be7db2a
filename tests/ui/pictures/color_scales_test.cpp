#include "ui/pictures/color_scales.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorScales, EvenScalesStopOneStepShortOfTheirEnd) {
  const TColorScale scales[] = {{4, RGB(0, 0, 0), RGB(200, 100, 40), nullptr},
                                {2, RGB(255, 255, 0), RGB(255, 0, 0), nullptr}};
  const std::vector<COLORREF> colors = ScaleColors(scales, 2);
  EXPECT_EQ(colors, (std::vector<COLORREF>{RGB(0, 0, 0), RGB(50, 25, 10), RGB(100, 50, 20),
                                           RGB(150, 75, 30), RGB(255, 255, 0),
                                           RGB(255, 127, 0)}));
}

TEST(ColorScales, GivenPositionsPlaceTheEntries) {
  const double positions[] = {0.0, 1.0, 0.25};
  const TColorScale scale{3, RGB(0, 0, 0), RGB(100, 200, 255), positions};
  EXPECT_EQ(ScaleColors(&scale, 1),
            (std::vector<COLORREF>{RGB(0, 0, 0), RGB(100, 200, 255), RGB(25, 50, 63)}));
}

TEST(ColorScales, ScaleRangeSelection) {
  const TColorScale scales[] = {{10, 0, 0, nullptr}, {20, 0, 0, nullptr}, {5, 0, 0, nullptr}};
  TScaleTable table(scales, 3);
  EXPECT_EQ(table.RangeFirst(), 0);
  EXPECT_EQ(table.RangeCount(), 35);
  const struct {
    int first, last, rangeFirst, rangeCount;
  } cases[] = {
      {5, -1, 30, 5},   // beyond the table: the last scale alone
      {1, -1, 10, 20},  {0, 1, 0, 30}, {2, 0, 30, 5},  // last before first: first alone
      {-4, 9, 0, 35},
  };
  for (const auto& c : cases) {
    table.SelectScaleRange(c.first, c.last);
    EXPECT_EQ(table.RangeFirst(), c.rangeFirst) << c.first << "," << c.last;
    EXPECT_EQ(table.RangeCount(), c.rangeCount) << c.first << "," << c.last;
  }
}

TEST(ColorScales, ValuesAndOffsetsStayInsideTheRange) {
  const TColorScale scales[] = {{10, 0, 0, nullptr}, {20, 0, 0, nullptr}};
  TScaleTable table(scales, 2);
  table.SelectScaleRange(1);
  const struct {
    double value;
    int entry;
  } cases[] = {{0.0, 10}, {1.0, 29}, {-0.5, 10}, {7.0, 29}, {0.5, 19}, {0.999, 28}};
  for (const auto& c : cases) EXPECT_EQ(table.EntryOfValue(c.value), c.entry) << c.value;
  EXPECT_EQ(table.EntryInRange(3), 13);
  EXPECT_EQ(table.EntryInRange(-2), 10);
  EXPECT_EQ(table.EntryInRange(50), 29);
  EXPECT_EQ(TScaleTable(216).RangeCount(), 216);
}

}  // namespace
