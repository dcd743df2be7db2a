// The batch trace gives every ray the bits the one-ray trace gives it: on the
// example systems, on every surface type, for every status code, with and
// without the vector kernels, and for any number of threads.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "foundation/thread_pool.h"
#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/system/batch_trace.h"
#include "optics/system/pupils.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/system_file.h"
#include "tests/support/report_log.h"
#include "system_builder.h"

namespace {

bool Same(double a, double b) { return std::bit_cast<unsigned long long>(a) == std::bit_cast<unsigned long long>(b); }

// Every field of the ray, bit for bit.
void ExpectSameRay(const TCurrentRay& a, const TCurrentRay& b, const std::string& where) {
  EXPECT_EQ(a.Status, b.Status) << where;
  EXPECT_EQ(a.Lost, b.Lost) << where;
  EXPECT_EQ(a.Code, b.Code) << where;
  EXPECT_EQ(a.LostSurface, b.LostSurface) << where;
  for (int c = 0; c < 3; ++c) {
    EXPECT_TRUE(Same(a.Pos[c], b.Pos[c])) << where << " pos " << c << ": " << a.Pos[c] << " " << b.Pos[c];
    EXPECT_TRUE(Same(a.Dir[c], b.Dir[c])) << where << " dir " << c << ": " << a.Dir[c] << " " << b.Dir[c];
  }
  EXPECT_TRUE(Same(a.Step, b.Step)) << where << " step " << a.Step << " " << b.Step;
}

void ExpectSamePoints(const Mem<TIntersectionPoint>& a, const Mem<TIntersectionPoint>& b,
                      const std::string& where) {
  ASSERT_EQ(a.Count(), b.Count()) << where;
  for (int i = 0; i < a.Count(); ++i) {
    const TIntersectionPoint &p = a[i], &q = b[i];
    EXPECT_TRUE(Same(p.x, q.x) && Same(p.y, q.y) && Same(p.z, q.z) && Same(p.l, q.l) &&
                Same(p.m, q.m) && Same(p.n, q.n))
        << where << " point " << i;
  }
}

struct TraceSetting {
  int mode;
  bool record;
  int drawAll;
  int enablePipe;
};

// The status codes the scalar trace left the rays with, so that a test can
// check that its fixture reaches the codes it is meant to.
using CodeCounts = std::map<int, int>;

// Traces rays one by one with TraceRay and as one batch, scalar and vector,
// and compares everything. With |mode| 3 the chief ray of field (fy, 0) is
// the reference.
CodeCounts ExpectBatchEqualsTraceRay(TOpticalSystem& system, const std::vector<TCurrentRay>& rays,
                                     const TraceSetting& s, const std::string& name,
                                     double fy = 0.0, TThreadPool* pool = nullptr) {
  CodeCounts codes;
  const int savedDraw = system.Info.DrawAllRays, savedPipe = system.Info.EnablePipe;
  system.Info.DrawAllRays = s.drawAll;
  system.Info.EnablePipe = s.enablePipe;
  const bool compared = std::abs(s.mode) == 3;
  if (compared) {
    TCurrentRay chief = MakeStartRay(system, fy, 0.0, 0.0, 0.0);
    TraceRay(system, chief, s.mode > 0 ? 2 : -2, nullptr, 0);
  }
  const TEikonalInfo reference = system.Eikonal;

  std::vector<TCurrentRay> expected = rays;
  std::vector<int> passed(rays.size());
  std::vector<double> opd(rays.size()), transmission(rays.size());
  std::vector<Mem<TIntersectionPoint>> points(rays.size());
  std::vector<TEikonalInfo> references(rays.size());
  for (std::size_t k = 0; k < rays.size(); ++k) {
    if (std::abs(s.mode) == 2) system.Eikonal = TEikonalInfo{};
    passed[k] = TraceRay(system, expected[k], s.mode, s.record ? &points[k] : nullptr, 0);
    opd[k] = system.Eikonal.Opd;
    transmission[k] = system.Eikonal.Transmission;
    references[k] = system.Eikonal;
    ++codes[expected[k].Code];
  }
  system.Eikonal = reference;

  for (const bool vectorise : {false, true}) {
    std::vector<TCurrentRay> batch = rays;
    TBatchResults results;
    TBatchOptions options;
    options.Record = s.record;
    options.Vectorise = vectorise;
    options.Pool = pool;
    TraceRays(system, batch, s.mode, 0, compared ? &reference : nullptr, results, options);
    for (std::size_t k = 0; k < rays.size(); ++k) {
      const std::string where = name + (vectorise ? " vector" : " scalar") + " mode " +
                                std::to_string(s.mode) + " draw " + std::to_string(s.drawAll) +
                                " pipe " + std::to_string(s.enablePipe) + " ray " +
                                std::to_string(k);
      ExpectSameRay(batch[k], expected[k], where);
      EXPECT_EQ(results.Passed[k], passed[k]) << where;
      if (compared) {
        EXPECT_TRUE(Same(results.Opd[k], opd[k])) << where << " opd " << results.Opd[k] << " " << opd[k];
        EXPECT_TRUE(Same(results.Transmission[k], transmission[k])) << where;
      }
      if (s.record) ExpectSamePoints(results.Points[k], points[k], where);
      if (std::abs(s.mode) == 2) {
        const TEikonalInfo &a = results.References[k], &b = references[k];
        EXPECT_TRUE(Same(a.RefStart, b.RefStart) && Same(a.Transmission, b.Transmission) &&
                    Same(a.Opd, b.Opd) && a.Mode == b.Mode && a.Flag == b.Flag)
            << where;
        for (int c = 0; c < 3; ++c)
          EXPECT_TRUE(Same(a.RefEndPoint[c], b.RefEndPoint[c]) &&
                      Same(a.RefEndDir[c], b.RefEndDir[c]))
              << where;
        EXPECT_EQ(a.RefSteps.Count(), b.RefSteps.Count()) << where;
        if (a.RefSteps.Count() != b.RefSteps.Count()) return codes;
        for (int i = 0; i < a.RefSteps.Count(); ++i)
          EXPECT_TRUE(Same(a.RefSteps[i], b.RefSteps[i])) << where << " step " << i;
      }
      if (::testing::Test::HasFailure()) return codes;  // one ray's report is enough
    }
  }
  system.Info.DrawAllRays = savedDraw;
  system.Info.EnablePipe = savedPipe;
  return codes;
}

// {-1, false, 1, 0}: a negative mode hands no ray back into the last
// surface's frame, so without points or a path the rays take the batch's
// plain end, as they do with {1, false, 0, 0} after an untilted last surface.
const TraceSetting kSettings[] = {
    {1, false, 0, 0}, {-1, true, 0, 0}, {3, false, 0, 0}, {-3, false, 0, 0},
    {1, true, 1, 0},  {3, true, 1, 0},  {1, true, 0, 1},  {3, false, 1, 1},
    {2, false, 0, 0}, {-2, true, 0, 1}, {-1, false, 1, 0},
};

// A square grid over 1.3 times the entrance pupil of every field, so that
// the rim of the beam is vignetted; every third ray has its own trace-all flag.
std::vector<TCurrentRay> OversizedBeams(TOpticalSystem& system, double field, int side) {
  ComputePupils(system, field, 0.0);
  const double d = 1.3 * system.Info.EntrancePupilDiameter;
  std::vector<TCurrentRay> rays;
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side; ++j) {
      TCurrentRay ray = MakeStartRay(system, field, 0.0, d * ((i + 0.5) / side - 0.5),
                                     d * ((j + 0.5) / side - 0.5));
      if ((i * side + j) % 3 == 0) ray.Status = 1;
      rays.push_back(ray);
    }
  return rays;
}

class BatchTrace : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProgramGlassCatalog(&catalog_);
  }
  void TearDown() override {
    SetProgramGlassCatalog(nullptr);
  }
  ReportLog reports_;  // reports kept quiet, questions answered Yes
  TGlassCatalog catalog_{GlassCatalogDirectory().c_str(), "misc"};
};

TEST_F(BatchTrace, EqualsTraceRayOnEveryExampleSystem) {
  int examples = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(RUV_SOURCE_DIR) + "/data/os")) {
    if (entry.path().extension() != ".os") continue;
    ++examples;
    const std::string path = entry.path().string(), name = entry.path().stem().string();
    TOpticalSystem system;
    ASSERT_EQ(ReadSystemFile(system, path.c_str(), 1), 1) << name;
    for (int f = 0; f < system.Info.AlfaM.Count(); ++f) {
      const double field = system.Info.AlfaM[f];
      const std::vector<TCurrentRay> rays = OversizedBeams(system, field, 9);
      for (const TraceSetting& s : kSettings) {
        ExpectBatchEqualsTraceRay(system, rays, s, name, field);
        if (HasFailure()) return;
      }
    }
  }
  EXPECT_GE(examples, 9);
}

// A window, a glass ball and a block with a slanted exit, met by a fan of
// rays of every height and slope: rays miss the ball, pass beside its rim,
// are caught by the obscuration on its back, hit its far side, or are totally
// reflected at the slanted face.
std::unique_ptr<TOpticalSystem> BallLens() {
  auto system = MakeSystem({{0.0, 0.0, "", 20.0},
                            {5.0, 0.0, "1.5", 6.0},
                            {8.0, 0.0, "", 6.0},
                            {10.0, 5.0, "1.9", 4.8},
                            {20.0, -5.0, "", 5.0},
                            {24.0, 0.0, "1.9", 20.0},
                            {30.0, 0.0, "", 20.0},
                            {40.0, 0.0, "", 50.0}});
  TGeneralParameters g = system->Surface(4)->GetGeneralParameters();
  g.BoundTypeInt = BoundRound;
  g.DintY = 1.0;
  system->Surface(4)->SetGeneralParameters(&g);
  system->Surface(6)->SetAngles(0.0, 0.0, 0.6);
  PrepareSystem(*system, 0.0, 1, 0);
  return system;
}

std::vector<TCurrentRay> WideFan(double height, double slopeDegrees, int n) {
  std::vector<TCurrentRay> rays;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      TCurrentRay ray;
      const double y = height * (2.0 * i / (n - 1) - 1.0), z = 0.37 * y * j / n;
      const double a = slopeDegrees * (2.0 * j / (n - 1) - 1.0) * 3.14159265358979 / 180.0;
      InitRayAt(ray, 0.0, y, z);
      ray.Dir[0] = std::cos(a);
      ray.Dir[1] = std::sin(a) * 0.8;
      ray.Dir[2] = std::sin(a) * 0.6;
      rays.push_back(ray);
    }
  return rays;
}

TEST_F(BatchTrace, EqualsTraceRayForEveryStatusCode) {
  auto ball = BallLens();
  CodeCounts all;
  const std::vector<TCurrentRay> rays = WideFan(7.0, 50.0, 41);
  for (const TraceSetting& s : kSettings) {
    for (const auto& [code, n] : ExpectBatchEqualsTraceRay(*ball, rays, s, "ball")) all[code] += n;
    if (HasFailure()) return;
  }
  for (const int code : {RayPassed, RayStopped, RayOutsideBound, RayInsideObscuration,
                         RayTotalReflection, RayNoIntersection})
    EXPECT_GT(all[code], 0) << "the fixture reaches code " << code;

  // A steep standard asphere whose rim lies at a height of 5: the solver
  // gives up on the rays beyond it, which stop there with code 0.
  auto asphere = MakeSystem({{0.0, 0.0, "", 20.0}, {10.0, 0.0, "1.5", 20.0}, {30.0, 0.0, "", 50.0}});
  const double coefficients[] = {0.2, 0.0, 1e-4};
  ASSERT_EQ(asphere->Surface(1)->SetAspheric(ShapeAsphereStandard, coefficients, 3), 1);
  PrepareSystem(*asphere, 0.0, 1, 0);
  for (const TraceSetting& s : kSettings) {
    const CodeCounts codes = ExpectBatchEqualsTraceRay(*asphere, rays, s, "steep asphere");
    if (!s.enablePipe) {
      EXPECT_GT(codes.count(RayStopped) ? codes.at(RayStopped) : 0, 0);
    }
    if (HasFailure()) return;
  }
}

TEST_F(BatchTrace, EqualsTraceRayOnEverySurfaceTypeAndBound) {
  struct Shape {
    const char* name;
    int type;
    std::vector<double> coefficients;
  };
  const Shape shapes[] = {
      {"plane", ShapePlane, {0.0}},
      {"sphere", ShapeSphere, {25.0}},
      {"concave sphere", ShapeSphere, {-30.0}},
      {"conic", ShapeConic, {25.0, 0.6}},
      {"asphere type 1", ShapeAsphereType1, {-0.04, 0.001}},
      {"asphere type 2", ShapeAsphereType2, {0.02, 1e-5}},
      {"standard asphere", ShapeAsphereStandard, {1.0 / 25.0, -0.5, 1e-6, -2e-9}},
      {"cylinder", ShapeCylinder, {20.0}},
      {"torus", ShapeTorus, {25.0, 40.0}},
      {"ring torus", ShapeRingTorus, {25.0, 0.0, 3.0}},
  };
  for (const Shape& shape : shapes)
    for (const int bound : {BoundRound, BoundSquare, BoundEllipse, BoundRectangle, 7})
      for (const bool tilted : {false, true}) {
        auto system = MakeSystem({{0.0, 0.0, "", 30.0},
                                  {10.0, 0.0, "", 30.0},
                                  {20.0, 0.0, "1.6", 8.0},
                                  {26.0, -40.0, "", 9.0},
                                  {60.0, 0.0, "", 40.0}});
        TSurface& s = *system->Surface(2);
        ASSERT_EQ(s.SetAspheric(shape.type, shape.coefficients.data(),
                                static_cast<int>(shape.coefficients.size())),
                  1);
        TGeneralParameters g = s.GetGeneralParameters();
        g.BoundTypeExt = bound;
        g.DextX = 6.0;
        g.BoundTypeInt = bound;
        g.DintY = 0.8;
        g.DintX = 1.2;
        s.SetGeneralParameters(&g);
        if (tilted) s.SetAngles(0.05, -0.03, 0.02);
        PrepareSystem(*system, 0.0, 1, 0);
        const std::vector<TCurrentRay> rays = WideFan(9.0, 12.0, 15);
        for (const TraceSetting& setting : kSettings)
          ExpectBatchEqualsTraceRay(*system, rays, setting,
                                    std::string(shape.name) + " bound " + std::to_string(bound) +
                                        (tilted ? " tilted" : ""));
        if (HasFailure()) return;
      }
}

// The round aperture on the axis without a hole is tested in a shorter form
// than the other bounds; apertures off the axis, holes of half-size 0 of
// every shape and holes that stop rays must still give the one-ray bits, on
// planes, spheres and standard aspheres.
TEST_F(BatchTrace, EqualsTraceRayForApertureAndHolePlacements) {
  struct Placement {
    const char* name;
    int external;
    double externalY, externalZ;  // centre of the external bound
    int hole;
    double holeSize;
    double holeY;
  };
  const Placement placements[] = {
      {"round on the axis", BoundRound, 0.0, 0.0, BoundRound, 0.0, 0.0},
      {"round off the axis in y", BoundRound, 1.5, 0.0, BoundRound, 0.0, 0.0},
      {"round off the axis in z", BoundRound, 0.0, -1.2, BoundRound, 0.0, 0.0},
      {"round, no hole", BoundRound, 0.0, 0.0, 7, 0.0, 0.0},
      {"round, square hole of size 0", BoundRound, 0.0, 0.0, BoundSquare, 0.0, 0.0},
      {"round, elliptic hole of size 0", BoundRound, 0.0, 0.0, BoundEllipse, 0.0, 0.0},
      {"round, rectangular hole of size 0", BoundRound, 0.0, 0.0, BoundRectangle, 0.0, 0.0},
      {"round, round hole", BoundRound, 0.0, 0.0, BoundRound, 1.1, 0.0},
      {"round, hole off the axis", BoundRound, 0.0, 0.0, BoundRound, 1.1, 2.0},
      {"square on the axis", BoundSquare, 0.0, 0.0, BoundRound, 0.0, 0.0},
  };
  struct Shape {
    const char* name;
    int type;
    std::vector<double> coefficients;
  };
  const Shape shapes[] = {
      {"plane", ShapePlane, {0.0}},
      {"sphere", ShapeSphere, {25.0}},
      {"standard asphere", ShapeAsphereStandard, {1.0 / 25.0, -0.5, 1e-6}},
  };
  for (const Shape& shape : shapes)
    for (const Placement& placement : placements) {
      auto system = MakeSystem({{0.0, 0.0, "", 30.0},
                                {10.0, 0.0, "", 30.0},
                                {20.0, 0.0, "1.6", 7.0},
                                {26.0, -40.0, "", 30.0},
                                {60.0, 0.0, "", 40.0}});
      TSurface& s = *system->Surface(2);
      ASSERT_EQ(s.SetAspheric(shape.type, shape.coefficients.data(),
                              static_cast<int>(shape.coefficients.size())),
                1);
      TGeneralParameters g = s.GetGeneralParameters();
      g.BoundTypeExt = placement.external;
      g.BoundPosYExt = placement.externalY;
      g.BoundPosXExt = placement.externalZ;
      g.BoundTypeInt = placement.hole;
      g.DintY = g.DintX = placement.holeSize;
      g.BoundPosYInt = placement.holeY;
      s.SetGeneralParameters(&g);
      PrepareSystem(*system, 0.0, 1, 0);
      std::vector<TCurrentRay> rays = WideFan(9.0, 12.0, 15);
      // Rays along the axis just beyond the rim, inside the tolerance a
      // round bound allows: they must pass.
      for (const double h : {7.0 * (1.0 + 3e-7), -7.0 * (1.0 + 3e-7)}) {
        TCurrentRay ray;
        InitRayAt(ray, 0.0, h, 0.0);
        ray.Dir[0] = 1.0;
        ray.Dir[2] = 0.0;
        rays.push_back(ray);
        InitRayAt(ray, 0.0, 0.0, h);
        ray.Dir[0] = 1.0;
        ray.Dir[2] = 0.0;
        rays.push_back(ray);
      }
      for (const TraceSetting& setting : kSettings)
        ExpectBatchEqualsTraceRay(*system, rays, setting,
                                  std::string(shape.name) + ", " + placement.name);
      if (HasFailure()) return;
    }
}

// Start directions a little off unit length are made unit at the first
// surface by a full square root and division rather than the Newton step
// that serves refracted directions.
TEST_F(BatchTrace, EqualsTraceRayForDirectionsNotOfUnitLength) {
  auto system = MakeSystem({{0.0, 0.0, "", 30.0},
                            {10.0, 0.0, "", 30.0},
                            {20.0, 25.0, "1.6", 9.0},
                            {26.0, -40.0, "", 9.0},
                            {60.0, 0.0, "", 40.0}});
  const double scales[] = {1.0 + 1e-9, 1.0 + 3e-8, 0.999, 1.5};
  std::vector<TCurrentRay> rays = WideFan(6.0, 10.0, 12);
  for (std::size_t k = 0; k < rays.size(); ++k)
    for (double& c : rays[k].Dir) c *= scales[k % 4];
  for (const TraceSetting& setting : kSettings)
    ExpectBatchEqualsTraceRay(*system, rays, setting, "directions not of unit length");
}

TEST_F(BatchTrace, AnyNumberOfThreadsGivesTheSameBits) {
  TOpticalSystem system;
  const std::string path = std::string(RUV_SOURCE_DIR) + "/data/os/double_gauss.os";
  ASSERT_EQ(ReadSystemFile(system, path.c_str(), 1), 1);
  const double field = system.Info.AlfaM[system.Info.AlfaM.Nx() - 1];
  const std::vector<TCurrentRay> rays = OversizedBeams(system, field, 40);
  for (const int threads : {1, 2, 7, 15}) {
    TThreadPool pool(threads);
    ExpectBatchEqualsTraceRay(system, rays, {3, true, 0, 0}, "threads " + std::to_string(threads),
                              field, &pool);
  }
}

}  // namespace
