// Copies of the example systems made in memory: an edited system copies
// deeply, and duplicating or turning a system gives what the same done
// through a system file gives.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/image/system_image.h"
#include "optics/system/duplicate_system.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/system_file.h"
#include "optics/system/system_preparation.h"
#include "optics/system/turned_system.h"
#include "tests/optics/image/test_systems.h"

namespace {

const char* const kExamples[] = {"singlet",          "achromatic_doublet", "cooke_triplet",
                                 "double_gauss",     "newtonian_telescope", "prism",
                                 "cylindrical_lens", "lens_array",          "holographic_lens"};

class ExampleCopies : public ImageTest {
 protected:
  void SetUp() override {
    ImageTest::SetUp();
    SetProgramGlassCatalog(&catalog_);
  }
  void TearDown() override {
    SetProgramGlassCatalog(nullptr);
    ImageTest::TearDown();
  }
  void Open(TSystemImage& system, const std::string& name) {
    const std::string path = std::string(RUV_SOURCE_DIR) + "/data/os/" + name + ".os";
    ASSERT_EQ(system.Read(path.c_str(), 1), 1) << name;
  }

  TGlassCatalog catalog_{GlassCatalogDirectory().c_str(), "misc"};
};

// What a user sees of a system: its first-order values and pupils, and
// where a fan of rays of every field ends.
std::vector<double> Observed(const TOpticalSystem& system) {
  const TOpticalSystemInformation& info = system.Info;
  std::vector<double> seen = {info.FocalLength,
                              info.BackFocalLength,
                              info.Magnification,
                              info.EntrancePupilDiameter,
                              info.EntrancePupilPosition.x,
                              info.EntrancePupilPosition.y,
                              info.ExitPupilDiameter,
                              info.ExitPupilPosition.x,
                              info.ExitPupilPosition.y,
                              static_cast<double>(info.StopIndex),
                              static_cast<double>(system.Count())};
  TTraceContext context(system);
  const double radius = info.EntrancePupilDiameter / 2.0;
  for (int f = 0; f < info.AlfaM.Nx(); ++f) {
    seen.push_back(info.AlfaM[f]);
    for (int i = -4; i <= 4; ++i) {
      TCurrentRay ray = MakeStartRay(system, info.AlfaM[f], 0.0, radius * i / 4.0, 0.0);
      seen.push_back(TraceRay(system, context, ray, 1, nullptr, 0));
      seen.insert(seen.end(), {static_cast<double>(ray.Code), ray.Pos[0], ray.Pos[1], ray.Pos[2],
                               ray.Dir[0], ray.Dir[1], ray.Dir[2]});
    }
  }
  return seen;
}

// Values through a file differ from the exact copy at most by the rounding
// of angles written in degrees.
void ExpectSameObservations(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t k = 0; k < actual.size(); ++k)
    EXPECT_NEAR(actual[k], expected[k], 1e-9 * (1.0 + std::fabs(expected[k]))) << "value " << k;
}

TEST_F(ExampleCopies, DuplicateSystemGivesWhatAFileRoundTripGives) {
  for (const char* name : kExamples) {
    SCOPED_TRACE(name);
    TSystemImage source;
    Open(source, name);
    const std::string path = Path("roundtrip.os");
    ASSERT_EQ(WriteSystemFile(source, path.c_str()), 1);
    TOpticalSystem viaFile;
    ASSERT_EQ(ReadSystemFile(viaFile, path.c_str(), 0), 1);

    TOpticalSystem copy;
    NewDefaultSystem(copy);
    ASSERT_EQ(DuplicateSystem(copy, source), 1);
    EXPECT_EQ(copy.Name, viaFile.Name);
    EXPECT_EQ(copy.Info.LoadedFlag, 1);
    ExpectSameObservations(Observed(copy), Observed(viaFile));
  }
}

TEST_F(ExampleCopies, TurnSystemGivesWhatTurningTheSystemReadFromItsFileGives) {
  for (const char* name : kExamples) {
    SCOPED_TRACE(name);
    TSystemImage system;
    Open(system, name);
    // Written with absolute positions, as a turn through a file did.
    const std::string path = Path("turn.os");
    const int coord = system.Info.Coord;
    system.Info.Coord = 1;
    ASSERT_EQ(system.Write(path.c_str()), 1);
    system.Info.Coord = coord;
    TSystemImage viaFile;
    ASSERT_EQ(viaFile.Read(path.c_str(), 2), 1);
    MakeTurnedSystem(viaFile);
    PrepareSystem(viaFile, 0.0, 1, 0);
    viaFile.EnsureEditData();  // the editor's records of the turned surfaces, prepared again

    ASSERT_EQ(system.TurnSystem(), 1);
    EXPECT_EQ(system.Info.TurnSystem, 1);
    ExpectSameObservations(Observed(system), Observed(viaFile));
  }
}

TEST_F(ExampleCopies, AnEditedSystemCopiesDeeplyWithElementsOfItsOwn) {
  for (const char* name : kExamples) {
    SCOPED_TRACE(name);
    auto original = std::make_unique<TSystemImage>();
    Open(*original, name);
    original->AddConfiguration();
    original->Elements[original->ElementCount() - 1].MoveTo(1e3, 0.0, 0.0);
    original->StoreConfiguration(-1);
    original->Modified = 1;
    original->Elements[1].Selected = 1;
    original->Surface(1)->EditData->Selected = 1;
    const std::vector<double> expected = Observed(*original);

    TSystemImage constructed(*original);
    TSystemImage assigned;
    BuildSystem(assigned, SingletSpecs());
    assigned = *original;
    original.reset();
    for (TSystemImage* copy : {&constructed, &assigned}) {
      EXPECT_EQ(Observed(*copy), expected);
      EXPECT_EQ(copy->ConfigurationCount(), 2);
      EXPECT_EQ(copy->CurrentConfiguration, 1);
      EXPECT_EQ(copy->Modified, 1);
      EXPECT_EQ(copy->Elements[1].Selected, 1);
      EXPECT_EQ(copy->Surface(1)->EditData->Selected, 1);
      // Every element is made of the copy's surfaces, in order.
      int next = 0;
      for (int e = 0; e < copy->ElementCount(); ++e)
        for (int k = 0; k < copy->Elements[e].Count(); ++k)
          EXPECT_EQ(copy->Elements[e].Surface(k), copy->Surface(next++));
      EXPECT_EQ(next, copy->Count());
      // Configurations work on the copy alone.
      EXPECT_EQ(copy->ApplyConfiguration(0), 1);
      EXPECT_EQ(copy->ApplyConfiguration(1), 1);
      EXPECT_EQ(copy->Surface(copy->Count() - 1)->GetOrigin().x, 1e3);
    }
  }
}

}  // namespace
