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
inline C Add(C a, C b) {
  return {a.r + b.r, a.i + b.i};
}
inline C Sub(C a, C b) {
  return {a.r - b.r, a.i - b.i};
}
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

// The butterfly of element j of every strip, written out in full so that the
// loop over j has no inner loops or branches and vectorises.
template <int kSign>
inline void Butterfly8(float* __restrict r, float* __restrict q, int span, int j,
                       const float* __restrict cosines, const float* __restrict sines) {
  const int s1 = span, s2 = 2 * span, s3 = 3 * span, s4 = 4 * span, s5 = 5 * span, s6 = 6 * span,
            s7 = 7 * span;
  C a[kRadix] = {{r[j], q[j]},           {r[s1 + j], q[s1 + j]}, {r[s2 + j], q[s2 + j]},
                 {r[s3 + j], q[s3 + j]}, {r[s4 + j], q[s4 + j]}, {r[s5 + j], q[s5 + j]},
                 {r[s6 + j], q[s6 + j]}, {r[s7 + j], q[s7 + j]}};
  Dft8<kSign>(a);
  // Slot p takes the root of the three-bit reversal of p: 4, 2, 6, 1, 5, 3, 7.
  a[1] = Twiddle<kSign>(a[1], cosines[s3 + j], sines[s3 + j]);
  a[2] = Twiddle<kSign>(a[2], cosines[s1 + j], sines[s1 + j]);
  a[3] = Twiddle<kSign>(a[3], cosines[s5 + j], sines[s5 + j]);
  a[4] = Twiddle<kSign>(a[4], cosines[j], sines[j]);
  a[5] = Twiddle<kSign>(a[5], cosines[s4 + j], sines[s4 + j]);
  a[6] = Twiddle<kSign>(a[6], cosines[s2 + j], sines[s2 + j]);
  a[7] = Twiddle<kSign>(a[7], cosines[s6 + j], sines[s6 + j]);
  r[j] = a[0].r, q[j] = a[0].i;
  r[s1 + j] = a[1].r, q[s1 + j] = a[1].i;
  r[s2 + j] = a[2].r, q[s2 + j] = a[2].i;
  r[s3 + j] = a[3].r, q[s3 + j] = a[3].i;
  r[s4 + j] = a[4].r, q[s4 + j] = a[4].i;
  r[s5 + j] = a[5].r, q[s5 + j] = a[5].i;
  r[s6 + j] = a[6].r, q[s6 + j] = a[6].i;
  r[s7 + j] = a[7].r, q[s7 + j] = a[7].i;
}

// One radix-8 pass with span L: the butterflies of every block of 8L
// elements, j = 0 ... L-1 running over contiguous strips so the loop
// vectorises. Block roots of i = 1..7 lie at cosines[(i - 1) * L + j].
template <int kSign>
void Radix8Pass(int n, int span, const float* __restrict cosines, const float* __restrict sines,
                float* __restrict re, float* __restrict im) {
  const int stride = kRadix * span;
  for (int start = 0; start < n; start += stride) {
    float* __restrict r = re + start;
    float* __restrict q = im + start;
    // The eight strips of a block never overlap: element j of each is read
    // and written by iteration j alone. The roots of j = 0 are exactly 1, so
    // j = 0 goes through the same multiplications, which change no finite
    // value, and the loop stays whole for the vectoriser.
#pragma GCC ivdep
    for (int j = 0; j < span; ++j) Butterfly8<kSign>(r, q, span, j, cosines, sines);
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
