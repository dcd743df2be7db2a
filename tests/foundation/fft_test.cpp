#include "foundation/fft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "foundation/fft_passes.h"
#include "foundation/random_numbers.h"
#include "foundation/thread_pool.h"

namespace {

using Complex = std::complex<double>;
constexpr double kTwoPi = 6.283185307179586476925;

// A reproducible raster of values in [-1, 1].
void Fill(std::vector<float>& re, std::vector<float>& im, unsigned seed) {
  unsigned s = seed;
  auto next = [&] {
    s = s * 1664525u + 1013904223u;
    return static_cast<float>(s >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
  };
  for (float& v : re) v = next();
  for (float& v : im) v = next();
}

// The defined transform, summed directly in double precision.
std::vector<Complex> DirectDft(const std::vector<Complex>& x, int direction) {
  const int n = static_cast<int>(x.size());
  const double sign = direction == 0 ? -1.0 : 1.0;
  std::vector<Complex> y(x.size());
  for (int k = 0; k < n; ++k) {
    Complex sum = 0;
    for (int t = 0; t < n; ++t)
      sum += x[t] * std::polar(1.0, sign * kTwoPi *
                                        static_cast<double>((static_cast<long>(t) * k) % n) / n);
    y[k] = direction == 0 ? sum : sum / static_cast<double>(n);
  }
  return y;
}

// Rows, then columns, by the direct sum.
std::vector<Complex> DirectDft2D(int w, int h, const std::vector<float>& re,
                                 const std::vector<float>& im, int direction) {
  std::vector<Complex> a(re.size());
  for (std::size_t i = 0; i < a.size(); ++i) a[i] = {re[i], im[i]};
  for (int y = 0; y < h; ++y) {
    std::vector<Complex> row(a.begin() + y * w, a.begin() + (y + 1) * w);
    row = DirectDft(row, direction);
    std::copy(row.begin(), row.end(), a.begin() + y * w);
  }
  for (int x = 0; x < w; ++x) {
    std::vector<Complex> column(h);
    for (int y = 0; y < h; ++y) column[y] = a[y * w + x];
    column = DirectDft(column, direction);
    for (int y = 0; y < h; ++y) a[y * w + x] = column[y];
  }
  return a;
}

// Largest deviation relative to the largest magnitude of the expected values.
double RelativeError(const std::vector<Complex>& expected, const std::vector<float>& re,
                     const std::vector<float>& im) {
  double scale = 1e-30, worst = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    scale = std::max(scale, std::abs(expected[i]));
    worst = std::max(worst, std::abs(expected[i] - Complex(re[i], im[i])));
  }
  return worst / scale;
}

TEST(FFT, OneDimensionalMatchesTheDirectSumForEveryLength) {
  for (int n = 1; n <= 1024; n *= 2) {
    for (int direction : {0, 1}) {
      std::vector<float> re(n), im(n);
      Fill(re, im, static_cast<unsigned>(n + direction));
      std::vector<Complex> x(n);
      for (int i = 0; i < n; ++i) x[i] = {re[i], im[i]};
      const std::vector<Complex> expected = DirectDft(x, direction);
      ASSERT_EQ(FFT1D(n, re.data(), im.data(), direction), 1);
      EXPECT_LT(RelativeError(expected, re, im), 2e-6 * std::log2(2.0 * n))
          << "n " << n << " direction " << direction;
    }
  }
}

TEST(FFT, TwoDimensionalMatchesTheDirectSumSquareOrNot) {
  std::vector<std::pair<int, int>> sizes = {{1024, 1}, {1, 1024}, {1024, 2},
                                            {2, 1024}, {512, 8},  {8, 512}};
  for (int w = 1; w <= 64; w *= 2)
    for (int h = 1; h <= 64; h *= 2) sizes.push_back({w, h});
  for (const auto& [w, h] : sizes)
    for (int direction : {0, 1}) {
      std::vector<float> re(w * h), im(w * h);
      Fill(re, im, static_cast<unsigned>(w * 131 + h + direction));
      const std::vector<Complex> expected = DirectDft2D(w, h, re, im, direction);
      ASSERT_EQ(FFT2D(w, h, re.data(), im.data(), direction), 1);
      EXPECT_LT(RelativeError(expected, re, im), 2e-5)
          << w << "x" << h << " direction " << direction;
    }
}

// The columns are transformed many side by side, gathered into strips or,
// in rasters small enough (up to 64 x 64, as 8 x 512 and 2 x 2048), where
// they lie: each must come out with exactly the bits of the one-dimensional
// transform of that column on its own, for rasters narrower and wider than
// one strip of columns, whatever the number of threads.
TEST(FFT, TwoDimensionalIsRowsThenColumnsBitForBit) {
  const std::pair<int, int> sizes[] = {{8, 512}, {16, 64}, {64, 64}, {128, 128}, {256, 8},
                                       {512, 32}, {64, 256}, {2, 2048}};
  for (const auto& [w, h] : sizes)
    for (int direction : {0, 1}) {
      std::vector<float> re(static_cast<std::size_t>(w) * h), im(re.size());
      Fill(re, im, static_cast<unsigned>(3 * w + h + direction));
      std::vector<float> rowRe = re, rowIm = im;
      for (int y = 0; y < h; ++y)
        ASSERT_EQ(FFT1D(w, &rowRe[static_cast<std::size_t>(y) * w],
                        &rowIm[static_cast<std::size_t>(y) * w], direction),
                  1);
      for (int x = 0; x < w; ++x) {
        std::vector<float> columnRe(h), columnIm(h);
        for (int y = 0; y < h; ++y) {
          columnRe[y] = rowRe[static_cast<std::size_t>(y) * w + x];
          columnIm[y] = rowIm[static_cast<std::size_t>(y) * w + x];
        }
        ASSERT_EQ(FFT1D(h, columnRe.data(), columnIm.data(), direction), 1);
        for (int y = 0; y < h; ++y) {
          rowRe[static_cast<std::size_t>(y) * w + x] = columnRe[y];
          rowIm[static_cast<std::size_t>(y) * w + x] = columnIm[y];
        }
      }
      // Alone and with its lines shared out over pools of any size.
      for (const int threads : {1, 3, 15}) {
        TThreadPool pool(threads);
        std::vector<float> sharedRe = re, sharedIm = im;
        ASSERT_EQ(FFT2D(w, h, sharedRe.data(), sharedIm.data(), direction, &pool), 1);
        EXPECT_EQ(sharedRe, rowRe) << w << "x" << h << " direction " << direction << ", " << threads;
        EXPECT_EQ(sharedIm, rowIm) << w << "x" << h << " direction " << direction << ", " << threads;
      }
      ASSERT_EQ(FFT2D(w, h, re.data(), im.data(), direction), 1);
      EXPECT_EQ(re, rowRe) << w << "x" << h << " direction " << direction;
      EXPECT_EQ(im, rowIm) << w << "x" << h << " direction " << direction;
    }
}

TEST(FFT, ForwardThenInverseGivesBackTheInput) {
  const int sides[] = {1, 2, 8, 32, 128, 1024};
  for (int w : sides)
    for (int h : sides) {
      if (w * h > 1024 * 128 && w != h) continue;
      std::vector<float> re(static_cast<std::size_t>(w) * h), im(re.size());
      Fill(re, im, static_cast<unsigned>(w + 7 * h));
      const std::vector<float> re0 = re, im0 = im;
      ASSERT_EQ(FFT2D(w, h, re.data(), im.data(), 0), 1);
      ASSERT_EQ(FFT2D(w, h, re.data(), im.data(), 1), 1);
      double worst = 0;
      for (std::size_t i = 0; i < re.size(); ++i)
        worst = std::max({worst, std::abs(double(re[i]) - double(re0[i])),
                          std::abs(double(im[i]) - double(im0[i]))});
      EXPECT_LT(worst, 1e-5) << w << "x" << h;
    }
}

TEST(FFT, KnownTransforms) {
  // A single 1 at the origin transforms to all ones.
  std::vector<float> re(16 * 4, 0.0f), im(16 * 4, 0.0f);
  re[0] = 1;
  ASSERT_EQ(FFT2D(16, 4, re.data(), im.data(), 0), 1);
  for (std::size_t i = 0; i < re.size(); ++i) {
    EXPECT_FLOAT_EQ(re[i], 1.0f);
    EXPECT_FLOAT_EQ(im[i], 0.0f);
  }
  // ... and all ones back to the single 1.
  ASSERT_EQ(FFT2D(16, 4, re.data(), im.data(), 1), 1);
  for (std::size_t i = 0; i < re.size(); ++i) EXPECT_NEAR(re[i], i == 0 ? 1.0f : 0.0f, 1e-7);

  // A 1 at t = 1 gives e^(-2 pi i k / 8).
  std::vector<float> r8(8, 0.0f), i8(8, 0.0f);
  r8[1] = 1;
  ASSERT_EQ(FFT1D(8, r8.data(), i8.data(), 0), 1);
  for (int k = 0; k < 8; ++k) {
    EXPECT_NEAR(r8[k], std::cos(kTwoPi * k / 8), 1e-7) << k;
    EXPECT_NEAR(i8[k], -std::sin(kTwoPi * k / 8), 1e-7) << k;
  }
}

TEST(FFT, SidesThatAreNotPowersOfTwoAreRefused) {
  for (auto [w, h] : {std::pair{0, 8}, {3, 8}, {8, 6}, {100, 4}, {-8, 8}}) {
    std::vector<float> re(64, 2.0f), im(64, 3.0f);
    EXPECT_EQ(FFT2D(w, h, re.data(), im.data(), 0), 0);
    EXPECT_EQ(re, std::vector<float>(64, 2.0f));
    EXPECT_EQ(im, std::vector<float>(64, 3.0f));
  }
  float r = 1, i = 1;
  EXPECT_EQ(FFT1D(0, &r, &i, 0), 0);
  EXPECT_EQ(FFT1D(12, &r, &i, 0), 0);
}

TEST(FFT, TwiddleTables) {
  struct Case {
    int m, count;
  };
  for (const Case& c : {Case{0, 0}, Case{2, 0}, Case{3, 7}, Case{6, 63}, Case{9, 511}})
    EXPECT_EQ(FFTTwiddleCount(c.m), c.count) << c.m;
  std::vector<float> cosines(63), sines(63);
  FFTMakeTwiddles(6, cosines.data(), sines.data());
  // First block: span 8, root i = 3 at j = 5 is the angle 3 * 5 * 2 pi / 64.
  EXPECT_FLOAT_EQ(cosines[2 * 8 + 5], static_cast<float>(std::cos(15 * kTwoPi / 64)));
  EXPECT_FLOAT_EQ(sines[2 * 8 + 5], static_cast<float>(std::sin(15 * kTwoPi / 64)));
  // Second block: span 1, all roots of j = 0.
  for (int i = 56; i < 63; ++i) EXPECT_EQ(cosines[i], 1.0f);
}

TEST(FFTShift2D, MovesTheZeroFrequencyToTheMiddleAndMirrors) {
  std::vector<float> row = {0, 1, 2, 3, 4, 5, 6, 7};
  FFTShift2D(8, 1, row.data());
  EXPECT_EQ(row, (std::vector<float>{4, 3, 2, 1, 0, 7, 6, 5}));

  std::vector<float> raster(64, 0.0f);
  raster[0] = 1;  // (0, 0)
  raster[1] = 2;  // (1, 0)
  FFTShift2D(8, 8, raster.data());
  EXPECT_EQ(raster[4 * 8 + 4], 1);
  EXPECT_EQ(raster[4 * 8 + 3], 2);

  for (auto [w, h] : {std::pair{8, 8}, {16, 4}, {1, 2}, {2, 1}, {1, 1}}) {
    std::vector<float> data(w * h);
    for (int i = 0; i < w * h; ++i) data[i] = static_cast<float>(i);
    std::vector<float> once = data;
    FFTShift2D(w, h, once.data());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int ox = ((w / 2 - x) % w + w) % w;
        const int oy = ((h / 2 - y) % h + h) % h;
        EXPECT_EQ(once[y * w + x], data[oy * w + ox]);
      }
    FFTShift2D(w, h, once.data());
    EXPECT_EQ(once, data);
  }
}

}  // namespace
