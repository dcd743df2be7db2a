// The isoplanar image against a direct convolution of object and PSF, its
// energy, and the image of a diffraction point through a perfect mirror.
#include "synthesis/isoplanar_image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/random_numbers.h"
#include "platform/system/report_sink.h"
#include "stage_fixtures.h"
#include "synthesis/diffraction_point.h"
#include "synthesis/psf_stage.h"
#include "tests/support/tolerances.h"

namespace {

Mem<float> ReadLayer(const TTestObject& stage, int l) {
  TFileData record = stage.files[l];
  Mem<float> raster;
  EXPECT_EQ(record.Read(raster), 1);
  return raster;
}

// image(k) = p^2 sum_y o(y) psf((x - y) mod N) with x = (N/2 - k) mod N on
// each axis: the product of spectra is a cyclic convolution, and the
// recentring takes cell x of it to N/2 - x.
std::vector<double> DirectImage(int n, double p, const std::vector<float>& o,
                                const std::vector<float>& psf) {
  std::vector<double> image(static_cast<std::size_t>(n) * n, 0.0);
  for (int kr = 0; kr < n; ++kr)
    for (int kc = 0; kc < n; ++kc) {
      const int xr = ((n / 2 - kr) % n + n) % n, xc = ((n / 2 - kc) % n + n) % n;
      double sum = 0.0;
      for (int yr = 0; yr < n; ++yr)
        for (int yc = 0; yc < n; ++yc)
          sum += static_cast<double>(o[yr * n + yc]) *
                 static_cast<double>(psf[((xr - yr + n) % n) * n + (xc - yc + n) % n]);
      image[kr * n + kc] = p * p * sum;
    }
  return image;
}

TEST(IsoplanarImage, EqualsTheDirectConvolutionForEveryLayer) {
  for (int n : {8, 16}) {
    TTestImage run;
    run.SetMatrixSize(n);
    run.pixelSize = 0.25;
    run.fieldSize = n * run.pixelSize;
    const std::vector<float> object = NoiseCells(n * n, 7);
    const std::vector<std::vector<float>> psfs = {NoiseCells(n * n, 11), NoiseCells(n * n, 13)};
    TGivenStage objectStage(run, "obj", {object});
    TGivenStage psfStage(run, "psf", psfs, {0.5f, 0.6f});
    TTestObject total(run, "Total");
    TIsoplanarStages stages{&objectStage, &psfStage, nullptr, 0.0};
    TRandomStream random;
    ASSERT_EQ(CalculateIsoplanarImage(run, stages, TDetectorParameters(), random, total), 1);
    ASSERT_EQ(total.files.Nx(), 2);
    for (int l = 0; l < 2; ++l) {
      const std::vector<double> direct = DirectImage(n, run.pixelSize, object, psfs[l]);
      const Mem<float> image = ReadLayer(total, l);
      ASSERT_EQ(image.Nx(), n);
      double largest = 0.0;
      for (double v : direct) largest = std::max(largest, std::fabs(v));
      for (int i = 0; i < n * n; ++i)
        ASSERT_NEAR(image[i], direct[i], 1e-5 * largest) << "n " << n << " layer " << l;
      EXPECT_EQ(total.files[l].wavelength, l == 0 ? 0.5f : 0.6f);
    }
    EXPECT_EQ(std::string(total.name), "Total (Y=0)");
  }
}

TEST(IsoplanarImage, ConservesTheObjectsEnergy) {
  const int n = 64;
  TTestImage run;
  run.SetMatrixSize(n);
  run.pixelSize = 0.01;
  run.fieldSize = n * run.pixelSize;
  const std::vector<float> object = NoiseCells(n * n, 3);
  // A Gaussian PSF normalised to a unit integral (sum * p^2 = 1).
  std::vector<float> psf(n * n);
  double sum = 0.0;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      sum += static_cast<double>(psf[r * n + c] = static_cast<float>(std::exp(-((r - n / 2) * (r - n / 2) +
                                                            (c - n / 2) * (c - n / 2)) / 18.0)));
  for (float& v : psf) v = static_cast<float>(static_cast<double>(v) / (sum * run.pixelSize * run.pixelSize));
  TGivenStage objectStage(run, "obj", {object});
  TGivenStage psfStage(run, "psf", {psf}, {0.55f});
  TTestObject total(run, "Total");
  TRandomStream random;
  ASSERT_EQ(CalculateIsoplanarImage(run, {&objectStage, &psfStage, nullptr, 0.0},
                                    TDetectorParameters(), random, total),
            1);
  const Mem<float> image = ReadLayer(total, 0);
  double in = 0.0, out = 0.0;
  for (int i = 0; i < n * n; ++i) in += static_cast<double>(object[i]), out += static_cast<double>(image[i]);
  EXPECT_NEAR(out / in, 1.0, kFloatRounding);
}

TEST(IsoplanarImage, ZeroFieldIsRefusedAndMissingPsfReported) {
  TTestImage run;
  run.SetMatrixSize(8);
  run.pixelSize = 0.1;
  run.fieldSize = 0.0;
  TGivenStage objectStage(run, "obj", {NoiseCells(64, 1)});
  TGivenStage psfStage(run, "psf", {}, {});
  TTestObject total(run, "Total");
  HeadlessReportSink().Clear();
  TRandomStream random;
  EXPECT_EQ(CalculateIsoplanarImage(run, {&objectStage, &psfStage, nullptr, 0.0},
                                    TDetectorParameters(), random, total),
            0);
  EXPECT_EQ(HeadlessReportSink().Texts(TReport::Kind::Information),
            std::vector<std::string>{"Parameter 'Size' can not be 0!"});
  EXPECT_EQ(objectStage.state, 0);  // nothing computed

  run.fieldSize = 0.8;
  HeadlessReportSink().Clear();
  EXPECT_EQ(CalculateIsoplanarImage(run, {&objectStage, &psfStage, nullptr, 0.0},
                                    TDetectorParameters(), random, total),
            0);
  EXPECT_EQ(HeadlessReportSink().Texts(TReport::Kind::Information),
            std::vector<std::string>{"Not enougn information for PSF!"});
}

TEST(IsoplanarImage, DiffractionPointThroughAPerfectMirrorIsTheAiryPattern) {
  auto mirror = PerfectMirror();
  const int n = 256;
  TTestImage run;
  run.SetMatrixSize(n);
  const double na = std::sin(std::atan(kMirrorSemiAperture / kMirrorFocus));
  const double ring = 0.61 * kMirrorWavelength * 1e-3 / na;  // first dark ring, mm
  run.pixelSize = ring / 10.0;
  run.fieldSize = n * run.pixelSize;
  TDiffractionPoint point(run);
  TTestPSF psf(run, *mirror);
  TTestObject total(run, "Total");
  TRandomStream random;
  ASSERT_EQ(CalculateIsoplanarImage(run, {&point, &psf, nullptr, 0.0}, TDetectorParameters(), random, total),
            1);
  const Mem<float> image = ReadLayer(total, 0);
  const float* row = image.Data() + (n / 2) * n;
  int peak = 0;
  for (int c = 0; c < n; ++c)
    if (row[c] > row[peak]) peak = c;
  EXPECT_EQ(peak, n / 2);
  int zero = peak + 1;
  while (zero + 1 < n && row[zero + 1] < row[zero]) ++zero;
  EXPECT_NEAR(zero - peak, 10.0, kOnePixel);
  EXPECT_LT(row[zero], 1e-2f * row[peak]);
  // The point's one cell of brightness 1 comes back as the PSF's integral.
  double sum = 0.0;
  for (int i = 0; i < n * n; ++i) sum += static_cast<double>(image[i]);
  EXPECT_NEAR(sum, 1.0, 1e-3);
}

}  // namespace
