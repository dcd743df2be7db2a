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

// Every row, then every column. 0, with the data untouched, when a side is
// not a power of two; else 1.
int FFT2D(int width, int height, float* re, float* im, int direction);
// One sequence of n elements; 0 when n is not a power of two.
int FFT1D(int n, float* re, float* im, int direction);

// Reorders a raster so that element k of every row and column becomes the old
// element (n/2 - k) mod n: the zero frequency moves to n/2 and the frequency
// axis is mirrored. Applying it twice restores the raster.
void FFTShift2D(int width, int height, float* data);
