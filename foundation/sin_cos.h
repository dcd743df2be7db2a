#pragma once
// Sine and cosine of many arguments at once, in double precision, each within
// one unit in the last place of the exact value (as the C library's own), but
// several times faster: the arguments go through one branch-free loop that
// the compiler vectorises, with AVX2 where the processor has it. Arguments beyond a million in magnitude, infinite
// or NaN take the C library's sin and cos.

#include <cstddef>

// sines[i] = sin(x[i]), cosines[i] = cos(x[i]) for i < n; the arrays must not
// overlap.
void SinCos(const double* x, double* sines, double* cosines, std::size_t n);
