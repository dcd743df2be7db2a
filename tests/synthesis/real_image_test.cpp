// The real image's pieces: the grid look-up, the interpolated node PSF, the
// distortion grid against rays traced forward, and a whole run.
#include "synthesis/real_image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "optics/system/ray_trace.h"
#include "platform/system/report_sink.h"
#include "optics/system/start_rays.h"
#include "stage_fixtures.h"
#include "synthesis/diffraction_point.h"
#include "synthesis/distortion_grid.h"
#include "synthesis/node_psfs.h"
#include "synthesis/synthesis_progress.h"
#include "tests/support/scratch_directory.h"

namespace {

TEST(LookupGrid, LinearFieldsComeBackEverywhereEvenPastTheEdge) {
  // g(c, r) = 2 + 0.5 c - 0.25 r: bilinear interpolation and the edge
  // extrapolation both give it back exactly.
  Mem<float> grid;
  grid.Allocate(11, 11);
  for (int r = 0; r < 11; ++r)
    for (int c = 0; c < 11; ++c) grid.data[r * 11 + c] = 2.0f + 0.5f * c - 0.25f * r;
  const double step = 0.1;
  struct Case {
    double u, v;
  } cases[] = {{0, 0}, {0.23, -0.17}, {0.5, 0.5}, {-0.5, -0.5}, {0.57, 0.0}, {0.0, -0.64},
               {-0.55, 0.52}, {1.2, -1.3}};
  for (const Case& c : cases) {
    const double column = 5 + c.u / step, row = 5 - c.v / step;
    EXPECT_NEAR(LookupGrid(grid, c.u, c.v, step), 2.0 + 0.5 * column - 0.25 * row, 1e-4)
        << c.u << ", " << c.v;
  }
}

// A node raster with a single bright cell at offset (dx, dy) from its origin.
TFileData Node(const ScratchDirectory& dir, const char* name, double radius, int dx, float value) {
  TFileData d;
  d.name = dir / name;
  d.fieldY = radius;
  Mem<float> m;
  m.Allocate(5, 5);
  m.data[2 * 5 + 2 + dx] = value;
  d.originX = d.originY = 2;
  d.peakX = 2 + dx;
  d.peakY = 2;
  d.Write(m);
  return d;
}

TEST(InterpolateNodePSF, BlendsBracketingNodesAndServesBeyondThem) {
  ScratchDirectory dir;
  Mem<TFileData> nodes;
  nodes.Allocate(2, 1);
  nodes.data[0] = Node(dir, "a.imc", 1.0, 0, 2.0f);
  nodes.data[1] = Node(dir, "b.imc", 3.0, 0, 4.0f);
  TNodePsfCache cache;
  Mem<float> psf;
  TFileData header;
  struct Case {
    double rho;
    float centre;  // the blended peak
  } cases[] = {{2.0, 3.0f}, {1.0, 2.0f}, {2.5, 3.5f}, {0.2, 2.0f}, {3.0, 4.0f}, {7.0, 4.0f}};
  for (const Case& c : cases) {
    ASSERT_EQ(InterpolateNodePSF(nodes, 0, 0.0, c.rho, cache, psf, header), 1) << c.rho;
    EXPECT_NEAR(psf.data[header.originY * header.width + header.originX], c.centre, 1e-6) << c.rho;
  }

  // Two nodes at one radius: nothing to interpolate, no division by zero.
  Mem<TFileData> same;
  same.Allocate(2, 1);
  same.data[0] = Node(dir, "c.imc", 2.0, 0, 1.0f);
  same.data[1] = Node(dir, "d.imc", 2.0, 0, 5.0f);
  TNodePsfCache fresh;
  ASSERT_EQ(InterpolateNodePSF(same, 0, 2.0, 0.0, fresh, psf, header), 1);
  for (int i = 0; i < psf.nx * psf.ny; ++i) ASSERT_TRUE(std::isfinite(psf.data[i]));
  EXPECT_EQ(psf.data[header.originY * header.width + header.originX], 1.0f);
}

TEST(InterpolateNodePSF, PeaksAreAlignedBeforeBlending) {
  ScratchDirectory dir;
  Mem<TFileData> nodes;
  nodes.Allocate(2, 1);
  nodes.data[0] = Node(dir, "a.imc", 0.0, -2, 1.0f);
  nodes.data[1] = Node(dir, "b.imc", 1.0, 2, 1.0f);
  TNodePsfCache cache;
  Mem<float> psf;
  TFileData header;
  ASSERT_EQ(InterpolateNodePSF(nodes, 0, 0.5, 0.0, cache, psf, header), 1);
  // Both peaks move to the interpolated offset 0 and add up there.
  EXPECT_NEAR(psf.data[header.originY * header.width + header.originX], 1.0f, 1e-6);
}

// A singlet of focal length near 50 with its stop at the lens: barrel or
// pincushion, its chief rays bend away from the paraxial image.
std::unique_ptr<TOpticalSystem> Singlet() {
  auto system = MakeSystem({{-20, 0, "", 30}, {0, 50, "1.5", 12}, {8, -50, "", 12}, {55, 0, "", 40}});
  system->Info.AlfaM.Allocate(3, 1);
  system->Info.AlfaM.data[0] = 0.0;
  system->Info.AlfaM.data[1] = 8.0;
  system->Info.AlfaM.data[2] = 16.0;
  PrepareSystem(*system, 0.0, 1, 0);
  return system;
}

TEST(DistortionGrid, ImagePointsTraceForwardToWhereTheGridPutsThem) {
  auto system = Singlet();
  TTestImage run;
  TDistortionGrid grid;
  ASSERT_EQ(TraceDistortionGrid(*system, run, grid), 1);
  EXPECT_NEAR(run.objectHalfField, 16.0 * 0.01745329251994, 1e-12);
  EXPECT_GT(run.imageHalfField, 0.0);
  EXPECT_DOUBLE_EQ(run.nodeStep, run.imageHalfField / 5.0);
  TTraceContext context(*system);
  const double s = run.nodeStep;
  // Nodes and points between them; rows grow against v, and the grid's
  // first coordinate runs against v.
  const double points[][2] = {{0, 0}, {2 * s, 0}, {0, 3 * s}, {-4 * s, 4 * s}, {0.5 * s, -1.5 * s}};
  for (const auto& p : points) {
    double x = 0.0, y = 0.0;
    grid.ImageToObject(0, p[0], p[1], x, y);
    const double degrees = 57.295779513093144;
    TCurrentRay ray = MakeStartRay(*system, y * degrees, x * degrees, 0.0, 0.0);
    ASSERT_EQ(TraceRay(*system, context, ray, 1, nullptr, 0), 1);
    // The backward rays pass the exit pupil's centre, the forward rays the
    // entrance pupil's: the pupils' own aberration parts them by well under
    // 1 % of the height; between nodes the bilinear blend adds its own.
    const double tolerance = 0.01 * std::hypot(p[0], p[1]) + 0.02 * s;
    EXPECT_NEAR(ray.Pos[1], -p[1], tolerance) << p[0] << ", " << p[1];
    EXPECT_NEAR(ray.Pos[2], p[0], tolerance) << p[0] << ", " << p[1];
  }
}

TEST(RealImage, PixelsOutsideTheNodeSpanStillReceiveLight) {
  // Nodes off the axis only: the centre of the field lies below the
  // innermost node radius and takes that node's PSF.
  auto mirror = PerfectMirror();
  mirror->Info.AlfaM.Allocate(2, 1);
  mirror->Info.AlfaM.data[0] = 0.02;
  mirror->Info.AlfaM.data[1] = 0.05;
  PrepareSystem(*mirror, 0.0, 1, 0);
  TTestImage run;
  run.SetMatrixSize(64);
  run.savedDiscrete = 0.5e-3;
  run.pixelSize = 0.5e-3;
  run.fieldSize = 64 * run.pixelSize;
  TDiffractionPoint point(run);
  TTestObject total(run, "Total");
  TQuietProgress progress;
  const TRealImageResult result = CalculateRealImage(*mirror, run, point, total, progress);
  ASSERT_EQ(result.ok, 1);
  EXPECT_EQ(progress.levels, 0);
  ASSERT_EQ(total.files.nx, 1);
  TFileData layer = total.files.data[0];
  Mem<float> image;
  ASSERT_EQ(layer.Read(image), 1);
  double sum = 0.0;
  for (int i = 0; i < image.nx * image.ny; ++i) sum += static_cast<double>(image.data[i]);
  EXPECT_GT(sum, 0.0);
  EXPECT_GT(image.data[point.centreY * image.nx + point.centreX], 0.0f);
}

}  // namespace

namespace {

// A small real-image run on the perfect mirror with two nodes.
class RealRun : public ::testing::Test {
 protected:
  void SetUp() override {
    mirror_ = PerfectMirrorWithBeams(0.05);
    SmallRun(run_, 32);
  }
  std::unique_ptr<TOpticalSystem> mirror_;
  TTestImage run_;
};

TEST_F(RealRun, EscapeLeavesNothingComputedAndThePollingAsItWas) {
  TDiffractionPoint point(run_);
  TTestObject total(run_, "Total");
  TQuietProgress progress;
  progress.StartPolling();  // an outer computation's level stays
  progress.escapeAt = 1;
  const TRealImageResult result = CalculateRealImage(*mirror_, run_, point, total, progress);
  EXPECT_EQ(result.ok, 0);
  EXPECT_EQ(result.cancelled, 1);
  EXPECT_EQ(total.files.nx * total.files.ny, 0);
  EXPECT_EQ(progress.levels, 1);
}

TEST_F(RealRun, NoToTheSizeWarningIsACancel) {
  // A PSF sample wider than an object pixel: a field so small that the
  // object raster's cells are finer than the PSF's samples seen from the
  // object (0.5 µm at 100 mm is 5e-6 rad against 2e-6 * pi / 180 / 32).
  TDiffractionPoint point(run_);
  TTestObject total(run_, "Total");
  TQuietProgress progress;
  HeadlessReportSink().Clear();
  HeadlessReportSink().SetAnswerer([](const TReport&) { return false; });
  mirror_->Info.AlfaM.data[1] = 1e-4;
  const TRealImageResult result = CalculateRealImage(*mirror_, run_, point, total, progress);
  HeadlessReportSink().SetAnswerer({});
  const std::vector<std::string> asked = HeadlessReportSink().Texts(TReport::Kind::Question);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].find("Size of PSF is too large!"), std::string::npos);
  EXPECT_EQ(result.ok, 0);
  EXPECT_EQ(result.cancelled, 1);
  EXPECT_EQ(progress.levels, 0);
}

}  // namespace
