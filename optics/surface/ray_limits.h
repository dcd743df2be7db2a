#pragma once
// Numerical limits shared by the surface operations.

// Magnitudes below this count as zero before a division.
constexpr double kTinyMagnitude = 8.43e-37;
// Iterative intersections give up after this many steps: a ray that does not
// converge is reported as not meeting the surface instead of hanging.
constexpr int kMaxSolverSteps = 100;
