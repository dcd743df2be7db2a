#include "foundation/sin_cos.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// x is reduced to r = x - q pi/2, |r| <= pi/4, with q the nearest integer to
// x 2/pi; then sin x and cos x are +-sin r or +-cos r by the quadrant q mod 4.
constexpr double kTwoOverPi = 6.36619772367581382433e-01;
// pi/2 as three parts of 33 significant bits and the tail of the third: q
// times each part is exact for |q| < 2^20, so r comes out to about 2^-115 of
// x, enough that even an x close to a multiple of pi/2 keeps r's own digits.
constexpr double kHalfPi1 = 1.57079632673412561417e+00;
constexpr double kHalfPi2 = 6.07710050630396597660e-11;
constexpr double kHalfPi3 = 2.02226624871116645580e-21;
constexpr double kHalfPi3Tail = 8.47842766036889956997e-32;
// Beyond this |x|, q no longer fits the exact products.
constexpr double kLargestReduced = 1.0e6;
// Adding 1.5 * 2^52 rounds to the nearest integer, which then sits in the low
// bits of the sum's significand.
constexpr double kRoundingShift = 6755399441055744.0;

// Minimax polynomials of sin and cos on [-pi/4, pi/4] (fdlibm's kernel
// coefficients), each with the first-order correction for the reduced
// argument's tail y.
constexpr double kS1 = -1.66666666666666324348e-01, kS2 = 8.33333333332248946124e-03,
                 kS3 = -1.98412698298579493134e-04, kS4 = 2.75573137070700676789e-06,
                 kS5 = -2.50507602534068634195e-08, kS6 = 1.58969099521155010221e-10;
constexpr double kC1 = 4.16666666666666019037e-02, kC2 = -1.38888888888741095749e-03,
                 kC3 = 2.48015872894767294178e-05, kC4 = -2.75573143513906633035e-07,
                 kC5 = 2.08757232129817482790e-09, kC6 = -1.13596475577881948265e-11;

inline double ReducedSin(double x, double y) {
  const double z = x * x, w = z * z;
  const double r = kS2 + z * (kS3 + z * kS4) + z * w * (kS5 + z * kS6);
  const double v = z * x;
  return x - ((z * (0.5 * y - v * r) - y) - v * kS1);
}

inline double ReducedCos(double x, double y) {
  const double z = x * x, w = z * z;
  const double r = z * (kC1 + z * (kC2 + z * kC3)) + w * w * (kC4 + z * (kC5 + z * kC6));
  const double hz = 0.5 * z;
  const double v = 1.0 - hz;
  // 1 - z/2 rounded, plus what that rounding lost: keeps cos near 1 exact.
  return v + (((1.0 - v) - hz) + (z * r - x * y));
}

// head -= product, where carry holds what earlier subtractions lost to
// rounding; afterwards carry holds what this one lost, to be taken off with
// the next, smaller part.
inline void SubtractPart(double& head, double& carry, double product) {
  const double w = product - carry;
  const double t = head - w;
  carry = (head - t) - w;
  head = t;
}

}  // namespace

// Compiled twice, the AVX2 version taken where the processor has it: four
// arguments a vector instead of two. FMA stays off, so both give the same bits.
// clang (the fuzz build) names the dispatcher of cloned functions apart from
// the function, so callers in other files find nothing: it gets one version.
#if defined(__clang__)
#define RUV_SIN_COS_CLONES
#else
#define RUV_SIN_COS_CLONES [[gnu::target_clones("avx2", "default")]]
#endif
RUV_SIN_COS_CLONES void SinCos(const double* x, double* sines,
                                                      double* cosines, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const double a = x[i];
    const double shifted = a * kTwoOverPi + kRoundingShift;
    const double q = shifted - kRoundingShift;
    std::uint64_t bits;
    std::memcpy(&bits, &shifted, sizeof bits);
    const unsigned quadrant = static_cast<unsigned>(bits & 3u);
    double head = a - q * kHalfPi1;  // exact
    double carry = 0.0;
    SubtractPart(head, carry, q * kHalfPi2);
    SubtractPart(head, carry, q * kHalfPi3);
    const double w = q * kHalfPi3Tail - carry;
    const double r = head - w;
    const double tail = (head - r) - w;
    const double s = ReducedSin(r, tail), c = ReducedCos(r, tail);
    const double sine = (quadrant & 1u) ? c : s;
    const double cosine = (quadrant & 1u) ? s : c;
    sines[i] = (quadrant & 2u) ? -sine : sine;
    cosines[i] = ((quadrant + 1u) & 2u) ? -cosine : cosine;
  }
  // Kept out of the loop above so that it stays free of branches.
  for (std::size_t i = 0; i < n; ++i)
    if (!(std::fabs(x[i]) <= kLargestReduced)) {
      sines[i] = std::sin(x[i]);
      cosines[i] = std::cos(x[i]);
    }
}
