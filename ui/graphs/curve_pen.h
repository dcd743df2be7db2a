#pragma once
// TCurvePen: one curve of several in a graph, with its own pen and its own
// current point, so curves can be drawn interleaved.

#include "platform/win/types.h"

class TGraph;

class TCurvePen {
 public:
  TCurvePen(TGraph* graph, COLORREF color, int width, int style)
      : graph_(graph), color_(color), style_(style), width_(width) {}

  COLORREF SetColor(COLORREF color);
  int SetWidth(int width);
  int SetStyle(int style);
  void LineTo(double x, double y, int draw);        // world units
  void LineToLocal(double x, double y, int draw);   // local pixels

 private:
  TGraph* graph_;
  COLORREF color_;
  int style_;
  int width_;
  double lastX_ = 0.0, lastY_ = 0.0;
};
