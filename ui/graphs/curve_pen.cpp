#include "ui/graphs/curve_pen.h"

#include <utility>

#include "ui/graphs/graph.h"

COLORREF TCurvePen::SetColor(COLORREF color) { return std::exchange(color_, color); }
int TCurvePen::SetWidth(int width) { return std::exchange(width_, width); }
int TCurvePen::SetStyle(int style) { return std::exchange(style_, style); }

void TCurvePen::LineTo(double x, double y, int draw) {
  graph_->SetPen(style_, width_, color_);
  graph_->LineTo(lastX_, lastY_, 0);
  graph_->LineTo(x, y, draw);
  lastX_ = x;
  lastY_ = y;
}

void TCurvePen::LineToLocal(double x, double y, int draw) {
  graph_->SetPen(style_, width_, color_);
  graph_->LineToLocal(static_cast<int>(lastX_), static_cast<int>(lastY_), 0);
  graph_->LineToLocal(static_cast<int>(x), static_cast<int>(y), draw);
  lastX_ = x;
  lastY_ = y;
}
