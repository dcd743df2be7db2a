#include "foundation/fft_passes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

constexpr float kHalfSqrt2 = 0.7071067811865476f;
constexpr int kRadix = 8;
constexpr int kRootsPerRow = kRadix - 1;
constexpr double kQuarterPi = 0.78539816339744830962;
// Lines (rows or columns) are transformed this many side by side: the
// segments of a strip are long enough for whole vectors, and a strip a few
// hundred elements long stays in the core's own cache through all the passes.
constexpr int kColumnStrip = 64;
// A strip is gathered into a buffer whose rows lie this many floats apart,
// four more than the strip is wide: the eight rows of a butterfly then fall
// on different cache sets, where rows of a raster whose side is a large power
// of two would all share one.
constexpr int kStripPitch = kColumnStrip + 4;
// Floats of one plane of a raster whose columns are transformed in place:
// both planes of 64 x 64 fill the first-level data cache of today's cores.
constexpr std::ptrdiff_t kInPlaceFloats = 64 * 64;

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

// Butterflies run over groups of elements: element e of strip p of a group
// lies at p * strip + e, e = 0 ... count - 1, and no two elements of a group
// overlap, so the loop over e has no dependences and vectorises. Along a row
// the elements of a group are the j of one block and each has its own roots
// (kRootPerElement); down the columns of a raster they are the columns of a
// row segment, all with the roots of one j.

// The strips of a group: one base pointer each keeps every access a plain
// walk along e, which the vectoriser follows however the group was reached.
template <int kCount>
struct Strips {
  Strips(float* first, std::ptrdiff_t strip) {
    for (int p = 0; p < kCount; ++p) at[p] = first + p * strip;
  }
  float* at[kCount];
};

// Slot p of an 8-point butterfly takes the root of the three-bit reversal of
// p; the table rows hold roots 1 ... 7.
constexpr int kRootRowOfSlot[kRadix] = {-1, 3, 1, 5, 0, 4, 2, 6};

// The radix-8 butterflies of one group. The root of slot i of element e lies
// at cosines[(i - 1) * rootRow + e] (or + 0 when the roots are shared). The
// roots of j = 0 are all exactly 1 (kRootsOne): those butterflies leave the
// multiplications out, which would change no value, only the sign of a zero.
template <int kSign, bool kRootPerElement, bool kRootsOne = false>
inline void Butterflies8(float* r, float* q, std::ptrdiff_t strip, int count,
                         const float* __restrict cosines, const float* __restrict sines,
                         int rootRow) {
  const Strips<kRadix> re(r, strip), im(q, strip);
#pragma GCC ivdep
  for (int e = 0; e < count; ++e) {
    const int k = kRootPerElement ? e : 0;
    C a[kRadix];
    for (int p = 0; p < kRadix; ++p) a[p] = {re.at[p][e], im.at[p][e]};
    Dft8<kSign>(a);
    if (!kRootsOne)
      for (int p = 1; p < kRadix; ++p) {
        const int root = kRootRowOfSlot[p] * rootRow + k;
        a[p] = Twiddle<kSign>(a[p], cosines[root], sines[root]);
      }
    for (int p = 0; p < kRadix; ++p) re.at[p][e] = a[p].r, im.at[p][e] = a[p].i;
  }
}

// The radix-4 butterflies of one group; slots receive B0, B2, B1, B3.
template <int kSign>
inline void Butterflies4(float* r, float* q, std::ptrdiff_t strip, int count) {
  const Strips<4> re(r, strip), im(q, strip);
#pragma GCC ivdep
  for (int e = 0; e < count; ++e) {
    C y0, y1, y2, y3;
    Dft4<kSign>({re.at[0][e], im.at[0][e]}, {re.at[1][e], im.at[1][e]},
                {re.at[2][e], im.at[2][e]}, {re.at[3][e], im.at[3][e]}, y0, y1, y2, y3);
    re.at[0][e] = y0.r, im.at[0][e] = y0.i;
    re.at[1][e] = y2.r, im.at[1][e] = y2.i;
    re.at[2][e] = y1.r, im.at[2][e] = y1.i;
    re.at[3][e] = y3.r, im.at[3][e] = y3.i;
  }
}

// The radix-2 butterflies of one group: (a, b) becomes (a + b, a - b).
inline void Butterflies2(float* r, float* q, std::ptrdiff_t strip, int count) {
  const Strips<2> re(r, strip), im(q, strip);
#pragma GCC ivdep
  for (int e = 0; e < count; ++e) {
    const float ar = re.at[0][e], ai = im.at[0][e], br = re.at[1][e], bi = im.at[1][e];
    re.at[0][e] = ar + br;
    im.at[0][e] = ai + bi;
    re.at[1][e] = ar - br;
    im.at[1][e] = ai - bi;
  }
}

// The m-bit reversal of every index below n, as (i, rev(i)) pairs with
// rev(i) > i, walked with the reversed counter advanced by the carry from the
// top bit downwards.
template <typename Swap>
void BitReversedPairs(int n, Swap swap) {
  int reversed = 0;
  for (int i = 0; i < n - 1; ++i) {
    if (reversed > i) swap(i, reversed);
    int bit = n >> 1;
    while (reversed & bit) {
      reversed ^= bit;
      bit >>= 1;
    }
    reversed |= bit;
  }
}

// The passes on n = 2^m contiguous elements. Element j = 0 of a block, whose
// roots are 1, goes alone through the butterflies without multiplications,
// as the lines passes take it; the rest of the block in one vectorised loop.
template <int kSign>
void Transform(int m, int n, const float* cosines, const float* sines, float* re, float* im) {
  int offset = 0;
  for (int span = n / kRadix, k = 1; k <= m / 3; ++k, span /= kRadix) {
    for (int start = 0; start < n; start += kRadix * span) {
      Butterflies8<kSign, true, true>(re + start, im + start, span, 1, nullptr, nullptr, 0);
      Butterflies8<kSign, true>(re + start + 1, im + start + 1, span, span - 1,
                                cosines + offset + 1, sines + offset + 1, span);
    }
    offset += kRootsPerRow * span;
  }
  if (m % 3 == 2)
    for (int s = 0; s < n; s += 4) Butterflies4<kSign>(re + s, im + s, 1, 1);
  if (m % 3 == 1)
    for (int s = 0; s < n; s += 2) Butterflies2(re + s, im + s, 1, 1);
  BitReversedPairs(n, [&](int i, int j) {
    std::swap(re[i], re[j]);
    std::swap(im[i], im[j]);
  });
}

// The same passes on the columns x0 ... x0 + count - 1 of a raster of the
// given width and n = 2^m rows: each butterfly of a column sequence is done
// for all the columns at once, on row segments that lie contiguously.
template <int kSign>
void TransformColumns(int m, int n, std::ptrdiff_t width, int count, const float* cosines,
                      const float* sines, float* re, float* im) {
  const auto row = [&](int y) { return static_cast<std::ptrdiff_t>(y) * width; };
  int offset = 0;
  for (int span = n / kRadix, k = 1; k <= m / 3; ++k, span /= kRadix) {
    for (int start = 0; start < n; start += kRadix * span) {
      Butterflies8<kSign, false, true>(re + row(start), im + row(start), row(span), count,
                                       nullptr, nullptr, 0);
      for (int j = 1; j < span; ++j)
        Butterflies8<kSign, false>(re + row(start + j), im + row(start + j), row(span), count,
                                   cosines + offset + j, sines + offset + j, span);
    }
    offset += kRootsPerRow * span;
  }
  if (m % 3 == 2)
    for (int s = 0; s < n; s += 4) Butterflies4<kSign>(re + row(s), im + row(s), width, count);
  if (m % 3 == 1)
    for (int s = 0; s < n; s += 2) Butterflies2(re + row(s), im + row(s), width, count);
  BitReversedPairs(n, [&](int i, int j) {
    std::swap_ranges(re + row(i), re + row(i) + count, re + row(j));
    std::swap_ranges(im + row(i), im + row(i) + count, im + row(j));
  });
}

// dst[c * dstStride + r] = src[r * srcStride + c] for r < rows, c < cols: the
// gathering of rows into a strip buffer and their way back. Copies change no
// bit, so tiles of 8 x 8 go through vector registers where the processor
// has AVX2 and the rest one by one.
#if defined(__x86_64__)
[[gnu::target("avx2")]] void TransposeTiles8(const float* src, std::ptrdiff_t srcStride,
                                             float* dst, std::ptrdiff_t dstStride, int rows,
                                             int cols) {
  for (int r0 = 0; r0 + 8 <= rows; r0 += 8)
    for (int c0 = 0; c0 + 8 <= cols; c0 += 8) {
      const float* from = src + r0 * srcStride + c0;
      __m256 r[8], t[8], u[8];
      for (int i = 0; i < 8; ++i) r[i] = _mm256_loadu_ps(from + i * srcStride);
      for (int i = 0; i < 8; i += 2) {
        t[i] = _mm256_unpacklo_ps(r[i], r[i + 1]);
        t[i + 1] = _mm256_unpackhi_ps(r[i], r[i + 1]);
      }
      for (int i = 0; i < 8; i += 4) {
        u[i] = _mm256_shuffle_ps(t[i], t[i + 2], 0x44);
        u[i + 1] = _mm256_shuffle_ps(t[i], t[i + 2], 0xEE);
        u[i + 2] = _mm256_shuffle_ps(t[i + 1], t[i + 3], 0x44);
        u[i + 3] = _mm256_shuffle_ps(t[i + 1], t[i + 3], 0xEE);
      }
      float* to = dst + c0 * dstStride + r0;
      for (int i = 0; i < 4; ++i) {
        _mm256_storeu_ps(to + i * dstStride, _mm256_permute2f128_ps(u[i], u[i + 4], 0x20));
        _mm256_storeu_ps(to + (i + 4) * dstStride, _mm256_permute2f128_ps(u[i], u[i + 4], 0x31));
      }
    }
}
#endif

void Transpose(const float* src, std::ptrdiff_t srcStride, float* dst, std::ptrdiff_t dstStride,
               int rows, int cols) {
  int tiledRows = 0, tiledCols = 0;
#if defined(__x86_64__)
  static const bool avx2 = __builtin_cpu_supports("avx2") != 0;
  if (avx2) {
    tiledRows = rows / 8 * 8;
    tiledCols = cols / 8 * 8;
    TransposeTiles8(src, srcStride, dst, dstStride, tiledRows, tiledCols);
  }
#endif
  for (int r = 0; r < rows; ++r)
    for (int c = r < tiledRows ? tiledCols : 0; c < cols; ++c)
      dst[c * dstStride + r] = src[r * srcStride + c];
}

// count floats from one row segment to another; a whole strip's width in
// one fixed-size copy, which the compiler does in registers where a call of
// the library's copy for each short segment would cost more than the copy.
inline void CopySegment(const float* from, int count, float* to) {
  if (count == kColumnStrip)
    std::memcpy(to, from, sizeof(float) * kColumnStrip);
  else
    std::copy_n(from, count, to);
}

void Scale(float* data, int count, float scale) {
  for (int e = 0; e < count; ++e) data[e] *= scale;
}

// The columns of a strip, count wide, whose rows lie pitch apart, and the
// inverse's division by n.
void TransformStrip(int direction, int m, int n, std::ptrdiff_t pitch, int count,
                    const float* cosines, const float* sines, float scale, float* re,
                    float* im) {
  if (direction == 0) {
    TransformColumns<-1>(m, n, pitch, count, cosines, sines, re, im);
    return;
  }
  TransformColumns<+1>(m, n, pitch, count, cosines, sines, re, im);
  for (int t = 0; t < n; ++t) {
    Scale(re + t * pitch, count, scale);
    Scale(im + t * pitch, count, scale);
  }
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

// Both passes are compiled twice, the AVX2 version taken where the processor
// has it: eight lanes a vector instead of four, everything they call inlined
// into each version. FMA stays off, so both give the same bits. clang (the
// fuzz build) names the dispatcher of cloned functions apart from the
// function, so callers in other files find nothing: it gets one version.
#if defined(__clang__)
#define RUV_FFT_PASS_CLONES [[gnu::flatten]]
#else
#define RUV_FFT_PASS_CLONES [[gnu::target_clones("avx2", "default"), gnu::flatten]]
#endif
RUV_FFT_PASS_CLONES void FFT1DPass(
    int direction, int m, int n, const float* cosines, const float* sines, float* re, float* im) {
  if (direction == 0) {
    Transform<-1>(m, n, cosines, sines, re, im);
    return;
  }
  Transform<+1>(m, n, cosines, sines, re, im);
  const float scale = 1.0f / static_cast<float>(n);
  Scale(re, n, scale);
  Scale(im, n, scale);
}

int FFTStripBufferCount(int n) { return kStripPitch * n; }

RUV_FFT_PASS_CLONES void FFTLinesPass(
    int direction, int m, int n, int lines, std::ptrdiff_t lineStride,
    std::ptrdiff_t elementStride, const float* cosines, const float* sines, float* re, float* im,
    float* bufferRe, float* bufferIm) {
  const float scale = direction == 0 ? 1.0f : 1.0f / static_cast<float>(n);
  // Columns of a raster no wider than a strip and small enough to stay in
  // the core's own cache are already a strip: they are transformed where
  // they lie, with the same butterflies, and the copies are left out.
  if (elementStride != 1 && lines <= kColumnStrip &&
      static_cast<std::ptrdiff_t>(n) * elementStride <= kInPlaceFloats) {
    TransformStrip(direction, m, n, elementStride, lines, cosines, sines, scale, re, im);
    return;
  }
  for (int e0 = 0; e0 < lines; e0 += kColumnStrip) {
    const int count = std::min(kColumnStrip, lines - e0);
    // Element t of the strip's line e, in the raster and in the buffers.
    const auto at = [&](int t, int e) { return (e0 + e) * lineStride + t * elementStride; };
    const auto slot = [](int t, int e) { return t * kStripPitch + e; };
    // Rows of the raster are turned into the strip's columns; columns of the
    // raster come in as row segments, each cache line read once.
    if (elementStride == 1) {
      Transpose(re + at(0, 0), lineStride, bufferRe, kStripPitch, count, n);
      Transpose(im + at(0, 0), lineStride, bufferIm, kStripPitch, count, n);
    } else {
      for (int t = 0; t < n; ++t) {
        CopySegment(re + at(t, 0), count, bufferRe + slot(t, 0));
        CopySegment(im + at(t, 0), count, bufferIm + slot(t, 0));
      }
    }
    TransformStrip(direction, m, n, kStripPitch, count, cosines, sines, scale, bufferRe,
                   bufferIm);
    if (elementStride == 1) {
      Transpose(bufferRe, kStripPitch, re + at(0, 0), lineStride, n, count);
      Transpose(bufferIm, kStripPitch, im + at(0, 0), lineStride, n, count);
    } else {
      for (int t = 0; t < n; ++t) {
        CopySegment(bufferRe + slot(t, 0), count, re + at(t, 0));
        CopySegment(bufferIm + slot(t, 0), count, im + at(t, 0));
      }
    }
  }
}
