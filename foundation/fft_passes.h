#pragma once
// The one-dimensional passes under FFT2D and FFT1D, on one sequence or on many
// lines side by side: radix-8 decimation in frequency (floor(m/3) passes),
// then one radix-4 or radix-2 pass when m mod 3 is 2 or 1, then the
// bit-reversal reordering, on tables of twiddle factors built once per length
// (n = 2^m).
//
// Tables: one block per radix-8 pass k = 1 ... floor(m/3), serving the span
// L = 2^(m - 3k); within a block, for i = 1 ... 7, the L values cos and sin
// of i * j * 2 pi / (8L), j = 0 ... L - 1 (formed in double precision).

#include <cstddef>

// Number of floats in each of the two tables for exponent m.
int FFTTwiddleCount(int m);
// Fills the cosine and sine tables for exponent m.
void FFTMakeTwiddles(int m, float* cosines, float* sines);
// Transforms n = 2^m contiguous elements with the tables of m.
void FFT1DPass(int direction, int m, int n, const float* cosines, const float* sines, float* re,
               float* im);
// Transforms `lines` sequences of n = 2^m elements with the tables of m,
// element t of line e lying at e * lineStride + t * elementStride: the rows of
// a raster (lineStride = width, elementStride = 1) or its columns (1, width).
// Strips of neighbouring lines are gathered into the two buffers
// (FFTStripBufferCount(n) floats each) and transformed there side by side,
// each butterfly for all the strip's lines at once. Each line gets exactly the
// bits FFT1DPass gives it as a contiguous sequence.
int FFTStripBufferCount(int n);
void FFTLinesPass(int direction, int m, int n, int lines, std::ptrdiff_t lineStride,
                  std::ptrdiff_t elementStride, const float* cosines, const float* sines,
                  float* re, float* im, float* bufferRe, float* bufferIm);
