#include "editor/hit_readout.h"

#include <gtest/gtest.h>

#include "tests/optics/image/test_systems.h"

namespace {

struct ReadoutCase {
  const char* name;
  DPOINT point;
  THitTestResult::Cursor cursor;
  const char* text;
};

class HitReadout : public ImageTest, public ::testing::WithParamInterface<ReadoutCase> {};

TEST_P(HitReadout, NamesThePointAndWhatLiesThere) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  const ReadoutCase& c = GetParam();
  TEditorSelection selection;
  selection.HitTest(system, c.point, kPixel);
  const THitTestResult result = DescribeHit(system, selection, c.point);
  EXPECT_EQ(result.CursorKind, c.cursor);
  EXPECT_EQ(result.StatusText, c.text);
}

using C = THitTestResult::Cursor;
INSTANTIATE_TEST_SUITE_P(
    Points, HitReadout,
    ::testing::Values(
        ReadoutCase{"empty_space", {50.0, 50.0}, C::Arrow, "Cursor:      50,       50;"},
        ReadoutCase{"object_plane", {0.0, 2.0}, C::Surface,
                    "Cursor:       0,        2;    Element #0, Surface #1"},
        ReadoutCase{"inside_lens", {12.5, -3.0}, C::Lens, "Cursor:    12.5,       -3;    Element #1"},
        ReadoutCase{"lens_back", {15.02, 9.0}, C::Surface,
                    "Cursor:   15.02,        9;    Element #1, Surface #3"},
        ReadoutCase{"above_lens", {12.5, 10.5}, C::Arrow, "Cursor:    12.5,     10.5;"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
