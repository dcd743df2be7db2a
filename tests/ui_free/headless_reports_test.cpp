// The optical core run with no user interface at all: what it has to say
// reaches the headless report sink, and its questions are answered there.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/optics/image/test_systems.h"

namespace {

// An element whose second glass no catalog knows.
void BuildBadGlassElement(TSystemImage& element) {
  BuildSystem(element, {{0.0, "1.5", 6.0}, {3.0, "nosuchglass_nowhere", 6.0}});
}

TEST_F(ImageTest, TheBadGlassQuestionAnsweredNoLeavesTheSystemAsItWas) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  TSystemImage element;
  BuildBadGlassElement(element);
  reports_.Clear();
  reports_.SetAnswerer([](const TReport&) { return false; });
  system.InsertElement(&element, 2, 40.0, 0.0, 0);

  const std::vector<TReport> r = reports_.Reports();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].kind, TReport::Kind::Beep);
  EXPECT_EQ(r[0].beep, kSimpleBeep);
  EXPECT_EQ(r[1].kind, TReport::Kind::Question);
  EXPECT_EQ(r[1].caption, "Warning: bad glass");
  EXPECT_EQ(r[1].text, "nosuchglass_nowhere\n\nContinue?");
  EXPECT_EQ(system.Count(), 4);
  EXPECT_EQ(system.ElementCount(), 3);
  EXPECT_DOUBLE_EQ(system.Surface(3)->GetOrigin().x, 100.0);
}

TEST_F(ImageTest, TheBadGlassQuestionAnsweredYesInsertsTheElement) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  TSystemImage element;
  BuildBadGlassElement(element);
  reports_.Clear();
  system.InsertElement(&element, 2, 40.0, 0.0, 0);
  EXPECT_EQ(reports_.Texts(TReport::Kind::Question).size(), 1u);
  EXPECT_EQ(system.Count(), 6);
}

}  // namespace
