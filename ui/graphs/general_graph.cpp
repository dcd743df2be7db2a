#include "ui/graphs/general_graph.h"

#include "platform/gdi/gdi.h"
#include "ui/graphs/axes.h"
#include "ui/graphs/axis_scale.h"

TGGraph::TGGraph(TWindow* parent, DWORD style, COLORREF background, TOPalette* palette,
                 TModule* module)
    : TGraph(parent, style, background, palette, module) {
  ClearFrame();
}

TGGraph::TGGraph(TWindow* parent, int x, int y, int width, int height, DWORD style,
                 COLORREF background, TOPalette* palette, TModule* module)
    : TGraph(parent, x, y, width, height, style, background, palette, module) {
  ClearFrame();
}

TGGraph::TGGraph(TDialog* dialog, int controlId, COLORREF background, DWORD style,
                 TOPalette* palette, TModule* module)
    : TGraph(dialog, controlId, background, style, palette, module) {
  ClearFrame();
}

TGGraph::TGGraph(TDialog* dialog, int controlId, int x, int y, int width, int height,
                 COLORREF background, DWORD style, TOPalette* palette, TModule* module)
    : TGraph(dialog, controlId, x, y, width, height, background, style, palette, module) {
  ClearFrame();
}

void TGGraph::SetupWindow() {
  TGraph::SetupWindow();
  frame_ = TRect(0, 0, 0, 0);
}

void TGGraph::SetFrame(int left, int top, int right, int bottom) {
  enabled_ = 1;
  frame_ = TRect(left, top, right, bottom);
  DrawFrame();
}

void TGGraph::EnableFrame(int on) {
  DrawFrame();
  enabled_ = on;
  if (!on) frame_ = TRect(0, 0, 0, 0);
}

void TGGraph::ClearFrame() {
  dragging_ = 0;
  enabled_ = 0;
}

void TGGraph::DrawFrame() {
  const int previous = SetROP2(R2_XORPEN);
  SetPen(PS_DOT, 1, RGB(255, 255, 255));
  LineToLocal(frame_.left, frame_.top, 0);
  LineToLocal(frame_.right, frame_.top, 1);
  LineToLocal(frame_.right, frame_.bottom, 1);
  LineToLocal(frame_.left, frame_.bottom, 1);
  LineToLocal(frame_.left, frame_.top, 1);
  ReleasePens();
  SetROP2(previous);
}

void TGGraph::DrawGrid(double xStep, double yStep, int edges) {
  if (xStep > kStepNotGiven) DrawScaleLinesX(*this, xStep, edges);
  if (yStep > kStepNotGiven) DrawScaleLinesY(*this, yStep, edges);
}

TPoint TGGraph::Local(const TPoint& bitmapPoint) const {
  return DeviceToLocal(bitmapPoint.x, bitmapPoint.y);
}

void TGGraph::EvLButtonDown(UINT modKeys, TPoint& point) {
  TGraph::EvLButtonDown(modKeys, point);
  if (!enabled_) return;
  dragging_ = 1;
  const TPoint p = Local(point);
  if (frame_.Contains(p)) {
    anchor_ = p;
  } else {
    DrawFrame();
    frame_ = TRect(p.x, p.y, p.x, p.y);
    anchor_ = TPoint(p.x - 1, p.y - 1);
  }
}

void TGGraph::EvMouseMove(UINT modKeys, TPoint& point) {
  TGraph::EvMouseMove(modKeys, point);
  if (!enabled_ || !dragging_) return;
  const TPoint p = Local(point);
  DrawFrame();
  if (frame_.Contains(anchor_)) {
    frame_.Offset(p.x - anchor_.x, p.y - anchor_.y);
    anchor_ = p;
  } else {
    frame_.right = p.x;
    frame_.bottom = p.y;
  }
  DrawFrame();
}

void TGGraph::EvLButtonUp(UINT modKeys, TPoint& point) {
  TGraph::EvLButtonUp(modKeys, point);
  if (enabled_) dragging_ = 0;
}

TGGraph* NewGGraph(TWindow* parent, DWORD style, COLORREF background, TOPalette* palette,
                   TModule* module) {
  return NewShownGraph<TGGraph>(nullptr, parent, style, background, palette, module);
}

TGGraph* NewGGraph(TWindow* parent, int x, int y, int width, int height, DWORD style,
                   COLORREF background, TOPalette* palette, TModule* module) {
  return NewShownGraph<TGGraph>(nullptr, parent, x, y, width, height, style, background, palette,
                                module);
}

TGGraph* NewGGraph(TWindow* parent, const char* title, DWORD style, COLORREF background,
                   TOPalette* palette, TModule* module) {
  return NewShownGraph<TGGraph>(title, parent, style, background, palette, module);
}

TGGraph* NewGGraph(TWindow* parent, const char* title, int x, int y, int width, int height,
                   DWORD style, COLORREF background, TOPalette* palette, TModule* module) {
  return NewShownGraph<TGGraph>(title, parent, x, y, width, height, style, background, palette,
                                module);
}
