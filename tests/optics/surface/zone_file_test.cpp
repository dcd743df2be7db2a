// The zone sections of the system file.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/keyword_file.h"
#include "optics/surface/raster_zone.h"
#include "tests/support/scratch_directory.h"

namespace {

const std::string kFixture = std::string(RUV_FIXTURES) + "/surface/zones.os";

std::vector<double> Values(const Mem<double>& a) {
  return {a.Data(), a.Data() + a.Count()};
}

}  // namespace

TEST(ZoneFile, ReadsEveryKeyAndIgnoresValuesBeyondCapacity) {
  TRead1NF reader;
  ASSERT_NE(reader.Open(kFixture, 0), nullptr);
  TRasterZone zone;
  ASSERT_EQ(zone.Read(reader, "[Surf_2_Zone_1]"), 1);
  EXPECT_EQ(zone.Packing, 4);
  EXPECT_EQ(Values(zone.PackCoef), (std::vector<double>{5, 0.5, 2, 3}));
  EXPECT_EQ(zone.MicroType, 5);
  EXPECT_EQ(Values(zone.MicroCoef), (std::vector<double>{1, 2}));  // trailing zeros dropped
  EXPECT_EQ(zone.SCType, 1);
  EXPECT_EQ(Values(zone.Origin), (std::vector<double>{0, 10, 45}));
  EXPECT_EQ(Values(zone.Angle), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(zone.LimitType, 0);
  EXPECT_EQ(Values(zone.LimitUpper), (std::vector<double>{100, 50, 50}));
  EXPECT_EQ(Values(zone.LimitLower), (std::vector<double>{-100, -50, -50}));
}

TEST(ZoneFile, MissingKeysKeepIntsAndZeroTheArrays) {
  TRead1NF reader;
  ASSERT_NE(reader.Open(kFixture, 0), nullptr);
  TRasterZone zone;
  ASSERT_EQ(zone.Read(reader, "[Surf_2_Zone_2]"), 1);
  EXPECT_EQ(zone.Packing, 3);
  EXPECT_EQ(zone.LimitType, 1);  // the new zone's value
  EXPECT_EQ(zone.MicroCoef.Nx(), 100);
  EXPECT_EQ(Values(zone.PackCoef), (std::vector<double>(4, 0.0)));
}

TEST(ZoneFile, MissingSectionLeavesTheZoneAndReportsZero) {
  TRead1NF reader;
  ASSERT_NE(reader.Open(kFixture, 0), nullptr);
  TRasterZone zone;
  zone.Packing = 6;
  EXPECT_EQ(zone.Read(reader, "[Surf_9_Zone_1]"), 0);
  EXPECT_EQ(zone.Packing, 6);
  EXPECT_EQ(Values(zone.MicroCoef), (std::vector<double>{20, 0}));
}

TEST(ZoneFile, WrittenZoneReadsBackWhole) {
  const ScratchDirectory scratch;
  const std::string path = scratch / "zone_round_trip.os";
  TRasterZone zone;
  zone.Packing = 5;
  zone.SCType = 1;
  zone.Origin[1] = 2.5;
  zone.LimitUpper[1] = 42;
  {
    TRead1NF writer;
    ASSERT_NE(writer.Open(path, 1), nullptr);
    EXPECT_EQ(zone.Write(writer, "[Surf_3_Zone_2]"), 1);
    writer.Close();
  }
  std::FILE* f = std::fopen(path.c_str(), "r");
  ASSERT_NE(f, nullptr);
  char text[1024] = {};
  const std::size_t n = std::fread(text, 1, sizeof text - 1, f);
  std::fclose(f);
  EXPECT_NE(std::string(text, n).find("Packing=5\nPackCoef=10, 10, 20, 20\nMicroType=3\n"
                                      "MicroCoef=20, 0\n"),
            std::string::npos)
      << text;

  TRead1NF reader;
  ASSERT_NE(reader.Open(path, 0), nullptr);
  TRasterZone back;
  ASSERT_EQ(back.Read(reader, "[Surf_3_Zone_2]"), 1);
  EXPECT_EQ(back.Packing, 5);
  EXPECT_EQ(back.SCType, 1);
  EXPECT_EQ(Values(back.PackCoef), Values(zone.PackCoef));
  EXPECT_EQ(Values(back.Origin), Values(zone.Origin));
  EXPECT_EQ(Values(back.LimitUpper), Values(zone.LimitUpper));
  EXPECT_EQ(Values(back.LimitLower), Values(zone.LimitLower));
  EXPECT_EQ(Values(back.MicroCoef), (std::vector<double>{20}));
}
