// Colour composition against the colour-matching table and the tone map's
// edge cases.
#include "synthesis/colour_image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/scratch_directory.h"
#include "tests/support/tolerances.h"

namespace {

Mem<float> Flat(int w, int h, float v) {
  Mem<float> m;
  m.Allocate(w, h);
  for (int i = 0; i < w * h; ++i) m[i] = v;
  return m;
}

// Rasters handed to AddLayer by address, kept for the test's length.
const Mem<float>* Keep(Mem<float> m) {
  static std::vector<Mem<float>>* kept = new std::vector<Mem<float>>;
  kept->reserve(64);
  kept->push_back(std::move(m));
  return &kept->back();
}

TFileData Layer(float wavelength, float weight = 1.0f) {
  TFileData d;
  d.wavelength = wavelength;
  d.weight = weight;
  return d;
}

struct RgbCase {
  float lambda;
  int result;
  float r, g, b;
};

TEST(ColourImage, TableLookups) {
  const RgbCase cases[] = {
      {380.0f, 0, 0.0000f, 0.0000f, 0.0012f},   {379.0f, 1, 0.0f, 0.0f, 0.0f},
      {780.0f, 0, 0.0f, 0.0f, 0.0f},            {781.0f, 1, 0.0f, 0.0f, 0.0f},
      {550.0f, 0, 0.0228f, 0.2118f, -0.0006f},  {600.0f, 0, 0.3443f, 0.0625f, -0.0005f},
  };
  for (const RgbCase& c : cases) {
    float rgb[3] = {9, 9, 9};
    EXPECT_EQ(TColorRGB::GetRGB(c.lambda, rgb), c.result) << c.lambda;
    EXPECT_FLOAT_EQ(rgb[0], c.r) << c.lambda;
    EXPECT_FLOAT_EQ(rgb[1], c.g) << c.lambda;
    EXPECT_FLOAT_EQ(rgb[2], c.b) << c.lambda;
  }
  // 775 nm: the quadratic through rows 38, 39, 40 (760, 770, 780 nm).
  float rgb[3];
  TColorRGB::GetRGB(775.0f, rgb);
  const double x = 775, r = 0.0001 * (x - 770) * (x - 780) / ((760 - 770) * (760 - 780.0));
  EXPECT_NEAR(rgb[0], r, kManySteps);
  EXPECT_EQ(TColorRGB::Luminance(0, 0, 0), -1e18f);
}

TEST(ColourImage, SingleLineComposesToTheTablesColour) {
  ScratchDirectory dir;
  TColorImage image;
  image.AddLayer(Layer(0.55f), Keep(Flat(4, 3, 2.0f)), dir.path().string());
  image.gammaOn = 0;
  ASSERT_EQ(image.Compose(kNaturalColors | kLineSpectrum), 1);
  // Chromaticity of row 17 (550 nm), negative channels clamped, the largest
  // at full scale; luminance normalised to 1 in the linear scale.
  const float g = 255.0f, r = 0.0228f / 0.2118f * 255.0f;
  for (int i = 0; i < 12; ++i) {
    EXPECT_NEAR(image.rgb[i].g, g, 1e-3);
    EXPECT_NEAR(image.rgb[i].r, r, 1e-3);
    EXPECT_EQ(image.rgb[i].b, 0.0f);
  }
}

TEST(ColourImage, FlatSpectrumIsNeutralGrey) {
  // Layers every 50 nm over 380..780 nm of equal brightness and weight, in
  // the continuous spectrum: every 2 nm of the band counts once.
  ScratchDirectory dir;
  TColorImage image;
  for (int nm = 380; nm <= 780; nm += 50)
    image.AddLayer(Layer(nm / 1000.0f), Keep(Flat(2, 2, 1.0f)), dir.path().string());
  image.AddLayer(Layer(0.78f), Keep(Flat(2, 2, 1.0f)), dir.path().string());
  ASSERT_EQ(image.Compose(kNaturalColors | kContinuousSpectrum), 1);
  const COLORVECTOR c = image.rgb[0];
  EXPECT_NEAR(c.r / c.g, 1.0, 0.03);
  EXPECT_NEAR(c.b / c.g, 1.0, 0.03);
}

TEST(ColourImage, ContinuousSpectrumCountsEveryWavelengthOnce) {
  // Two pairs of a single unit layer each side of 550: a flat line whose
  // sum over 500..600 nm every 2 nm the test forms from the table.
  ScratchDirectory dir;
  TColorImage image;
  for (float l : {0.6f, 0.5f, 0.55f})  // added out of order
    image.AddLayer(Layer(l), Keep(Flat(1, 1, 1.0f)), dir.path().string());
  image.gammaOn = 0;
  ASSERT_EQ(image.Compose(kNaturalColors | kContinuousSpectrum), 1);
  EXPECT_EQ(image.layers[0].wavelength, 0.6f);  // the image's own order stays
  double r = 0, g = 0, b = 0;
  for (int nm = 500; nm <= 600; nm += 2) {
    float c[3];
    TColorRGB::GetRGB(static_cast<float>(nm), c);
    r += static_cast<double>(c[0]), g += static_cast<double>(c[1]), b += static_cast<double>(c[2]);
  }
  const double top = std::max({r, g, b});
  EXPECT_NEAR(image.rgb[0].r, std::max(r, 0.0) / top * 255.0, 0.05);
  EXPECT_NEAR(image.rgb[0].g, std::max(g, 0.0) / top * 255.0, 0.05);
}

TEST(ColourImage, TvTakesExactlyThreeLayersInTheirOrder) {
  ScratchDirectory dir;
  const std::string d = dir.path().string();
  TColorImage two;
  two.AddLayer(Layer(0.4358f), Keep(Flat(2, 2, 1.0f)), d);
  two.AddLayer(Layer(0.5461f), Keep(Flat(2, 2, 1.0f)), d);
  EXPECT_EQ(two.Compose(kTvColors), 0);

  TColorImage three;
  three.gammaOn = 0;
  three.AddLayer(Layer(0.7f), Keep(Flat(2, 2, 1.0f)), d);  // blue channel
  three.AddLayer(Layer(0.5461f), Keep(Flat(2, 2, 0.0f)), d);
  three.AddLayer(Layer(0.4358f), Keep(Flat(2, 2, 0.5f)), d);  // red channel
  ASSERT_EQ(three.Compose(kTvColors), 1);
  EXPECT_NEAR(three.rgb[0].b, 255.0f, 1e-3);
  EXPECT_NEAR(three.rgb[0].r, 127.5f, 1e-3);
  EXPECT_EQ(three.rgb[0].g, 0.0f);
  TColorImage four;
  for (int i = 0; i < 4; ++i) four.AddLayer(Layer(0.5f), Keep(Flat(2, 2, 1.0f)), d);
  EXPECT_EQ(four.Compose(kTvColors), 0);
}

TEST(ColourImage, AllBlackAndUniformImagesMapWithoutDividingByZero) {
  ScratchDirectory dir;
  for (int zScale : {0, 1})
    for (float value : {0.0f, 3.0f}) {
      TColorImage image(0, 0, 0.001f, 0);
      image.blackLevel = 20;
      image.AddLayer(Layer(0.0f), Keep(Flat(3, 3, value)), dir.path().string());
      image.SetZScale(zScale);
      ASSERT_EQ(image.Compose(kGrayScale), 1);
      EXPECT_EQ(image.mode, 17);
      for (int i = 0; i < 9; ++i) {
        const COLORVECTOR c = image.rgb[i];
        ASSERT_TRUE(std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b));
        EXPECT_EQ(c.r, value == 0.0f ? 20.0f : 255.0f) << "z " << zScale;
      }
    }
}

TEST(ColourImage, LogarithmicScaleShowsThreeDecades) {
  ScratchDirectory dir;
  Mem<float> raster = Flat(3, 1, 1.0f);
  raster[1] = 1e-2f;
  raster[2] = 1e-4f;
  TColorImage image(0, 0, 0.001f, 0);
  image.gammaOn = 0;
  image.AddLayer(Layer(0.0f), &raster, dir.path().string());
  image.SetZScale(1);
  ASSERT_EQ(image.Compose(kGrayScale), 1);
  EXPECT_NEAR(image.rgb[0].r, 255.0f, 1e-3);
  EXPECT_NEAR(image.rgb[1].r, 255.0f / 3.0f, 1e-2);  // one decade of three left
  EXPECT_EQ(image.rgb[2].r, 0.0f);
}

}  // namespace
