#pragma once
// The coordinate axes of every plot: two axis lines through the world
// window, ticks at nice steps, labels in a small serif font with a common
// power of ten shown once at the end of the axis, optional dotted grids.

#include "platform/win/types.h"

class TGraph;
class TOFont;

// Steps in world units (0: a fifth of the range); divisions are the tick
// intervals per labelled step. gridMode: units digit > 0 vertical grid lines,
// gridMode > 10 horizontal ones too (0 and 10: none, 1, 11, 20 ...). Nothing
// is drawn for an empty world range.
void DrawAxes(TGraph& graph, double xStep, int xDivisions, double yStep, int yDivisions,
              int gridMode, const TOFont* font = nullptr);
// One axis through the given crossing; returns the step used.
double DrawAxisX(TGraph& graph, double y, double step, int divisions, const TOFont* font = nullptr);
double DrawAxisY(TGraph& graph, double x, double step, int divisions, const TOFont* font = nullptr);
// Dotted lines at the multiples of step across the world window; with
// edges = 1 also along both edges of the window.
void DrawScaleLinesX(TGraph& graph, double step, int edges);
void DrawScaleLinesY(TGraph& graph, double step, int edges);
// One dot every 5 pixels; full starts at the line's end instead of 5 in.
void DottedLineV(TGraph& graph, double x, double y1, double y2, COLORREF color, int full);
void DottedLineH(TGraph& graph, double y, double x1, double x2, COLORREF color, int full);
