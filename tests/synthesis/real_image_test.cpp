// The real image's pieces: the grid look-up, the interpolated node PSF, the
// PSF resampling, the distortion grid against rays traced forward, whole
// runs against the isoplanar image and against chief rays.
#include "synthesis/real_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/random_numbers.h"
#include "optics/system/ray_trace.h"
#include "platform/system/report_sink.h"
#include "optics/system/start_rays.h"
#include "stage_fixtures.h"
#include "synthesis/diffraction_point.h"
#include "synthesis/distortion_grid.h"
#include "synthesis/node_psfs.h"
#include "synthesis/isoplanar_image.h"
#include "synthesis/psf_stage.h"
#include "synthesis/real_layer_cache.h"
#include "synthesis/synthesis_progress.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/tolerances.h"

namespace {

Mem<float> FirstLayer(const TTestObject& stage) {
  TFileData record = stage.files[0];
  Mem<float> raster;
  EXPECT_EQ(record.Read(raster), 1);
  return raster;
}

TEST(LookupGrid, BilinearInsideFallingToZeroPastTheEdge) {
  // g(c, r) = 2 + 0.5 c - 0.25 r. Inside the grid bilinear interpolation
  // gives it back; a corner outside the grid counts as 0, and cell indices
  // are truncated toward zero.
  Mem<float> grid;
  grid.Allocate(11, 11);
  const auto g = [](double c, double r) { return 2.0 + 0.5 * c - 0.25 * r; };
  for (int r = 0; r < 11; ++r)
    for (int c = 0; c < 11; ++c) grid[r * 11 + c] = static_cast<float>(g(c, r));
  const double step = 0.1;
  struct Case {
    double u, v;  // column 5 + u / step, row 5 - v / step
    double expected;
  } cases[] = {
      {0.0, 0.0, g(5, 5)},
      {0.23, -0.17, g(7.3, 6.7)},
      {-0.55, 0.52, g(-0.5, -0.2)},   // column -0.5, row -0.2: cells 0 and 1, weights below 0
      {0.5, 0.0, g(10, 5)},           // the outermost node itself
      {0.54, 0.0, 0.6 * g(10, 5)},    // column 10.4: 40 % of the way to a dark corner
      {0.54, -0.52, 0.6 * 0.8 * g(10, 10)},  // column 10.4, row 10.2: three corners dark
      {0.65, 0.0, 0.0},               // column 11.5: every corner outside
      {1.2, -1.3, 0.0},
      {0.0, -0.57, 0.3 * g(5, 10)},   // row 10.7
  };
  for (const Case& c : cases)
    EXPECT_NEAR(LookupGrid(grid, c.u, c.v, step), c.expected, 1e-4) << c.u << ", " << c.v;
}

// A node raster with a single bright cell at offset (dx, dy) from its origin.
TFileData Node(const ScratchDirectory& dir, const char* name, double fieldY, int dx, float value,
               double fieldX = 0.0) {
  TFileData d;
  d.name = dir / name;
  d.fieldY = fieldY;
  d.fieldX = fieldX;
  Mem<float> m;
  m.Allocate(5, 5);
  m[2 * 5 + 2 + dx] = value;
  d.originX = d.originY = 2;
  d.peakX = 2 + dx;
  d.peakY = 2;
  d.Write(m);
  return d;
}

TEST(InterpolateNodePSF, BlendsBracketingNodesAndLeavesTheRestDark) {
  ScratchDirectory dir;
  Mem<TFileData> nodes;
  nodes.Allocate(3, 1);
  nodes[0] = Node(dir, "a.imc", 1.0, 0, 2.0f);
  nodes[1] = Node(dir, "b.imc", -3.0, 0, 4.0f);  // the weight takes |fieldY|
  nodes[2] = Node(dir, "c.imc", 5.0, 0, 8.0f);
  TNodePsfCache cache;
  Mem<float> psf;
  TFileData header;
  struct Case {
    double rho;
    int lit;       // 0: outside the span of the nodes, no light
    float centre;  // the blended peak
  } cases[] = {{2.0, 1, 3.0f}, {1.0, 1, 2.0f}, {2.5, 1, 3.5f}, {3.0, 1, 4.0f}, {4.5, 1, 7.0f},
               {0.2, 0, 0.0f}, {0.99, 0, 0.0f}, {5.0, 0, 0.0f}, {7.0, 0, 0.0f}};
  for (const Case& c : cases) {
    ASSERT_EQ(InterpolateNodePSF(nodes, 0, 0.0, c.rho, cache, psf, header), c.lit) << c.rho;
    if (c.lit) {
      EXPECT_NEAR(psf[header.originY * header.width + header.originX], c.centre,
                  kFloatRounding)
          << c.rho;
    }
  }

  // Nodes chosen by their distance from the axis, blended along the first
  // field axis: (1, 1) lies at radius 1.414 but at height 1, so at radius 2
  // the weight is (2 - 1) / (3 - 1), not (2 - 1.414) / (3 - 1.414).
  Mem<TFileData> off;
  off.Allocate(2, 1);
  off[0] = Node(dir, "d.imc", 1.0, 0, 2.0f, 1.0);
  off[1] = Node(dir, "e.imc", 3.0, 0, 4.0f);
  TNodePsfCache second;
  ASSERT_EQ(InterpolateNodePSF(off, 0, 2.0, 0.0, second, psf, header), 1);
  EXPECT_NEAR(psf[header.originY * header.width + header.originX], 3.0f, kFloatRounding);

  // Two nodes at one height: nothing to interpolate, no division by zero.
  Mem<TFileData> same;
  same.Allocate(2, 1);
  same[0] = Node(dir, "f.imc", 2.0, 0, 1.0f);
  same[1] = Node(dir, "g.imc", 2.0, 0, 5.0f);
  TNodePsfCache fresh;
  ASSERT_EQ(InterpolateNodePSF(same, 0, 2.0, 0.0, fresh, psf, header), 1);
  for (int i = 0; i < psf.Count(); ++i) ASSERT_TRUE(std::isfinite(psf[i]));
  EXPECT_EQ(psf[header.originY * header.width + header.originX], 1.0f);
}

TEST(InterpolateNodePSF, PeaksAreAlignedBeforeBlending) {
  ScratchDirectory dir;
  Mem<TFileData> nodes;
  nodes.Allocate(2, 1);
  nodes[0] = Node(dir, "a.imc", 0.0, -2, 1.0f);
  nodes[1] = Node(dir, "b.imc", 1.0, 2, 1.0f);
  TNodePsfCache cache;
  Mem<float> psf;
  TFileData header;
  ASSERT_EQ(InterpolateNodePSF(nodes, 0, 0.5, 0.0, cache, psf, header), 1);
  // Both peaks move to the interpolated offset 0 and add up there.
  EXPECT_NEAR(psf[header.originY * header.width + header.originX], 1.0f, kFloatRounding);
}

// A singlet of focal length near 50 with its stop at the lens: barrel or
// pincushion, its chief rays bend away from the paraxial image.
std::unique_ptr<TOpticalSystem> Singlet() {
  auto system = MakeSystem({{-20, 0, "", 30}, {0, 50, "1.5", 12}, {8, -50, "", 12}, {55, 0, "", 40}});
  system->Info.AlfaM.Allocate(3, 1);
  system->Info.AlfaM[0] = 0.0;
  system->Info.AlfaM[1] = 8.0;
  system->Info.AlfaM[2] = 16.0;
  PrepareSystem(*system, 0.0, 1, 0);
  return system;
}

TEST(DistortionGrid, ImagePointsTraceForwardToWhereTheGridPutsThem) {
  auto system = Singlet();
  TTestImage run;
  TDistortionGrid grid;
  ASSERT_EQ(TraceDistortionGrid(*system, run, grid), 1);
  EXPECT_NEAR(run.objectHalfField, 16.0 * 0.01745329251994, kSameArithmetic);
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

TEST(RealImage, PixelsOutsideTheNodeSpanGetNoLight) {
  // Nodes off the axis only: the system forms no image the nodes tell of at
  // the field's centre, so a point there is lost; a point between the node
  // radii is imaged.
  auto mirror = PerfectMirror();
  mirror->Info.AlfaM.Allocate(2, 1);
  mirror->Info.AlfaM[0] = 0.02;
  mirror->Info.AlfaM[1] = 0.05;
  PrepareSystem(*mirror, 0.0, 1, 0);
  const int n = 64;
  const auto image = [&](int column) {
    TTestImage run;
    SmallRun(run, n);
    std::vector<float> cells(n * n, 0.0f);
    cells[(n / 2) * n + column] = 1.0f;
    TGivenStage object(run, "obj", {cells});
    TTestObject total(run, "Total");
    TQuietProgress progress;
    TNodePsfSet nodes;
    TRealLayerCache layers;
    EXPECT_EQ(CalculateRealImage(*mirror, run, object, total, nodes, layers, progress).ok, 1);
    EXPECT_EQ(progress.levels, 0);
    double sum = 0.0;
    const Mem<float> layer = total.files.Nx() ? FirstLayer(total) : Mem<float>();
    for (int i = 0; i < layer.Count(); ++i) sum += static_cast<double>(layer[i]);
    return sum;
  };
  // The object field is 0.1 degree over 64 cells: column 32 + 22 lies at
  // 0.034 degree, between the nodes at 0.02 and 0.05.
  EXPECT_EQ(image(n / 2), 0.0);
  EXPECT_GT(image(n / 2 + 22), 0.0);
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
  TNodePsfSet nodes_;
  TRealLayerCache layers_;
};

TEST_F(RealRun, EscapeLeavesNothingComputedAndThePollingAsItWas) {
  TDiffractionPoint point(run_);
  TTestObject total(run_, "Total");
  TQuietProgress progress;
  progress.StartPolling();  // an outer computation's level stays
  progress.escapeAt = 1;
  const TRealImageResult result = CalculateRealImage(*mirror_, run_, point, total, nodes_, layers_, progress);
  EXPECT_EQ(result.ok, 0);
  EXPECT_EQ(result.cancelled, 1);
  EXPECT_EQ(total.files.Count(), 0);
  EXPECT_EQ(progress.levels, 1);
}

TEST_F(RealRun, NoToTheSizeWarningIsACancel) {
  // A PSF sample wider than an object pixel: a field so small that the
  // object raster's cells are finer than the PSF's samples seen from the
  // object (0.5 µm at 100 mm is 5e-6 rad against 2.4e-3 * pi / 180 / 32),
  // yet wide enough that the sample lies inside the distortion grid (half
  // an image field of 2.1 µm), which is dark beyond its edge.
  TDiffractionPoint point(run_);
  TTestObject total(run_, "Total");
  TQuietProgress progress;
  HeadlessReportSink().Clear();
  HeadlessReportSink().SetAnswerer([](const TReport&) { return false; });
  mirror_->Info.AlfaM[1] = 1.2e-3;
  const TRealImageResult result = CalculateRealImage(*mirror_, run_, point, total, nodes_, layers_, progress);
  HeadlessReportSink().SetAnswerer({});
  const std::vector<std::string> asked = HeadlessReportSink().Texts(TReport::Kind::Question);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].find("Size of PSF is too large!"), std::string::npos);
  EXPECT_EQ(result.ok, 0);
  EXPECT_EQ(result.cancelled, 1);
  EXPECT_EQ(progress.levels, 0);
}

}  // namespace

namespace {

// One bright sample at offset (dx, dy) from the origin of a 9 x 9 raster,
// resampled: the light must reach exactly the object pixels whose span
// overlaps the sample, pixel `origin` being centred on the PSF's origin.
TEST(ResamplePSFToObjectPixels, LightLandsOnThePixelsTheSampleCovers) {
  ScratchDirectory dir;
  struct Case {
    double q, pix;
    int dx, dy;
  } cases[] = {{0.3, 1.0, 0, 0},  {0.3, 1.0, -1, 0}, {0.3, 1.0, 0, -1}, {0.3, 1.0, -2, 3},
               {0.3, 1.0, 4, -4}, {0.7, 1.0, -1, -1}, {0.7, 1.0, 3, 2},  {1.0, 1.0, 0, 0},
               {1.0, 1.0, -1, 2}, {2.5, 1.0, 0, 0},  {2.5, 1.0, -1, 1}, {1.3, 1.0, 2, -3}};
  for (const Case& c : cases) {
    TFileData node;
    node.name = dir / "node.img";
    node.originX = node.originY = 4;
    Mem<float> cells;
    cells.Allocate(9, 9);
    cells[(4 + c.dy) * 9 + 4 + c.dx] = 1.0f;
    ASSERT_EQ(node.Write(cells), 1);
    TFileData out;
    out.name = dir / "node.imc";
    ASSERT_EQ(ResamplePSFToObjectPixels(node, out, c.q, c.pix), 1);
    Mem<float> d;
    ASSERT_EQ(out.Read(d), 1);
    // Pixel i spans [(i - origin - 1/2) pix, (i - origin + 1/2) pix).
    const auto covered = [&](int i, int origin, int offset) {
      if (c.q < c.pix) return i - origin == std::lround(offset * c.q / c.pix);
      const double lo = std::max((offset - 0.5) * c.q, (i - origin - 0.5) * c.pix);
      const double hi = std::min((offset + 0.5) * c.q, (i - origin + 0.5) * c.pix);
      return hi - lo > 1e-9;
    };
    for (int j = 0; j < d.Ny(); ++j)
      for (int i = 0; i < d.Nx(); ++i) {
        const bool lit = covered(i, out.originX, c.dx) && covered(j, out.originY, c.dy);
        EXPECT_EQ(d.At(i, j), lit ? 1.0f : 0.0f)
            << "q " << c.q << " offset " << c.dx << ", " << c.dy << " cell " << i << ", " << j;
      }
  }
}

TEST(RealImage, AgreesWithTheIsoplanarImageWhereThePsfBarelyChanges) {
  // A field of 0.01 degree on the perfect mirror: the PSF is the same
  // everywhere, so a diffraction point must give the same picture both ways.
  auto mirror = PerfectMirrorWithBeams(0.01);
  const int n = 32;
  TTestImage probe;
  TDistortionGrid grid;
  ASSERT_EQ(TraceDistortionGrid(*mirror, probe, grid), 1);
  // PSF samples a hair finer than the real image's pixel: the resampling
  // maps them one to one, and the isoplanar image takes them as they are.
  const double step = 0.999 * probe.imageFieldSize / n;
  const auto prepare = [&](TTestImage& run) {
    SmallRun(run, n);
    run.savedDiscrete = run.pixelSize = step;
    run.fieldSize = n * step;
    run.psfThreshold = 0.0f;
  };
  TTestImage real, iso;
  prepare(real);
  prepare(iso);
  TDiffractionPoint realPoint(real), isoPoint(iso);
  TTestObject realTotal(real, "Total"), isoTotal(iso, "Total");
  TQuietProgress progress;
  TNodePsfSet nodes;
  TRealLayerCache layers;
  ASSERT_EQ(CalculateRealImage(*mirror, real, realPoint, realTotal, nodes, layers, progress).ok, 1);
  TTestPSF psf(iso, *mirror);
  TRandomStream random;
  ASSERT_EQ(CalculateIsoplanarImage(iso, {&isoPoint, &psf, nullptr, 0.0}, TDetectorParameters(), random,
                                    isoTotal),
            1);
  const Mem<float> a = FirstLayer(realTotal), b = FirstLayer(isoTotal);
  ASSERT_EQ(a.Nx(), n);
  ASSERT_EQ(b.Nx(), n);
  float peakA = 0.0f, peakB = 0.0f;
  for (int i = 0; i < n * n; ++i) peakA = std::max(peakA, a[i]), peakB = std::max(peakB, b[i]);
  ASSERT_GT(peakA, 0.0f);
  EXPECT_EQ(a[(n / 2) * n + n / 2], peakA);
  EXPECT_EQ(b[(n / 2) * n + n / 2], peakB);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      ASSERT_NEAR(a[r * n + c] / peakA, b[r * n + c] / peakB, 1e-3)
          << "row " << r << " column " << c;
}

TEST(RealImage, PointsLandWhereTheirChiefRaysMeetTheImage) {
  // The singlet's distortion moves off-axis points by several pixels; each
  // bright object cell must come out, by the centroid of its light, at the
  // pixel its chief ray traced forward reaches.
  auto system = Singlet();
  const int n = 32;
  struct Case {
    int kx, ky;  // object cell offset from the centre, columns right, rows up
  } cases[] = {{0, 0}, {10, 0}, {0, 12}, {-9, -9}, {13, 6}};
  TTraceContext context(*system);
  for (const Case& c : cases) {
    TTestImage run;
    SmallRun(run, n);
    std::vector<float> cells(n * n, 0.0f);
    cells[(n / 2 - c.ky) * n + n / 2 + c.kx] = 1.0f;
    TGivenStage object(run, "obj", {cells});
    TTestObject total(run, "Total");
    TQuietProgress progress;
    TNodePsfSet nodes;
    TRealLayerCache layers;
    ASSERT_EQ(CalculateRealImage(*system, run, object, total, nodes, layers, progress).ok, 1);
    const Mem<float> image = FirstLayer(total);
    double sum = 0.0, sc = 0.0, sr = 0.0;
    for (int r = 0; r < n; ++r)
      for (int col = 0; col < n; ++col) {
        const double v = image[r * n + col];
        sum += v, sc += v * col, sr += v * r;
      }
    ASSERT_GT(sum, 0.0) << c.kx << ", " << c.ky;
    const double degrees = 57.295779513093144;
    TCurrentRay ray = MakeStartRay(*system, c.ky * run.objectPixelSize * degrees,
                                   c.kx * run.objectPixelSize * degrees, 0.0, 0.0);
    ASSERT_EQ(TraceRay(*system, context, ray, 1, nullptr, 0), 1);
    const double h = run.imageFieldSize / n;
    // Image u = second coordinate, v = minus the first; rows grow against v.
    EXPECT_NEAR(sc / sum, n / 2 + ray.Pos[2] / h, 0.5) << c.kx << ", " << c.ky;
    EXPECT_NEAR(sr / sum, n / 2 + ray.Pos[1] / h, 0.5) << c.kx << ", " << c.ky;
  }
}

// The rule written out one pixel and one cell at a time: the interpolated
// PSF turned to the object point's azimuth, every cell rounded half away
// from zero and added if it lands on the image.
Mem<float> DirectLayer(const TDistortionGrid& grid, const Mem<TFileData>& nodes,
                       TTestObject& object, double h, int& dropped) {
  const int W = object.width, H = object.height;
  Mem<float> image;
  image.Allocate(W, H);
  TNodePsfCache cache;
  Mem<float> psf;
  TFileData header;
  const auto round = [](float v) { return static_cast<int>(v < 0.0f ? v - 0.5f : v + 0.5f); };
  for (int r = 0; r < H; ++r)
    for (int c = 0; c < W; ++c) {
      const double u = (c - object.centreX) * h, v = (object.centreY - r) * h;
      double x = 0.0, y = 0.0;
      grid.ImageToObject(0, u, v, x, y);
      const double e = object.Value(0, x, y);
      if (e == 0.0 || !InterpolateNodePSF(nodes, 0, u, v, cache, psf, header)) continue;
      const double phi = x == 0.0 && y == 0.0 ? 0.0 : std::atan2(x, -y);
      // Single precision, the formula read from left to right.
      const float g = static_cast<float>(std::cos(phi)), s = static_cast<float>(std::sin(phi));
      for (int j = 0; j < header.height; ++j)
        for (int i = 0; i < header.width; ++i) {
          const float p = psf[j * header.width + i];
          const float di = static_cast<float>(i - header.originX);
          const float dj = static_cast<float>(j - header.originY);
          const int ix = round(c + di * g - dj * s), iy = round(r + dj * g + di * s);
          if (p == 0.0f) continue;
          if (ix < 0 || ix >= W || iy < 0 || iy >= H) {
            ++dropped;
            continue;
          }
          image[iy * W + ix] += static_cast<float>(e * static_cast<double>(p));
        }
    }
  return image;
}

// A node raster w x w of noise in (0, 1], with cells of zero among them,
// its origin at (ox, oy) and its peak at the centre.
TFileData WideNode(const ScratchDirectory& dir, const char* name, double fieldY, int w, int ox,
                   int oy, unsigned seed) {
  TFileData d;
  d.name = dir / name;
  d.fieldY = fieldY;
  std::vector<float> cells = NoiseCells(w * w, seed);
  Mem<float> m;
  m.Allocate(w, w);
  for (int i = 0; i < w * w; ++i) m[i] = i % 7 == 0 ? 0.0f : 1.0f - cells[i] * 0.5f;
  d.originX = ox;
  d.originY = oy;
  d.peakX = d.peakY = w / 2;
  d.Write(m);
  return d;
}

TEST(RealImage, LayerIsEveryPixelsTurnedPsfAddedCellByCell) {
  ScratchDirectory dir;
  auto system = Singlet();
  const int n = 40;
  TTestImage run;
  SmallRun(run, n);
  TDistortionGrid grid;
  ASSERT_EQ(TraceDistortionGrid(*system, run, grid), 1);
  TGivenStage object(run, "obj", {NoiseCells(n * n, 11)});
  ASSERT_EQ(object.Calculate(), 1);
  run.objectPixelSize = run.objectFieldSize / n;
  // PSFs wider than the image, origins off their centres and peaks that
  // move between the nodes, so that every pixel drops cells on all sides.
  Mem<TFileData> nodes;
  nodes.Allocate(2, 1);
  nodes[0] = WideNode(dir, "a.imc", 0.0, 61, 25, 33, 3);
  nodes[1] = WideNode(dir, "b.imc", 1e3, 67, 40, 30, 4);
  const double h = run.imageFieldSize / n;
  Mem<float> image;
  ASSERT_EQ(AccumulateRealLayer(grid, nodes, 0, object, h, image), 1);
  int dropped = 0;
  const Mem<float> direct = DirectLayer(grid, nodes, object, h, dropped);
  EXPECT_GT(dropped, n * n);
  float peak = 0.0f;
  for (int i = 0; i < n * n; ++i) peak = std::max(peak, direct[i]);
  ASSERT_GT(peak, 0.0f);
  // Only the order of adding differs (blocks of rows are summed apart).
  for (int i = 0; i < n * n; ++i) ASSERT_NEAR(image[i], direct[i], 1e-5f * peak) << i;
}

// The given cells times a factor: brightness that single precision may not
// hold.
class TScaledStage : public TGivenStage {
 public:
  TScaledStage(TTestImage& run, std::vector<float> cells, double factor)
      : TGivenStage(run, "obj", {std::move(cells)}), factor_(factor) {}
  double Value(int layer, double x, double y) override { return TGivenStage::Value(layer, x, y) * factor_; }

 private:
  double factor_;
};

TEST(RealImage, OnePixelsLightIsTheRuleToTheBit) {
  // One lit object cell lights one image pixel, so no other pixel's light
  // meets it in a cell and the order of adding is the rule's: every cell
  // is e x p rounded once to single precision, whatever e is (subnormal,
  // huge, plain, or more than single precision holds).
  ScratchDirectory dir;
  auto system = Singlet();
  const int n = 40;
  Mem<TFileData> nodes;
  nodes.Allocate(2, 1);
  nodes[0] = WideNode(dir, "a.imc", 0.0, 61, 25, 33, 3);
  nodes[1] = WideNode(dir, "b.imc", 1e3, 67, 40, 30, 4);
  const struct {
    float cell;
    double factor;
  } cases[] = {{1.0f, 1.0}, {0.3f, 1.0}, {3e-39f, 1.0}, {7e30f, 1.0}, {0.3f, 0.1}, {1.0f, 1.0 / 3.0}};
  for (const auto& brightness : cases) {
    SCOPED_TRACE(testing::Message() << brightness.cell << " x " << brightness.factor);
    TTestImage run;
    SmallRun(run, n);
    TDistortionGrid grid;
    ASSERT_EQ(TraceDistortionGrid(*system, run, grid), 1);
    std::vector<float> cells(n * n, 0.0f);
    cells[(n / 2 + 3) * n + n / 2 + 5] = brightness.cell;
    TScaledStage object(run, cells, brightness.factor);
    ASSERT_EQ(object.Calculate(), 1);
    run.objectPixelSize = run.objectFieldSize / n;
    const double h = run.imageFieldSize / n;
    int lit = 0;
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        double x = 0.0, y = 0.0;
        grid.ImageToObject(0, (c - object.centreX) * h, (object.centreY - r) * h, x, y);
        lit += object.Value(0, x, y) != 0.0;
      }
    ASSERT_EQ(lit, 1);
    Mem<float> image;
    ASSERT_EQ(AccumulateRealLayer(grid, nodes, 0, object, h, image), 1);
    int dropped = 0;
    const Mem<float> direct = DirectLayer(grid, nodes, object, h, dropped);
    EXPECT_EQ(std::memcmp(image.Data(), direct.Data(), sizeof(float) * n * n), 0);
    float peak = 0.0f;
    for (int i = 0; i < n * n; ++i) peak = std::max(peak, image[i]);
    EXPECT_GT(peak, 0.0f);
  }
}

TEST(RealImage, LayersAreTheSameBitForBitOnOneOrEightThreads) {
  auto system = Singlet();
  const int n = 64;
  TTestImage run;
  SmallRun(run, n);
  TDistortionGrid grid;
  ASSERT_EQ(TraceDistortionGrid(*system, run, grid), 1);
  TGivenStage object(run, "obj", {NoiseCells(n * n, 5)});
  ASSERT_EQ(object.Calculate(), 1);
  run.objectPixelSize = run.objectFieldSize / n;
  // Node PSFs much wider than a pixel, so that neighbouring blocks of rows
  // overlap in the image.
  TNodePsfSet nodes;
  TQuietProgress progress;
  ASSERT_EQ(CalculatePSFNodes(*system, run, run.psfThreshold, nodes, progress), 1);
  Mem<TFileData> resampled;
  ASSERT_EQ(ResampleNodePSFs(nodes.records, grid, run.objectPixelSize / 8.0, resampled), 1);
  const double h = run.imageFieldSize / n;
  TThreadPool one(1), eight(8);
  Mem<float> a, b;
  ASSERT_EQ(AccumulateRealLayer(grid, resampled, 0, object, h, a, {}, one), 1);
  ASSERT_EQ(AccumulateRealLayer(grid, resampled, 0, object, h, b, {}, eight), 1);
  ASSERT_EQ(a.Count(), n * n);
  ASSERT_EQ(b.Count(), n * n);
  EXPECT_EQ(std::memcmp(a.Data(), b.Data(), sizeof(float) * n * n), 0);
  double sum = 0.0;
  for (int i = 0; i < n * n; ++i) sum += static_cast<double>(a[i]);
  EXPECT_GT(sum, 0.0);
}

}  // namespace
