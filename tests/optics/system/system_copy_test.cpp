// A system copies deeply in memory, and each system keeps its own revision.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>

#include "optics/surface/pipe_surface.h"
#include "optics/system/first_order.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/surface_placement.h"
#include "optics/system/system_preparation.h"
#include "tests/optics/system/example_systems.h"
#include "tests/optics/system/system_builder.h"

namespace {

// Every block a system owns, by address.
std::set<const void*> OwnedBlocks(const TOpticalSystem& system) {
  std::set<const void*> blocks;
  auto add = [&](const void* p) {
    if (p) blocks.insert(p);
  };
  add(system.Surfaces.Data());
  add(system.Info.AlfaM.Data());
  add(system.Info.Spectrum.Data());
  add(system.Eikonal.RefSteps.Data());
  add(system.PsfReal.Data());
  add(system.PsfImag.Data());
  for (int i = 0; i < system.Count(); ++i) {
    const TSurface& s = *system.Surface(i);
    add(&s);
    add(s.EditData);
    add(s.Hoe);
    add(s.Pipe);
    add(s.AsCoef.Data());
    add(s.RasterZones.Data());
    for (int z = 0; z < s.RasterZones.Count(); ++z) {
      const TRasterZone& zone = s.RasterZones[z];
      for (const Mem<double>* m : {&zone.PackCoef, &zone.MicroCoef, &zone.Origin, &zone.Angle,
                                   &zone.LimitUpper, &zone.LimitLower})
        add(m->Data());
    }
  }
  return blocks;
}

// A fan of rays over the pupil for every field, with their records.
std::vector<double> TraceFans(const TOpticalSystem& system) {
  std::vector<double> out;
  TTraceContext context(system);
  const double radius = system.Info.EntrancePupilDiameter / 2.0;
  for (int f = 0; f < system.Info.AlfaM.Nx(); ++f) {
    for (int i = -5; i <= 5; ++i) {
      TCurrentRay ray = MakeStartRay(system, system.Info.AlfaM[f], 0.0, radius * i / 5.0,
                                     radius * i / 7.0);
      Mem<TIntersectionPoint> points;
      out.push_back(TraceRay(system, context, ray, 1, &points, 0));
      out.push_back(ray.Code);
      out.insert(out.end(), {ray.Pos[0], ray.Pos[1], ray.Pos[2], ray.Dir[0], ray.Dir[1],
                             ray.Dir[2], ray.Step});
      for (int p = 0; p < points.Nx(); ++p)
        out.insert(out.end(), {points[p].x, points[p].y, points[p].z});
    }
  }
  return out;
}

bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

TEST_F(ExampleSystems, ACopyTracesAsTheOriginalSharesNothingAndOutlivesIt) {
  for (const char* name : kExampleSystems) {
    SCOPED_TRACE(name);
    for (const int tubes : {0, 1}) {
      auto original = std::make_unique<TOpticalSystem>();
      Open(*original, name);
      original->Info.EnablePipe = tubes;
      PrepareSystem(*original, 0.0, 1, 0);
      const std::vector<double> expected = TraceFans(*original);

      TOpticalSystem constructed(*original);
      TOpticalSystem assigned;
      NewDefaultSystem(assigned);
      assigned = *original;
      for (const TOpticalSystem* copy : {&constructed, &assigned}) {
        EXPECT_EQ(copy->Name, original->Name);
        EXPECT_EQ(copy->Revision(), original->Revision());
        EXPECT_EQ(copy->Info.FocalLength, original->Info.FocalLength);
        ASSERT_EQ(copy->Count(), original->Count());
        EXPECT_TRUE(SameBits(TraceFans(*copy), expected));
        const std::set<const void*> mine = OwnedBlocks(*copy), theirs = OwnedBlocks(*original);
        for (const void* block : mine) EXPECT_EQ(theirs.count(block), 0u);
        // A tube joins two surfaces of its own system.
        for (int i = 0; i < copy->Count(); ++i) {
          const TPipeSurface* tube = copy->Surface(i)->Pipe;
          if (tube == nullptr) continue;
          EXPECT_EQ(tube->First, copy->Surface(i - 1));
          EXPECT_EQ(tube->Second, copy->Surface(i));
        }
      }
      original.reset();
      EXPECT_TRUE(SameBits(TraceFans(constructed), expected));
      EXPECT_TRUE(SameBits(TraceFans(assigned), expected));
    }
  }
}

TEST(SystemRevision, AChangeToOneSystemLeavesAnotherAlone) {
  auto a = MakeSystem({{0, 0, "", 20}, {10, 50, "1.5", 10}, {15, -50, "", 10}, {60, 0, "", 20}});
  auto b = MakeSystem({{0, 0, "", 20}, {10, 50, "1.5", 10}, {15, -50, "", 10}, {60, 0, "", 20}});
  EXPECT_NE(a->Revision(), b->Revision());
  EXPECT_EQ(a->OpticalSystemModified(), 0);
  b->Info.FocalLength = 123.0;  // a recomputation would overwrite it
  const auto revisionB = b->Revision();

  struct Change {
    const char* what;
    void (*apply)(TOpticalSystem&);
  };
  for (const Change& c : {
           Change{"shift", [](TOpticalSystem& s) { SetSurfacePosition(s, 2, 0, 16, 0, 0, 1); }},
           Change{"turn",
                  [](TOpticalSystem& s) { RotateSurfaceAboutPoint(s, 1, {}, {0, 0, 0.1}); }},
           Change{"add", [](TOpticalSystem& s) { s.AddSurface(new TSurface(70, 0, 0)); }},
           Change{"delete", [](TOpticalSystem& s) { s.DeleteSurface(s.Count() - 1); }},
           Change{"prepare", [](TOpticalSystem& s) { PrepareSystem(s, 0.0, 1, 0); }},
       }) {
    SCOPED_TRACE(c.what);
    const auto before = a->Revision();
    UpdateCharacteristics(*a, 0.0, 0.0);
    c.apply(*a);
    EXPECT_NE(a->Revision(), before);
    EXPECT_EQ(b->Revision(), revisionB);
    EXPECT_EQ(b->OpticalSystemModified(), 0);
    EXPECT_EQ(UpdateCharacteristics(*b, 0.0, 0.0), 1);
    EXPECT_EQ(b->Info.FocalLength, 123.0);
  }
  // The first change after an update makes that system's values stale.
  UpdateCharacteristics(*a, 0.0, 0.0);
  EXPECT_EQ(a->OpticalSystemModified(), 0);
  a->BumpRevision();
  EXPECT_EQ(a->OpticalSystemModified(), 1);
}

}  // namespace
