#pragma once
// The record's thermal model of the index: the absolute index changes from
// 20 °C to t by (t - 20)·(a + b λ + c (t - 20))·1e-7, which the glass model
// adds before converting to air at t and p. The builder fits a, b and c to
// the maker's formula A.

#include "optics/glass/binary_layout.h"
#include "tools/catalog_builder/maker_table.h"

// Fits the model by least squares on a grid of 0.4 to 0.8 µm (as far as the
// glass's range reaches) and 0 to 40 °C, and stores it in the record; returns
// the largest deviation of the modelled index change from the maker's on the
// grid. Without formula A the record keeps no thermal data and 0 is returned;
// a model that single precision cannot hold is not stored, and infinity is
// returned.
double FitThermalModel(const TMakerGlass& glass, TBaseRecord& record);

// The record's expansion coefficient at 20 °C and its change per degree, from
// the maker's mean coefficients over temperature ranges: each taken as the
// coefficient at the middle of its range, with a straight line through them.
void SetExpansion(const TMakerGlass& glass, TBaseRecord& record);
