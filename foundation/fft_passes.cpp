#include "foundation/fft_passes.h"

#include <cmath>
#include <utility>

namespace {

constexpr float kHalfSqrt2 = 0.7071067811865476f;
constexpr int kRadix = 8;
constexpr int kRootsPerRow = kRadix - 1;
constexpr double kQuarterPi = 0.78539816339744830962;

// Complex helpers on separate real and imaginary parts. kSign is the sign of
// the exponent: +1 for the inverse, -1 for the forward transform, which is
// computed directly with conjugate roots rather than by conjugating the data.
struct C {
  float r, i;
};
inline C Add(C a, C b) { return {a.r + b.r, a.i + b.i}; }
inline C Sub(C a, C b) { return {a.r - b.r, a.i - b.i}; }
// Times kSign * i.
template <int kSign>
inline C TimesI(C a) {
  return kSign > 0 ? C{-a.i, a.r} : C{a.i, -a.r};
}
// Times e^(kSign * i pi/4) and e^(kSign * 3i pi/4).
template <int kSign>
inline C TimesW1(C a) {
  return kSign > 0 ? C{(a.r - a.i) * kHalfSqrt2, (a.i + a.r) * kHalfSqrt2}
                   : C{(a.r + a.i) * kHalfSqrt2, (a.i - a.r) * kHalfSqrt2};
}
template <int kSign>
inline C TimesW3(C a) {
  return kSign > 0 ? C{(-a.r - a.i) * kHalfSqrt2, (a.r - a.i) * kHalfSqrt2}
                   : C{(a.i - a.r) * kHalfSqrt2, (-a.r - a.i) * kHalfSqrt2};
}
// Times the table root (c, s), conjugated for the forward transform.
template <int kSign>
inline C Twiddle(C a, float c, float s) {
  return kSign > 0 ? C{a.r * c - a.i * s, a.i * c + a.r * s}
                   : C{a.r * c + a.i * s, a.i * c - a.r * s};
}

// 4-point transform; results in natural order.
template <int kSign>
inline void Dft4(C x0, C x1, C x2, C x3, C& y0, C& y1, C& y2, C& y3) {
  const C s02 = Add(x0, x2), d02 = Sub(x0, x2);
  const C s13 = Add(x1, x3), d13 = TimesI<kSign>(Sub(x1, x3));
  y0 = Add(s02, s13);
  y2 = Sub(s02, s13);
  y1 = Add(d02, d13);
  y3 = Sub(d02, d13);
}

// 8-point transform of a[0..7]; slot p receives A of the three-bit reversal
// of p: A0, A4, A2, A6, A1, A5, A3, A7.
template <int kSign>
inline void Dft8(C* a) {
  const C b0 = Add(a[0], a[4]), b4 = Sub(a[0], a[4]);
  const C b1 = Add(a[1], a[5]), b5 = TimesW1<kSign>(Sub(a[1], a[5]));
  const C b2 = Add(a[2], a[6]), b6 = TimesI<kSign>(Sub(a[2], a[6]));
  const C b3 = Add(a[3], a[7]), b7 = TimesW3<kSign>(Sub(a[3], a[7]));
  C y0, y2, y4, y6, y1, y3, y5, y7;
  Dft4<kSign>(b0, b1, b2, b3, y0, y2, y4, y6);
  Dft4<kSign>(b4, b5, b6, b7, y1, y3, y5, y7);
  a[0] = y0;
  a[1] = y4;
  a[2] = y2;
  a[3] = y6;
  a[4] = y1;
  a[5] = y5;
  a[6] = y3;
  a[7] = y7;
}

// The three-bit reversal of the slots, which picks each slot's root.
constexpr int kSlotRoot[kRadix] = {0, 4, 2, 6, 1, 5, 3, 7};

// One radix-8 pass with span L: the butterflies of every block of 8L
// elements, j = 0 ... L-1 running over contiguous strips so the loop
// vectorises. Block roots of i = 1..7 lie at cosines[(i - 1) * L + j].
template <int kSign>
void Radix8Pass(int n, int span, const float* cosines, const float* sines, float* re, float* im) {
  const int stride = kRadix * span;
  for (int start = 0; start < n; start += stride) {
    float* __restrict r = re + start;
    float* __restrict q = im + start;
    for (int j = 0; j < span; ++j) {
      C a[kRadix];
      for (int p = 0; p < kRadix; ++p) a[p] = {r[p * span + j], q[p * span + j]};
      Dft8<kSign>(a);
      r[j] = a[0].r;
      q[j] = a[0].i;
      for (int p = 1; p < kRadix; ++p) {
        // The root of j = 0 is 1: no multiplication.
        const int row = (kSlotRoot[p] - 1) * span + j;
        const C t = j == 0 ? a[p] : Twiddle<kSign>(a[p], cosines[row], sines[row]);
        r[p * span + j] = t.r;
        q[p * span + j] = t.i;
      }
    }
  }
}

template <int kSign>
void Radix4Pass(int n, float* re, float* im) {
  for (int s = 0; s < n; s += 4) {
    C y0, y1, y2, y3;
    Dft4<kSign>({re[s], im[s]}, {re[s + 1], im[s + 1]}, {re[s + 2], im[s + 2]},
                {re[s + 3], im[s + 3]}, y0, y1, y2, y3);
    // Slots receive B0, B2, B1, B3.
    re[s] = y0.r, im[s] = y0.i;
    re[s + 1] = y2.r, im[s + 1] = y2.i;
    re[s + 2] = y1.r, im[s + 2] = y1.i;
    re[s + 3] = y3.r, im[s + 3] = y3.i;
  }
}

void Radix2Pass(int n, float* re, float* im) {
  for (int s = 0; s < n; s += 2) {
    const float ar = re[s], ai = im[s];
    re[s] = ar + re[s + 1];
    im[s] = ai + im[s + 1];
    re[s + 1] = ar - re[s + 1];
    im[s + 1] = ai - im[s + 1];
  }
}

void BitReverse(int n, float* re, float* im) {
  int reversed = 0;
  for (int i = 0; i < n - 1; ++i) {
    if (reversed > i) {
      std::swap(re[i], re[reversed]);
      std::swap(im[i], im[reversed]);
    }
    // Advance the reversed counter: carry from the top bit downwards.
    int bit = n >> 1;
    while (reversed & bit) {
      reversed ^= bit;
      bit >>= 1;
    }
    reversed |= bit;
  }
}

template <int kSign>
void Transform(int m, int n, const float* cosines, const float* sines, float* re, float* im) {
  int offset = 0;
  for (int span = n / kRadix, k = 1; k <= m / 3; ++k, span /= kRadix) {
    Radix8Pass<kSign>(n, span, cosines + offset, sines + offset, re, im);
    offset += kRootsPerRow * span;
  }
  if (m % 3 == 2) Radix4Pass<kSign>(n, re, im);
  if (m % 3 == 1) Radix2Pass(n, re, im);
  BitReverse(n, re, im);
}

}  // namespace

int FFTTwiddleCount(int m) {
  int count = 0;
  for (int k = 1; k <= m / 3; ++k) count += kRootsPerRow << (m - 3 * k);
  return count;
}

void FFTMakeTwiddles(int m, float* cosines, float* sines) {
  int offset = 0;
  for (int k = 1; k <= m / 3; ++k) {
    const int span = 1 << (m - 3 * k);
    for (int i = 1; i <= kRootsPerRow; ++i)
      for (int j = 0; j < span; ++j) {
        const double angle = i * (j * kQuarterPi / span);
        cosines[offset + (i - 1) * span + j] = static_cast<float>(std::cos(angle));
        sines[offset + (i - 1) * span + j] = static_cast<float>(std::sin(angle));
      }
    offset += kRootsPerRow * span;
  }
}

void FFT1DPass(int direction, int m, int n, const float* cosines, const float* sines, float* re,
               float* im) {
  if (direction == 0) {
    Transform<-1>(m, n, cosines, sines, re, im);
    return;
  }
  Transform<+1>(m, n, cosines, sines, re, im);
  const float scale = 1.0f / static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    re[i] *= scale;
    im[i] *= scale;
  }
}
