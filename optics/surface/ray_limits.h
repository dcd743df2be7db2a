#pragma once
// Numerical limits shared by the surface operations.

// Magnitudes below this count as zero before a division.
constexpr double kTinyMagnitude = 8.43e-37;
// Iterative intersections give up after this many steps: a ray that does not
// converge is reported as not meeting the surface instead of hanging.
constexpr int kMaxSolverSteps = 100;
// A bound circle is widened by this factor on its square so that rays aimed
// exactly at the rim pass.
constexpr double kBoundTolerance = 1.000001;
// Incidence cosines up to this magnitude are rounding errors of unit vectors.
constexpr double kCosineTolerance = 1.000001;
// Quadratic coefficients and discriminants below this magnitude count as zero.
constexpr double kFlatQuadratic = 1e-10;
// The standard asphere's Newton search: its last step (mm), and the value of
// 1 − K·c²·ρ² at or below which a point lies beyond the rim.
constexpr double kStandardStep = 1e-12;
constexpr double kStandardRim = 1e-14;
