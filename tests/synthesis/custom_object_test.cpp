// The custom object composed in memory from 24-bit pictures of our own:
// background centred, object over it with black showing the background,
// brightness or colour layers scaled to 1, and failures reported.
#include "synthesis/custom_object.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/system/report_sink.h"
#include "tests/support/scratch_directory.h"
#include "bmp_fixture.h"
#include "tests/support/tolerances.h"

namespace {

Mem<float> Layer(const TCustomObject& o, int l) {
  TFileData d = o.files[l];
  Mem<float> m;
  EXPECT_EQ(d.Read(m), 1);
  return m;
}

class CustomObject : public ::testing::Test {
 protected:
  void SetUp() override {
    run_.SetMatrixSize(16);
    // An 8 x 8 background, grey 100 with a red top-left pixel; a 2 x 2
    // object: one blue pixel, one white, two black.
    WriteBmp(dir_ / "back.bmp", 8, 8, [](int x, int y) {
      return x == 0 && y == 0 ? Rgb{255, 0, 0} : Rgb{100, 100, 100};
    });
    WriteBmp(dir_ / "obj.bmp", 2, 2, [](int x, int y) {
      if (x == 0 && y == 0) return Rgb{0, 0, 200};
      return x == 1 && y == 0 ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
    });
  }
  ScratchDirectory dir_;
  TTestImage run_;
};

TEST_F(CustomObject, BackgroundCentredObjectOverItBlackShowsThrough) {
  TCustomObject o(run_);
  o.backgroundFile = dir_ / "back.bmp";
  o.objectFile = dir_ / "obj.bmp";
  ASSERT_EQ(o.LoadBackground(), 1);
  ASSERT_EQ(o.LoadObject(), 1);
  EXPECT_EQ(o.compositionWidth, 16);
  EXPECT_EQ(o.backgroundX, 4);
  EXPECT_EQ(o.objectX, 7);  // centred on the frame
  const std::vector<TCompositionPixel> c = o.Compose({0, 0, 16, 16});
  auto at = [&](int x, int y) { return c[static_cast<std::size_t>(y) * 16 + x]; };
  EXPECT_EQ(at(4, 4).r, 255);  // the background's red corner
  EXPECT_EQ(at(3, 3).r, 0);    // outside the background: no light
  EXPECT_EQ(at(7, 7).b, 200);  // the object's blue pixel
  EXPECT_EQ(at(8, 7).g, 255);  // white object pixel: white
  EXPECT_EQ(at(7, 8).g, 100);  // black object pixels: the background shows
  EXPECT_EQ(at(8, 8).r, 100);
  // An area off the composition's corner: what lies beyond it is black.
  const std::vector<TCompositionPixel> corner = o.Compose({12, 12, 20, 20});
  ASSERT_EQ(corner.size(), 64u);
  EXPECT_EQ(corner[0].g, 0);
}

TEST_F(CustomObject, BrightnessRasterIsLuminanceScaledToOne) {
  TCustomObject o(run_);
  o.backgroundFile = dir_ / "back.bmp";
  ASSERT_EQ(o.LoadBackground(), 1);
  ASSERT_EQ(o.Calculate(), 1);
  ASSERT_EQ(o.files.Nx(), 1);
  EXPECT_NE(std::string(o.files[0].name).find("obj0.img"), std::string::npos);
  const Mem<float> m = Layer(o, 0);
  ASSERT_EQ(m.Nx(), 16);
  const double red = 255.0, grey = 100.0 * (1.0 + 4.5907 + 0.0601);
  EXPECT_NEAR(m[4 * 16 + 4], red / grey, 1e-5);
  EXPECT_NEAR(m[5 * 16 + 5], 1.0, kFloatRounding);
  EXPECT_EQ(m[0], 0.0f);
}

TEST_F(CustomObject, TvColoursGiveThreeLayersBlueGreenRed) {
  run_.colourMode = 4 | 16;
  TCustomObject o(run_);
  o.backgroundFile = dir_ / "back.bmp";
  ASSERT_EQ(o.LoadBackground(), 1);
  ASSERT_EQ(o.Calculate(), 1);
  ASSERT_EQ(o.files.Nx(), 3);
  EXPECT_EQ(o.files[0].wavelength, 0.4358f);
  EXPECT_EQ(o.files[2].wavelength, 0.7f);
  EXPECT_NEAR(Layer(o, 2)[4 * 16 + 4], 1.0, kFloatRounding);            // red layer, red pixel
  EXPECT_NEAR(Layer(o, 0)[5 * 16 + 5], 100.0 / 255.0, kFloatRounding);  // blue layer, grey
}

TEST_F(CustomObject, FailuresAreReported) {
  TCustomObject o(run_);
  HeadlessReportSink().Clear();
  EXPECT_EQ(o.Calculate(), 0);  // nothing chosen
  o.backgroundFile = dir_ / "missing.bmp";
  EXPECT_EQ(o.LoadBackground(), 0);
  EXPECT_FALSE(HeadlessReportSink().Texts(TReport::Kind::Warning).empty());
  {
    std::ofstream(dir_ / "bad.bmp") << "BM not a picture";
  }
  o.backgroundFile = dir_ / "bad.bmp";
  EXPECT_EQ(o.LoadBackground(), 0);
  EXPECT_EQ(o.Calculate(), 0);
}

}  // namespace
