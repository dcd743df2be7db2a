#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>

#include "optics/image/derived_systems.h"
#include "optics/image/system_queries.h"
#include "optics/system/surface_placement.h"
#include "platform/system/temporary_directory.h"
#include "tests/optics/image/test_systems.h"
#include "tests/support/tolerances.h"

namespace {

// A zoom of two lenses with curved surfaces, in three configurations.
void BuildCurvedZoom(TSystemImage& system) {
  BuildSystem(system, {{0.0, "1", 5.0},
                       {10.0, "1.5", 10.0, 50.0},
                       {15.0, "1", 10.0, -50.0},
                       {30.0, "1.6", 8.0, 40.0},
                       {34.0, "1", 8.0, -40.0},
                       {80.0, "1", 10.0}});
  system.StoreConfiguration(-1);
  system.AddConfiguration();
  system.Elements[2].MoveTo(26.0, 0.5, 0.0);
  system.StoreConfiguration(-1);
  system.AddConfiguration();
  system.Elements[1].MoveTo(12.25, 0.0, 0.0);
  system.StoreConfiguration(-1);
}

std::vector<std::vector<DPOINT3>> PositionsByConfiguration(TSystemImage& system) {
  std::vector<std::vector<DPOINT3>> all;
  const int current = system.CurrentConfiguration;
  for (int k = 0; k < system.ConfigurationCount(); ++k) {
    system.ApplyConfiguration(k);
    all.push_back(Origins(system));
  }
  system.ApplyConfiguration(current);
  return all;
}

TEST_F(ImageTest, TurningTwiceGivesBackEveryPositionInEveryConfiguration) {
  TSystemImage system;
  BuildCurvedZoom(system);
  system.ApplyConfiguration(1);
  const auto before = PositionsByConfiguration(system);
  ASSERT_EQ(system.TurnSystem(), 1);
  EXPECT_EQ(system.CurrentConfiguration, 1);
  EXPECT_EQ(system.ConfigurationCount(), 3);
  // Reversed: the old image plane comes first.
  EXPECT_DOUBLE_EQ(system.Surface(0)->GetOrigin().x, 80.0);
  ASSERT_EQ(system.TurnSystem(), 1);
  const auto after = PositionsByConfiguration(system);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t k = 0; k < before.size(); ++k)
    for (std::size_t i = 0; i < before[k].size(); ++i) {
      EXPECT_NEAR(after[k][i].x, before[k][i].x, kSameArithmetic) << k << " " << i;
      EXPECT_NEAR(after[k][i].y, before[k][i].y, kSameArithmetic) << k << " " << i;
    }
  // No scratch file of the turn, the keyword writer or the copies is left.
  EXPECT_TRUE(std::filesystem::is_empty(TemporaryDirectory()));
}

TEST_F(ImageTest, ATurnNeedsNoScratchFile) {
  // What stands where the scratch files of a turn through files would go is
  // neither used nor in the way.
  for (const char* blocked : {"/~~Turn.tmp", "/~~Turn.tmp.~cf.~os"}) {
    SCOPED_TRACE(blocked);
    TSystemImage system;
    BuildCurvedZoom(system);
    const std::string in = TemporaryDirectory() + blocked;
    std::filesystem::create_directory(in);
    EXPECT_EQ(system.TurnSystem(), 1);
    EXPECT_DOUBLE_EQ(system.Surface(0)->GetOrigin().x, 80.0);
    const auto entries = std::filesystem::directory_iterator(TemporaryDirectory());
    EXPECT_EQ(std::distance(begin(entries), end(entries)), 1);
    EXPECT_TRUE(std::filesystem::is_empty(in));
    EXPECT_EQ(system.ConfigurationCount(), 3);
    std::filesystem::remove(in);
  }
}

TEST_F(ImageTest, AssignCopiesTheCurrentOrEveryConfiguration) {
  TSystemImage source;
  BuildCurvedZoom(source);
  source.ApplyConfiguration(1);
  TSystemImage all;
  ASSERT_EQ(all.Assign(source, 1), 1);
  EXPECT_EQ(all.ConfigurationCount(), 3);
  EXPECT_EQ(all.CurrentConfiguration, 1);
  EXPECT_DOUBLE_EQ(all.Surface(3)->GetOrigin().x, 26.0);
  TSystemImage one;
  ASSERT_EQ(one.Assign(source, 0), 1);
  ASSERT_EQ(one.ConfigurationCount(), 1);
  EXPECT_DOUBLE_EQ(one.Surface(3)->GetOrigin().x, 26.0);
  // Its one configuration holds the shown positions, not configuration 1's
  // shifts.
  EXPECT_DOUBLE_EQ(one.Configurations[0].dXYZ[2].x, 26.0);
}

TEST_F(ImageTest, NarcissusSystemReflectsAtTheChosenSurface) {
  TSystemImage source;
  BuildSystem(source, {{0.0, "1", 5.0},
                       {10.0, "1.5", 10.0, 50.0},
                       {15.0, "1", 10.0, -50.0},
                       {30.0, "1.6", 8.0, 40.0},
                       {34.0, "1", 8.0, -40.0},
                       {80.0, "1", 10.0}});
  std::unique_ptr<TSystemImage> n(MakeNarcissusSystem(source, 2));
  ASSERT_EQ(n->Count(), 5);
  EXPECT_TRUE(n->Surface(2)->General.IsMirror());
  // Reversed, surface 2 is the front of the lens of index 1.6 as seen from
  // the old image side; the light goes back through that lens into air.
  EXPECT_DOUBLE_EQ(n->Surface(0)->GetOrigin().x, 80.0);
  EXPECT_DOUBLE_EQ(n->Surface(2)->GetOrigin().x, 30.0);
  EXPECT_DOUBLE_EQ(std::fabs(n->Surface(2)->General.NAfter), 1.6);
  EXPECT_DOUBLE_EQ(std::fabs(n->Surface(3)->General.NAfter), 1.0);
  EXPECT_DOUBLE_EQ(std::fabs(n->Surface(4)->General.NAfter), 1.0);
  EXPECT_DOUBLE_EQ(n->Surface(3)->GetOrigin().x, n->Surface(1)->GetOrigin().x);
  EXPECT_DOUBLE_EQ(n->Surface(4)->GetOrigin().x, n->Surface(0)->GetOrigin().x);
  EXPECT_EQ(n->Info.ObjectFinite, 1);
  EXPECT_EQ(n->Info.ImageFinite, 1);
}

TEST_F(ImageTest, ShiftFlagsTellDecentringFromTilt) {
  struct Case {
    DPOINT3 shift;
    double tilt;
    int flags;
  } cases[] = {{{0.0, 0.0, 0.0}, 0.0, 0},
               {{5.0, 0.0, 0.0}, 0.0, 0},
               {{0.0, 0.001, 0.0}, 0.0, SurfaceDecentred},
               {{0.0, 0.0, 0.0}, 0.01, SurfaceTilted},
               {{0.0, 0.0, 0.002}, 0.01, SurfaceDecentred | SurfaceTilted}};
  for (const Case& c : cases) {
    TSystemImage system;
    BuildSystem(system, {{0.0, "1"}, {10.0, "1"}});
    TSurface& s = *system.Surface(1);
    s.SetOrigin(10.0 + c.shift.x, c.shift.y, c.shift.z);
    s.SetAngles(0.0, 0.0, c.tilt);
    EXPECT_EQ(GetSurfaceShiftFlags(system, 1, 0), c.flags) << c.shift.y << " " << c.tilt;
  }
}

TEST_F(ImageTest, CopiedSelectionStartsAtTheOriginUntilted) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  const double tilt = 0.1;
  system.Surface(1)->SetOrigin(10.0, 2.0, 0.0);
  system.Surface(1)->SetAngles(0.0, 0.0, tilt);
  system.Surface(2)->SetOrigin(10.0 + 5.0 * std::cos(tilt), 2.0 + 5.0 * std::sin(tilt), 0.0);
  system.Surface(2)->SetAngles(0.0, 0.0, tilt);
  system.BuildElements();
  ASSERT_EQ(system.ElementAtPoint({12.0, 2.2}, 0.05), 1);
  system.MarkElement(1, -1);
  TSystemImage clipboard;
  system.CopySelection(clipboard);
  ASSERT_EQ(clipboard.Count(), 2);
  EXPECT_EQ(clipboard.ElementCount(), 1);
  const DPOINT3 o0 = clipboard.Surface(0)->GetOrigin();
  const DPOINT3 o1 = clipboard.Surface(1)->GetOrigin();
  EXPECT_NEAR(o0.x, 0.0, kSameArithmetic);
  EXPECT_NEAR(o0.y, 0.0, kSameArithmetic);
  EXPECT_NEAR(clipboard.Surface(0)->GetAngles().z, 0.0, kFewUlps);
  EXPECT_NEAR(clipboard.Surface(1)->GetAngles().z, 0.0, kFewUlps);
  // The copy goes through a system file, whose positions keep six digits.
  EXPECT_NEAR(o1.x, 5.0, 1e-5);
  EXPECT_NEAR(o1.y, 0.0, 1e-5);
  EXPECT_EQ(clipboard.Info.Spectrum.Nx(), 1);

  // Cut removes the element from the source.
  system.CutSelection(clipboard);
  EXPECT_EQ(system.Count(), 2);
}

TEST_F(ImageTest, InsertedElementLandsAtThePointAndLeavesTheRest) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  TSystemImage element;
  BuildSystem(element, {{0.0, "1.5", 6.0}, {3.0, "nosuchglass_nowhere", 6.0}});
  reports_.Clear();
  system.InsertElement(&element, 2, 40.0, 0.0, 0);
  EXPECT_EQ(Messages().size(), 1u);  // the bad glass, answered Yes
  ASSERT_EQ(system.Count(), 6);
  EXPECT_DOUBLE_EQ(system.Surface(3)->GetOrigin().x, 40.0);
  EXPECT_DOUBLE_EQ(system.Surface(4)->GetOrigin().x, 43.0);
  EXPECT_EQ(system.Surface(4)->General.NAfter, 1.0);
  EXPECT_EQ(std::atof(system.Surface(4)->General.Glass.c_str()), 1.0);
  EXPECT_DOUBLE_EQ(system.Surface(5)->GetOrigin().x, 100.0);
  EXPECT_EQ(system.ElementCount(), 4);
}

}  // namespace

namespace {

TEST_F(ImageTest, AlignedMirrorTurnsTheRestOfTheSystemByTheDeviation) {
  TSystemImage system;
  BuildSystem(system, {{0.0, "1", 5.0}, {100.0, "1", 5.0}});
  TSystemImage mirror;
  BuildSystem(mirror, {{0.0, "refl", 8.0}});
  mirror.Surface(0)->SetAngles(0.0, 0.0, M_PI / 4.0);
  system.InsertElement(&mirror, 0, 50.0, 0.0, 1);
  ASSERT_EQ(system.Count(), 3);
  const DPOINT3 image = system.Surface(2)->GetOrigin();
  EXPECT_NEAR(image.x, 50.0, kManySteps);
  EXPECT_NEAR(std::fabs(image.y), 50.0, kManySteps);
  EXPECT_NEAR(std::fabs(system.Surface(2)->GetAngles().z), M_PI / 2.0, kManySteps);
}

}  // namespace
