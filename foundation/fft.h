#pragma once
// Fast Fourier transform of complex single-precision rasters, in place. The
// real and imaginary parts lie in two float arrays, row by row (element
// (x, y) at y * width + x). Width and height are powers of two, independently.
//
// Direction 0 is the forward transform X[k] = sum x[t] e^(-2 pi i t k / n),
// unscaled; any other direction the inverse, with e^(+2 pi i t k / n) and
// division by n in every one-dimensional pass (1 / (width * height) in all).
// Frequencies come out in natural order: index k holds frequency k below n/2
// and k - n from n/2 on.

class TThreadPool;

// Every row, then every column. 0, with the data untouched, when a side is
// not a power of two or the work memory isn't there; else 1. With a pool the
// lines of each pass are shared out over its threads; every line is
// transformed alone, so the bits are the same for any number of threads.
int FFT2D(int width, int height, float* re, float* im, int direction,
          TThreadPool* pool = nullptr);
// One sequence of n elements; 0 when n is not a power of two.
int FFT1D(int n, float* re, float* im, int direction);

// Reorders a raster so that element k of every row and column becomes the old
// element (n/2 - k) mod n: the zero frequency moves to n/2 and the frequency
// axis is mirrored. Applying it twice restores the raster.
void FFTShift2D(int width, int height, float* data);
