// Traces, pupils and first order read a const system: threads that work on
// one system at once, each with its own context, get what one thread gets.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/system/first_order.h"
#include "optics/system/glass_binding.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/system_preparation.h"
#include "tests/optics/system/example_systems.h"
#include "tests/optics/system/system_builder.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/tolerances.h"

namespace {

constexpr int kPupilSteps = 7;  // rays across the pupil in each direction

struct TracedRay {
  int result = 0;
  TCurrentRay ray;
  std::vector<TIntersectionPoint> points;
  double opd = 0.0;
  double transmission = 0.0;
};

// Every field of the system: its chief ray as the reference of a wavefront,
// then a square of rays over the entrance pupil compared with it.
std::vector<TracedRay> TraceWavefronts(const TOpticalSystem& system) {
  std::vector<TracedRay> traced;
  TTraceContext context(system);
  const double radius = system.Info.EntrancePupilDiameter / 2.0;
  for (int f = 0; f < system.Info.AlfaM.Nx(); ++f) {
    const double field = system.Info.AlfaM[f];
    TCurrentRay reference = MakeStartRay(system, field, 0.0, 0.0, 0.0);
    TraceRay(system, context, reference, 2, nullptr, 0);
    for (int i = 0; i < kPupilSteps; ++i) {
      for (int j = 0; j < kPupilSteps; ++j) {
        const double step = 2.0 * radius / (kPupilSteps - 1);
        TracedRay t;
        t.ray = MakeStartRay(system, field, 0.0, -radius + i * step, -radius + j * step);
        Mem<TIntersectionPoint> points;
        t.result = TraceRay(system, context, t.ray, 3, &points, 0);
        t.points.assign(points.Data(), points.Data() + points.Count());
        t.opd = context.Eikonal.Opd;
        t.transmission = context.Eikonal.Transmission;
        traced.push_back(std::move(t));
      }
    }
  }
  return traced;
}

// Runs both at once, each on a thread of its own, and waits for both.
template <typename One, typename Two>
void SideBySide(One one, Two two) {
  std::jthread a(one);
  std::jthread b(two);
}

template <typename T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

void ExpectSameTraces(const std::vector<TracedRay>& a, const std::vector<TracedRay>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t k = 0; k < a.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(a[k].result, b[k].result);
    EXPECT_TRUE(SameBits(a[k].ray, b[k].ray));
    EXPECT_TRUE(SameBits(a[k].opd, b[k].opd));
    EXPECT_TRUE(SameBits(a[k].transmission, b[k].transmission));
    ASSERT_EQ(a[k].points.size(), b[k].points.size());
    for (size_t p = 0; p < a[k].points.size(); ++p)
      EXPECT_TRUE(SameBits(a[k].points[p], b[k].points[p])) << "point " << p;
  }
}

TEST_F(ExampleSystems, TwoThreadsTracingOneConstSystemGetWhatOneThreadGets) {
  for (const char* name : kExampleSystems) {
    SCOPED_TRACE(name);
    TOpticalSystem system;
    Open(system, name);
    const TOpticalSystem& shared = system;
    const std::vector<TracedRay> alone = TraceWavefronts(shared);
    std::vector<TracedRay> first, second;
    SideBySide([&] { first = TraceWavefronts(shared); }, [&] { second = TraceWavefronts(shared); });
    ExpectSameTraces(alone, first);
    ExpectSameTraces(alone, second);
  }
}

// Draw-all and lens tubes change how rays are carried: the context's switch
// and its scratch ray must not leak from one thread into the other.
TEST_F(ExampleSystems, ThreadsWithDrawAllAndTubesStayApart) {
  TOpticalSystem system;
  Open(system, "double_gauss");
  system.Info.EnablePipe = 1;
  PrepareSystem(system, 0.0, 1, 0);
  const TOpticalSystem& shared = system;
  auto traceWide = [&](int drawAll) {
    TTraceContext context(shared);
    context.DrawAllRays = drawAll;
    std::vector<TracedRay> traced;
    // Out to twice the pupil, so that rays meet the lens edges and tubes.
    const double radius = shared.Info.EntrancePupilDiameter;
    for (int i = 0; i < 41; ++i) {
      TracedRay t;
      t.ray = MakeStartRay(shared, 14.0, 0.0, -radius + i * radius / 20.0, 0.0);
      Mem<TIntersectionPoint> points;
      t.result = TraceRay(shared, context, t.ray, 1, &points, 0);
      t.points.assign(points.Data(), points.Data() + points.Count());
      traced.push_back(std::move(t));
    }
    return traced;
  };
  const std::vector<TracedRay> plain = traceWide(0), all = traceWide(1);
  int carriedFurther = 0;
  for (size_t k = 0; k < plain.size(); ++k)
    carriedFurther += all[k].points.size() > plain[k].points.size();
  ASSERT_GT(carriedFurther, 0);  // the two switches do trace differently
  std::vector<TracedRay> a, b;
  SideBySide(
      [&] {
        for (int k = 0; k < 20; ++k) a = traceWide(0);
      },
      [&] {
        for (int k = 0; k < 20; ++k) b = traceWide(1);
      });
  ExpectSameTraces(plain, a);
  ExpectSameTraces(all, b);
}

TEST_F(ExampleSystems, CharacteristicsInTwoThreadsAreThoseOfOne) {
  for (const char* name : kExampleSystems) {
    SCOPED_TRACE(name);
    TOpticalSystem system;
    Open(system, name);
    const TOpticalSystem& shared = system;
    TCharacteristics alone, first, second;
    const int r = ComputeCharacteristics(shared, 0.0, 0.0, alone);
    int ra = 0, rb = 0;
    SideBySide([&] { ra = ComputeCharacteristics(shared, 0.0, 0.0, first); },
               [&] { rb = ComputeCharacteristics(shared, 0.0, 0.0, second); });
    EXPECT_EQ(ra, r);
    EXPECT_EQ(rb, r);
    EXPECT_TRUE(SameBits(alone, first));
    EXPECT_TRUE(SameBits(alone, second));
    // The stored values are what the preparation computed in the same way.
    EXPECT_EQ(alone.FirstOrder.FocalLength, system.Info.FocalLength);
    EXPECT_EQ(alone.Pupils.EntrancePupilDiameter, system.Info.EntrancePupilDiameter);
  }
}

// A folder of catalogs: the shipped "schott" and a private catalog of one
// glass "FLINT", its index over 0.4 .. 0.7 µm (or only from 0.6 µm on)
// falling by 0.01 every 0.1 µm. Without schott the folder has the private
// catalog alone.
struct CatalogFolder {
  const char* name;
  double flint;  // index at the shortest wavelength
  bool blue = true;  // whether the range reaches down to 0.4 µm
  bool schott = true;
};

std::string WriteCatalogFolder(const ScratchDirectory& scratch, const CatalogFolder& c) {
  const std::filesystem::path folder = scratch.path() / c.name;
  std::filesystem::create_directories(folder);
  if (c.schott)
    std::filesystem::copy_file(std::string(GlassCatalogDirectory()) + "/schott.dgc", folder / "schott.dgc");
  std::ofstream file(folder / "private.tgc");
  file << "\"FLINT\"\nindices\n" << (c.blue ? "wl 0.4 0.5 0.6 0.7\n" : "wl 0.6 0.65 0.7\n");
  for (int k = 0; k < (c.blue ? 4 : 3); ++k) file << c.flint - 0.01 * k << ' ';
  file << "\nend\n";
  return folder.string();
}

// A cemented doublet of N-BK7 and that flint, warmed to 35 degrees so that
// its geometry follows the catalog's expansion, with an axial and an oblique
// beam at 0.55 µm.
void BuildDoublet(TOpticalSystem& system) {
  for (const SurfaceRow& row : {SurfaceRow{0, 0, "", 20}, SurfaceRow{10, 60, "n-bk7_schott", 12},
                                SurfaceRow{16, -40, "flint_private", 12}, SurfaceRow{19, -150, "", 12},
                                SurfaceRow{100, 0, "", 20}})
    AddRowSurface(system, row);
  system.Info.ImageFinite = 1;
  system.Info.LambdaW = 0.55;
  system.Info.Spectrum[0].wavelength = 0.55;
  system.Info.Spectrum[0].weight = 1.0;
  system.Info.Temperature = 35.0;
  ASSERT_EQ(system.Info.AlfaM.Allocate(2, 1), 1);
  system.Info.AlfaM[0] = 0.0;
  system.Info.AlfaM[1] = 2.0;
}

struct PreparedTrace {
  int prepared = 0;
  double crownIndex = 0.0, flintIndex = 0.0, frontRadius = 0.0, focalLength = 0.0;
  std::vector<TracedRay> rays;
};

PreparedTrace PrepareAndTrace(const TGlassCatalog* catalogs) {
  TOpticalSystem system;
  BuildDoublet(system);
  PreparedTrace result;
  result.prepared = catalogs ? PrepareSystem(system, catalogs, 0.0, 1, 0) : PrepareSystem(system, 0.0, 1, 0);
  result.crownIndex = system.Surface(1)->General.NAfter;
  result.flintIndex = system.Surface(2)->General.NAfter;
  result.frontRadius = system.Surface(1)->General.R;
  result.focalLength = system.Info.FocalLength;
  result.rays = TraceWavefronts(system);
  return result;
}

void ExpectSamePreparation(const PreparedTrace& a, const PreparedTrace& b) {
  EXPECT_EQ(a.prepared, b.prepared);
  EXPECT_TRUE(SameBits(a.crownIndex, b.crownIndex));
  EXPECT_TRUE(SameBits(a.flintIndex, b.flintIndex));
  EXPECT_TRUE(SameBits(a.frontRadius, b.frontRadius));
  EXPECT_TRUE(SameBits(a.focalLength, b.focalLength));
  ExpectSameTraces(a.rays, b.rays);
}

// The index in air of a catalog glass at the doublet's wavelength and warmth.
double IndexIn(const TGlassCatalog& catalogs, const char* catalog, const char* glass) {
  const std::unique_ptr<TGlassInfo> info = catalogs.CreateGlassInfo(catalog, glass);
  return info ? info->GetIndexInAir(0.55, 35.0, 760.0) : 0.0;
}

class PreparationOnCatalogs : public ::testing::Test {
 protected:
  void TearDown() override { SetProgramGlassCatalog(nullptr); }
  const ScratchDirectory scratch_;
};

// Preparing reads only the catalogs it is handed: two systems of the same
// glass names prepared and traced on two threads at once, each on catalogs of
// its own, are what each is prepared and traced alone. The program's
// catalogs have no schott and a flint that does not reach the blue the
// spectrum needs: a look-up that strayed into them would miss a glass, leave
// the geometry cold or fail the pupils.
TEST_F(PreparationOnCatalogs, TwoThreadsOnTwoCatalogsGetWhatEachGetsAlone) {
  const std::string a = WriteCatalogFolder(scratch_, {"a", 1.63});
  const std::string b = WriteCatalogFolder(scratch_, {"b", 1.72});
  const std::string program = WriteCatalogFolder(scratch_, {"program", 1.60, false, false});
  TGlassCatalog first(a.c_str(), "private"), second(b.c_str(), "private"), programs(program.c_str(), "private");
  ASSERT_TRUE(first.IsValid() && second.IsValid() && programs.IsValid()) << first.ErrorText();
  SetProgramGlassCatalog(&programs);

  const PreparedTrace firstAlone = PrepareAndTrace(&first), secondAlone = PrepareAndTrace(&second);
  // Each is its own catalogs' system: their indices, and the front radius
  // grown by N-BK7's expansion over the 15 degrees.
  ASSERT_EQ(firstAlone.prepared, 1);
  ASSERT_EQ(secondAlone.prepared, 1);
  EXPECT_EQ(firstAlone.crownIndex, IndexIn(first, "schott", "N-BK7"));
  EXPECT_EQ(firstAlone.flintIndex, IndexIn(first, "private", "FLINT"));
  EXPECT_EQ(secondAlone.flintIndex, IndexIn(second, "private", "FLINT"));
  EXPECT_NEAR(secondAlone.flintIndex - firstAlone.flintIndex, 0.09, 1e-4);
  std::unique_ptr<TGlassInfo> bk7 = first.CreateGlassInfo("schott", "N-BK7");
  ASSERT_TRUE(bk7);
  const double alpha = bk7->GetMeanExpansionCoef(20.0, 35.0) * 1e-7;
  ASSERT_GT(alpha, 0.0);
  EXPECT_NEAR(firstAlone.frontRadius, 60.0 * (1.0 + alpha * 15.0), kSameArithmetic);
  EXPECT_NE(firstAlone.focalLength, secondAlone.focalLength);

  PreparedTrace firstAtOnce, secondAtOnce;
  SideBySide([&] { firstAtOnce = PrepareAndTrace(&first); }, [&] { secondAtOnce = PrepareAndTrace(&second); });
  ExpectSamePreparation(firstAlone, firstAtOnce);
  ExpectSamePreparation(secondAlone, secondAtOnce);
}

// The forms without catalogs read the program's; a preparation's own
// catalogs are bound only while it runs; no catalogs leave every catalog
// glass missing.
TEST_F(PreparationOnCatalogs, TheFormsWithoutCatalogsReadTheProgramCatalogs) {
  const std::string a = WriteCatalogFolder(scratch_, {"a", 1.63});
  const std::string program = WriteCatalogFolder(scratch_, {"program", 1.66});
  TGlassCatalog own(a.c_str(), "private"), programs(program.c_str(), "private");
  SetProgramGlassCatalog(&programs);
  const PreparedTrace onOwn = PrepareAndTrace(&own);
  EXPECT_EQ(onOwn.flintIndex, IndexIn(own, "private", "FLINT"));
  EXPECT_EQ(ThreadGlassCatalog(), &programs);
  const PreparedTrace onProgram = PrepareAndTrace(nullptr);
  EXPECT_EQ(onProgram.prepared, 1);
  EXPECT_EQ(onProgram.flintIndex, IndexIn(programs, "private", "FLINT"));

  TOpticalSystem system;
  BuildDoublet(system);
  EXPECT_EQ(PrepareSystem(system, nullptr, 0.0, 1, 0), -1);
  EXPECT_EQ(ComputeSurfaceIndices(system, nullptr, 0.55, 0.0, 0.0), "n-bk7_schott, flint_private");
}

}  // namespace
