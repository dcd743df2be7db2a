#pragma once
// Readable steps for grids, axes and sampling.

// Rounds a positive value to 1, 1.5, 2, 2.5, 4, 5 or 8 times a power of ten
// (the nearest mantissa, the smaller on a tie) and gives the following such
// step (after 8 the next power of ten).
void NiceScaleStep(double value, double& step, double& nextStep);
