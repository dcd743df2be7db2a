#include "ui/graphs/axis_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(AxisScale, NiceStepRoundsToTheNearestNiceValue) {
  const struct {
    double step, nice;
  } cases[] = {
      {0.37, 0.25}, {7.6, 10.0}, {1.5, 1.0}, {-230.0, -250.0}, {2.0, 2.0},
      {0.94, 1.0},  {2000.0, 2000.0}, {3.4, 2.5}, {3.8, 5.0}, {0.0, 0.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(NiceStep(c.step), c.nice) << c.step;
}

TEST(AxisScale, AxisStepsAndStarts) {
  const struct {
    double step, lo, hi, expectedStep, expectedStart;
  } cases[] = {
      {0.0, 0.0, 10.0, 2.0, 0.0},    // a fifth of the range
      {0.0, 3.2, 7.9, 1.0, 4.0},     // first multiple inside the range
      {0.0, -4.0, 6.0, 2.0, 0.0},    // range holds 0: cross at 0
      {0.0, -9.5, -2.0, 1.0, -9.0},  // both negative
      {3.0, 0.5, 20.0, 2.5, 2.5},    // given step, made nice
  };
  for (const auto& c : cases) {
    const double step = AxisStep(c.step, c.lo, c.hi);
    EXPECT_DOUBLE_EQ(step, c.expectedStep) << c.lo << ".." << c.hi;
    EXPECT_DOUBLE_EQ(AxisStart(step, c.hi, c.lo), c.expectedStart) << c.lo << ".." << c.hi;
  }
  EXPECT_EQ(AxisStep(0.0, 5.0, 5.0), 0.0);  // empty range: no step, no endless loop
}

TEST(AxisScale, ScaleExponentShowsPowersBeyondTwo) {
  const struct {
    double a, b;
    int exponent;
    const char* text;
  } cases[] = {
      {0.0, 25000.0, 4, "*E+04"}, {0.0, 0.002, 0, ""},     {-3e5, 10.0, 5, "*E+05"},
      {1e-5, 2e-5, -4, "*E-04"},  {0.0, 5e-13, -12, "*E-12"}, {0.0, 2e12, 12, "*E+12"},
      {0.0, 150.0, 0, ""},        {0.0, 3e123, 123, "*E+123"},
  };
  for (const auto& c : cases) {
    double factor = 0.0;
    std::string text;
    EXPECT_EQ(ScaleExponent(c.a, c.b, &factor, &text), c.exponent) << c.b;
    EXPECT_EQ(text, c.text) << c.b;
    EXPECT_DOUBLE_EQ(factor, std::pow(10.0, c.exponent));
  }
}

TEST(AxisScale, LabelsOfAScaledAxis) {
  // 0..25000 in steps of 5000 shown with the factor 1e4.
  double factor = 1.0;
  ScaleExponent(0.0, 25000.0, &factor, nullptr);
  const LabelFormat format = AxisLabelFormat(5000.0, 0.0, 25000.0, factor);
  std::vector<std::string> labels;
  for (double v = 0.0; v <= 25000.0; v += 5000.0) labels.push_back(AxisLabel(format, v, factor));
  EXPECT_EQ(labels, (std::vector<std::string>{"0.", "0.5", "1.", "1.5", "2.", "2.5"}));
}

TEST(AxisScale, LabelsCarryTwoDecimalsMoreThanTheMinorStep) {
  const LabelFormat format = AxisLabelFormat(0.025, -0.1, 0.1, 1.0);
  EXPECT_EQ(format.decimals, 3);
  EXPECT_EQ(AxisLabel(format, 0.075, 1.0), "0.075");
  EXPECT_EQ(AxisLabel(format, -0.1, 1.0), "-0.1");
  EXPECT_EQ(AxisLabel(format, -1e-18, 1.0), "0.");  // accumulated rounding error
  EXPECT_EQ(AxisLabelFormat(1.0, 0.0, 0.0, 1.0).width, 6);  // zero range: no log of 0
}

TEST(AxisScale, TrimTrailingZerosKeepsTheFirstCharacter) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"2.000", "2."}, {"0.500 ", "0.5"}, {"000", "0"}, {"10", "1"}, {"", ""}};
  for (const auto& c : cases) {
    std::string text = c.in;
    TrimTrailingZeros(text);
    EXPECT_EQ(text, c.out) << c.in;
  }
}

}  // namespace
