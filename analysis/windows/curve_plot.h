#pragma once
// Draws one plot of the aberrations window from the computed curves: axes
// over the plot's ranges, then one curve per slot in its colour. A curve is
// drawn as a line through the samples whose rays passed, broken wherever a
// ray did not pass (that sample is shown as a dot), a sample is missing or
// lies beyond ten times the plotted range.

#include <vector>

#include "analysis/aberration_curves.h"

class TGraph;
class TOPalette;

void DrawCurvePlot(TGraph& plot, const TAberrationCurves& curves, const TCurveFan& fan,
                   TOPalette* palette);
// Over a drawn plot, one line per beam that does not pass, "Beam %g: Rays
// does not pass!" with the field value times factor (the beam list's unit).
void DrawNotPassing(TGraph& plot, const std::vector<double>& fields, double factor);
// The axis font of the analysis plots: "MS Serif", 0.6 of the system font.
int AnalysisAxisFontHeight();
