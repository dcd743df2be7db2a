#pragma once
// The fits of a binary record's formula to an index known as a function of
// the wavelength, over the record's range [LambdaMin, LambdaMax]: linear
// least squares on nodes crowded towards the ends of the range, where a
// polynomial fit strays most; its quality is the largest deviation on a
// dense grid, evaluated by the glass model itself.

#include <functional>

#include "optics/glass/binary_layout.h"

using TIndexFunction = std::function<double(double lambda_um)>;

// Largest |n(λ) - target(λ)| of the record over its range; infinity where the
// record gives no index.
double LargestDeviation(const TBaseRecord& record, const TIndexFunction& target);

// Formula 0 with the pole of least deviation among poles below the shortest
// wavelength's square; false when no pole gives a fit.
bool FitPolynomial(TBaseRecord& record, const TIndexFunction& target);

// The record's own power series or Sellmeier formula (its poles kept) fitted
// anew, on the terms it uses and a constant, to a target close to the index it
// gives now; false when the record has another formula or the terms cannot be
// fitted.
bool RefitFormula(TBaseRecord& record, const TIndexFunction& target);
