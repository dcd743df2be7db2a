// The drawing scale as the caption shows it, and the extents the scale
// dialog sets for a scale asked for.
#include <gtest/gtest.h>

#include "editor/windows/scale_system_dialog.h"
#include "editor/windows/scale_text.h"

TEST(ScaleText, DecimalsFollowTheSinglePrecisionScaleAndBlanksAreRemoved) {
  struct Case {
    float scale;
    const char* text;
  };
  // 0.01f lies just below 0.01 and 0.1f just above 0.1.
  for (const Case& c : {Case{12.5f, " (1:12.5)"}, Case{0.01f, " (1:0.0100)"}, Case{0.0101f, " (1:0.010)"},
                        Case{0.05f, " (1:0.050)"}, Case{0.1f, " (1:0.1)"}, Case{0.005f, " (1:0.0050)"},
                        Case{1234.56f, " (1:1234.6)"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatScaleText(c.scale), c.text);
  }
}

TEST(ScaleText, TheExtentsGrowAboutTheirCentreByTheRatioOfTheScales) {
  struct Case {
    float wanted, current;
    double expected[4];
  };
  for (const Case& c : {Case{2.0f, 1.0f, {-5.0, 15.0, -4.0, 4.0}}, Case{1.0f, 1.0f, {0.0, 10.0, -2.0, 2.0}},
                        Case{0.5f, 1.0f, {2.5, 7.5, -1.0, 1.0}}}) {
    double bounds[4] = {0.0, 10.0, -2.0, 2.0};
    ScaleExtents(bounds, c.wanted, c.current);
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(bounds[i], c.expected[i]) << c.wanted << " " << i;
  }
}
