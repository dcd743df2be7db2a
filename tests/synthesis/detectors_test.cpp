// Detectors: the sensitive area as a unit-sum raster centred like every
// stage's, the matrix's sampling on its pixels, and white noise of the level
// asked for.
#include "synthesis/detectors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "foundation/random_numbers.h"
#include "stage_fixtures.h"
#include "synthesis/isoplanar_image.h"
#include "tests/support/tolerances.h"

namespace {

TEST(Detectors, AreasAreCentredAndSumToOne) {
  TTestImage run;
  run.SetMatrixSize(32);
  run.pixelSize = 1.0;
  run.fieldSize = 32.0;
  struct Case {
    TDetectorKind kind;
    float a, b;
    int cells;  // lit cells expected
  } cases[] = {{TDetectorKind::Round, 5.0f, 0.0f, 21},  // radius 2.5 over the cell grid
               {TDetectorKind::Rectangle, 3.0f, 5.0f, 15},
               {TDetectorKind::Round, 0.2f, 0.0f, 1}};
  for (const Case& c : cases) {
    TDetector d(run, c.kind);
    d.diameter = c.a;
    d.Ly = c.a;
    d.Lz = c.b;
    ASSERT_EQ(d.Calculate(), 1);
    TFileData record = d.files[0];
    Mem<float> area;
    ASSERT_EQ(record.Read(area), 1);
    double sum = 0.0;
    int lit = 0;
    for (int i = 0; i < 32 * 32; ++i) sum += static_cast<double>(area[i]), lit += area[i] > 0.0f;
    EXPECT_NEAR(sum, 1.0, kFloatRounding);
    EXPECT_EQ(lit, c.cells) << DetectorName(c.kind) << " " << c.a;
    EXPECT_GT(area[16 * 32 + 16], 0.0f);
  }
  TDetector none(run, TDetectorKind::None);
  EXPECT_EQ(std::string(none.name), "None");
  EXPECT_EQ(none.Calculate(), 0);
}

TEST(Detectors, MatrixTakesTheValueAtEachPixelsCentre) {
  TTestImage run;
  run.SetMatrixSize(8);
  run.pixelSize = 1.0;
  TDetector matrix(run, TDetectorKind::Matrix);
  matrix.Ly = matrix.Lz = 4.0f;
  Mem<float> image;
  image.Allocate(8, 8);
  for (int i = 0; i < 64; ++i) image[i] = static_cast<float>(i);
  const Mem<float> original = image;
  matrix.FilterImage(image, 0);
  // Four 4 x 4 pixels: each cell carries the value at its pixel's centre
  // cell (2 or 6 on each axis).
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      EXPECT_EQ(image[r * 8 + c], original[((r / 4) * 4 + 2) * 8 + (c / 4) * 4 + 2])
          << c << "," << r;
}

TEST(Detectors, WhiteNoiseHasTheLevelAskedFor) {
  const int n = 64;
  TTestImage run;
  run.SetMatrixSize(n);
  run.pixelSize = 1.0;
  run.fieldSize = n;
  std::vector<float> flat(n * n, 1.0f), psf(n * n, 0.0f);
  psf[(n / 2) * n + n / 2] = 1.0f;  // the identity PSF: the image is the object
  TGivenStage object(run, "obj", {flat});
  TGivenStage point(run, "psf", {psf}, {0.55f});
  TTestObject total(run, "Total");
  TDetectorParameters noise{1, 0.1f};
  TRandomStream random;
  ASSERT_EQ(CalculateIsoplanarImage(run, {&object, &point, nullptr, 0.0}, noise, random, total), 1);
  TFileData layer = total.files[0];
  Mem<float> image;
  ASSERT_EQ(layer.Read(image), 1);
  double mean = 0.0, square = 0.0;
  for (int i = 0; i < n * n; ++i) mean += static_cast<double>(image[i]);
  mean /= n * n;
  for (int i = 0; i < n * n; ++i) square += std::pow(static_cast<double>(image[i]) - mean, 2.0);
  EXPECT_NEAR(mean, 1.0, 0.01);
  EXPECT_NEAR(std::sqrt(square / (n * n)), 0.1, 0.01);
}

// The noise comes from the stream the caller gives, drawn cell by cell from
// its start: a fresh stream gives the noise-free image plus the stream's own
// sequence, whatever another synthesis drew from its stream meanwhile.
TEST(Detectors, NoiseIsTheCallersStreamFromItsStart) {
  const int n = 16;
  TTestImage run;
  run.SetMatrixSize(n);
  run.pixelSize = 1.0;
  run.fieldSize = n;
  std::vector<float> flat(n * n, 1.0f), psf(n * n, 0.0f);
  psf[(n / 2) * n + n / 2] = 1.0f;
  TGivenStage object(run, "obj", {flat});
  TGivenStage point(run, "psf", {psf}, {0.55f});
  const auto image = [&](const TDetectorParameters& detector, TRandomStream& random) {
    TTestObject total(run, "Total");
    EXPECT_EQ(CalculateIsoplanarImage(run, {&object, &point, nullptr, 0.0}, detector, random, total), 1);
    Mem<float> cells;
    TFileData layer = total.files[0];
    EXPECT_EQ(layer.Read(cells), 1);
    return cells;
  };
  TRandomStream unused, other, mine;
  const Mem<float> clean = image(TDetectorParameters{1, 0.0f}, unused);
  image(TDetectorParameters{1, 0.5f}, other);  // a synthesis beside this one
  const float level = 0.1f;
  const Mem<float> noisy = image(TDetectorParameters{1, level}, mine);
  float maximum = 0.0f;
  for (int i = 0; i < n * n; ++i) maximum = std::max(maximum, clean[i]);
  TRandomStream fresh;
  const double sigma = static_cast<double>(maximum) * static_cast<double>(level);
  for (int i = 0; i < n * n; ++i)
    ASSERT_EQ(noisy[i], clean[i] + static_cast<float>(fresh.Gauss(0.0, sigma))) << i;
}

}  // namespace
