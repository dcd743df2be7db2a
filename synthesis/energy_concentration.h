#pragma once
// How the energy of a square intensity raster (a PSF) concentrates round its
// peak. EnergyConcentration finds the peak (first strict maximum in row-major
// order) and builds the summed-area table; EnergyConcentrationCurve grows a
// square of side 2k round a centre that climbs, one pixel at a time, to where
// the square holds the most energy, and records the fraction for each k.

#include "foundation/mem.h"
#include "foundation/points.h"

// Peak: x column, y row, z intensity. table becomes the summed-area table.
DPOINT3 EnergyConcentration(const Mem<float>& raster, Mem<float>& table);
// Point k: x, y the square's centre, z the fraction of the total energy.
// An all-zero raster gives the warning "Not enough information" and leaves
// the curve as it was.
void EnergyConcentrationCurve(const Mem<float>& table, const DPOINT3& peak, Mem<DPOINT3>& curve);
