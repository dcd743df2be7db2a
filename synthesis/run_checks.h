#pragma once
// Checks of the run parameters before a synthesis divides by them.

class TTestImage;

// 1 when fieldSize is positive; else the warning "Parameter 'Size' can not
// be 0!" and 0.
int CheckFieldSize(const TTestImage& run);
