#include "foundation/fft.h"

#include <algorithm>
#include <memory>
#include <new>

#include "foundation/fft_passes.h"

namespace {

// log2 of n, or -1 when n is not a positive power of two.
int Exponent(int n) {
  if (n <= 0 || (n & (n - 1)) != 0) return -1;
  int m = 0;
  while ((1 << m) < n) ++m;
  return m;
}

template <typename T>
std::unique_ptr<T[]> NewArray(std::size_t n) {
  return std::unique_ptr<T[]>(new (std::nothrow) T[n]);
}

void Reverse(float* data, int first, int last, int stride) {
  const auto at = [&](int i) -> float& {
    return data[static_cast<std::size_t>(i) * static_cast<std::size_t>(stride)];
  };
  while (first < last) {
    std::swap(at(first), at(last));
    ++first;
    --last;
  }
}

}  // namespace

int FFT1D(int n, float* re, float* im, int direction) {
  const int m = Exponent(n);
  if (m < 0) return 0;
  const int count = FFTTwiddleCount(m);
  auto cosines = NewArray<float>(static_cast<std::size_t>(count) + 1);
  auto sines = NewArray<float>(static_cast<std::size_t>(count) + 1);
  if (!cosines || !sines) return 0;
  FFTMakeTwiddles(m, cosines.get(), sines.get());
  FFT1DPass(direction, m, n, cosines.get(), sines.get(), re, im);
  return 1;
}

int FFT2D(int width, int height, float* re, float* im, int direction) {
  const int mw = Exponent(width);
  const int mh = Exponent(height);
  if (mw < 0 || mh < 0) return 0;
  const int count = FFTTwiddleCount(std::max(mw, mh));
  auto cosines = NewArray<float>(static_cast<std::size_t>(count) + 1);
  auto sines = NewArray<float>(static_cast<std::size_t>(count) + 1);
  const auto strip = static_cast<std::size_t>(FFTStripBufferCount(std::max(width, height)));
  auto stripRe = NewArray<float>(strip);
  auto stripIm = NewArray<float>(strip);
  if (!cosines || !sines || !stripRe || !stripIm) return 0;

  FFTMakeTwiddles(mw, cosines.get(), sines.get());
  FFTLinesPass(direction, mw, width, height, width, 1, cosines.get(), sines.get(), re, im,
               stripRe.get(), stripIm.get());
  if (mh != mw) FFTMakeTwiddles(mh, cosines.get(), sines.get());
  FFTLinesPass(direction, mh, height, width, 1, width, cosines.get(), sines.get(), re, im,
               stripRe.get(), stripIm.get());
  return 1;
}

void FFTShift2D(int width, int height, float* data) {
  // new[k] = old[(n/2 - k) mod n] is two reversals: of 0 ... n/2 and of
  // n/2 + 1 ... n - 1.
  for (int y = 0; y < height; ++y) {
    float* row = data + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    Reverse(row, 0, width / 2, 1);
    Reverse(row, width / 2 + 1, width - 1, 1);
  }
  for (int x = 0; x < width; ++x) {
    Reverse(data + x, 0, height / 2, width);
    Reverse(data + x, height / 2 + 1, height - 1, width);
  }
}
