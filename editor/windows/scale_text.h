#pragma once
// The drawing scale of a graph view as the editor shows it: how many
// millimetres of the system one millimetre of the screen stands for.

#include <string>

class TGraph;

// Millimetres of the screen one pixel counts for, from the view's logical
// pixels per inch and the screen correction 1.35; single precision.
float ScreenMillimetresPerPixel(const TGraph& view);
// System units a pixel of the view's world window stands for, over the
// screen millimetres of a pixel: the N of the scale 1 : N.
float ViewScaleDenominator(const TGraph& view);
// " (1:N)" with four decimals below 0.01, three below 0.1, else one.
std::string FormatScaleText(const TGraph& view);
std::string FormatScaleText(float scale);
