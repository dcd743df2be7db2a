#pragma once
// Tolerances that many tests share, named by what a difference of that size
// means, and the degree in radians. Lengths are in mm, angles in radians.
// A tolerance that only one test needs stays beside that test.

#include <numbers>

// A value near one (a direction cosine, an index, an angle in radians) from
// one or two operations done another way: ulp(1) is 2.2e-16, so this allows
// a few units in the last place.
inline constexpr double kFewUlps = 1e-15;

// A value near one at the end of a short chain of operations, such as a
// rotation there and back or one refraction: a few dozen ulps.
inline constexpr double kShortChain = 1e-14;

// The same arithmetic in another order or by another formula, on lengths of
// up to some hundred mm and on values near one: ulp(100) is 1.4e-14, so this
// leaves about a hundred ulps on the longest lengths and catches any slip of
// the formula itself.
inline constexpr double kSameArithmetic = 1e-12;

// A result that went through many steps (a trace through several surfaces, a
// solve, an edit taken through the view's mapping or the document) against a
// closed form: far above the rounding such chains gather, far below any
// length that matters optically (a picometre).
inline constexpr double kManySteps = 1e-9;

// A value near one that passed through single precision, as image files and
// point spread grids hold it: a float's ulp(1) is 1.2e-7, so this allows a
// few of them, or the rounding of a sum of floats.
inline constexpr double kFloatRounding = 1e-6;

// A variable or a target that the optimiser drives to an exact solution: it
// stops once a step improves the merit (a sum of squares) by less than its
// threshold, which leaves the residuals about this large.
inline constexpr double kOptimiserStop = 1e-6;

// An index read off a glass's table between its tabulated wavelengths
// (straight lines or a spline) against the formula it was tabulated from.
inline constexpr double kInterpolatedIndex = 2e-5;

// A position read off a raster or a sampled grid (a view, a font, the first
// dark ring of a point spread function) is known to the nearest pixel.
inline constexpr double kOnePixel = 1.0;

// A page size read back from a PDF, in points, against A4 taken as 595 x 842
// points: A4 is 595.3 x 841.9.
inline constexpr double kWholePoint = 1.0;

// One degree in radians, as closely as a double holds it.
inline constexpr double kDegree = std::numbers::pi / 180;

// The program's own radians per degree, cut to 14 digits, with which its angle
// fields and files convert: a test that expects what the program stores
// multiplies by this one, not by kDegree.
inline constexpr double kProgramDegree = 0.01745329251994;
