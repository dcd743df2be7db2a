#include "ui/graphs/graph.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/win/win.h"

TGraph::TGraph(TWindow* parent, DWORD style, COLORREF background, TOPalette* palette,
               TModule* module)
    : TGraphWindow(parent, style, background, palette, module) {}

TGraph::TGraph(TWindow* parent, int x, int y, int width, int height, DWORD style,
               COLORREF background, TOPalette* palette, TModule* module)
    : TGraphWindow(parent, x, y, width, height, style, background, palette, module) {}

TGraph::TGraph(TDialog* dialog, int controlId, COLORREF background, DWORD style,
               TOPalette* palette, TModule* module)
    : TGraphWindow(dialog, controlId, background, style, palette, module) {}

TGraph::TGraph(TDialog* dialog, int controlId, int x, int y, int width, int height,
               COLORREF background, DWORD style, TOPalette* palette, TModule* module)
    : TGraphWindow(dialog, controlId, x, y, width, height, background, style, palette, module) {}

void TGraph::SetupWindow() {
  TGraphWindow::SetupWindow();
  current_ = TPoint(0, 0);
  pen_.Set(PS_INSIDEFRAME, 1, 0);
  if (GetWindowDC()) pen_.SelectInto(*GetWindowDC());
  if (GetMemoryDC()) pen_.SelectInto(*GetMemoryDC());
  SetViewport(0, 0, 0, 0, 0, 0);
  markerWidth_ = markerHeight_ = 0;
  ReleasePens();
}

void TGraph::SelectDrawingObjects(TDC& memoryDc) {
  TGraphWindow::SelectDrawingObjects(memoryDc);
  pen_.SelectInto(memoryDc);
}

void TGraph::SetViewport(int left, int top, int width, int height, int frame, int clear) {
  frame_ = frame;
  mapping_.SetViewport(left, top, width, height, GetBitmapSize());
  ResetClip();
  const RECT screen =
      mapping_.ScreenClip(IsScrollMode(), GetScrollOffset(), GetClientSize(), GetBitmapSize());
  screenClip_ = std::make_unique<TRegion>(TRect(screen));
  bitmapClip_ = std::make_unique<TRegion>(TRect(mapping_.BitmapClip()));
  SelectClip();
  if (clear) ClearViewport();
  if (frame) {
    const int l = mapping_.Left(), t = mapping_.Top();
    const int r = l + mapping_.Width() - 1, b = t + mapping_.Height() - 1;
    ForEachDrawingDC([&](TDC& dc) {
      dc.MoveTo(l, t);
      dc.LineTo(r, t);
      dc.LineTo(r, b);
      dc.LineTo(l, b);
      dc.LineTo(l, t);
    });
  }
}

void TGraph::SetWorldWindow(double xmin, double xmax, double ymin, double ymax) {
  mapping_.SetWorldWindow(xmin, xmax, ymin, ymax);
}

void TGraph::WorldToDevice(double x, double y, int* px, int* py) const {
  const POINT p = mapping_.WorldToDevice(x, y);
  *px = p.x;
  *py = p.y;
}

void TGraph::DeviceToWorld(int px, int py, double* x, double* y) const {
  if (!IsScrollMode()) {
    const TSize client = GetClientSize();
    const TSize bitmap = GetBitmapSize();
    if (client.cx > 0) px = static_cast<int>(static_cast<long long>(px) * bitmap.cx / client.cx);
    if (client.cy > 0) py = static_cast<int>(static_cast<long long>(py) * bitmap.cy / client.cy);
  }
  mapping_.DeviceToWorld(px, py, x, y);
}

void TGraph::SelectClip() {
  if (clipSelected_) return;
  if (DrawsToScreen() && GetWindowDC() && screenClip_) GetWindowDC()->SelectClipRgn(*screenClip_);
  if (DrawsToBitmap() && GetMemoryDC() && bitmapClip_) GetMemoryDC()->SelectClipRgn(*bitmapClip_);
  clipSelected_ = 1;
}

TPoint TGraph::LineToLocal(int x, int y, int draw) {
  SelectClip();
  const TPoint previous = DeviceToLocal(current_.x, current_.y);
  const TPoint device = LocalToDevice(x, y);
  const TPoint p(ClampPixel(device.x), ClampPixel(device.y));
  ForEachDrawingDC([&](TDC& dc) {
    if (draw) {
      dc.MoveTo(current_);
      dc.LineTo(p);
    } else {
      dc.MoveTo(p);
    }
  });
  current_ = p;
  return previous;
}

TPoint TGraph::LineTo(double x, double y, int draw) {
  const POINT device = mapping_.WorldToDevice(x, y);
  const TPoint local = DeviceToLocal(ClampPixel(device.x), ClampPixel(device.y));
  return LineToLocal(local.x, local.y, draw);
}

COLORREF TGraph::Nearest(COLORREF color) const {
  if (GetPalette() && GetWindowDC()) return ::GetNearestColor(*GetWindowDC(), color);
  return color;
}

TPoint TGraph::MarkAt(POINT device, COLORREF color, bool square) {
  SelectClip();
  const TPoint previous = DeviceToLocal(current_.x, current_.y);
  current_ = TPoint(device);
  color = Nearest(color);
  const int hx = markerWidth_ / 2, hy = markerHeight_ / 2;
  if (hx == 0 || hy == 0) {
    ForEachDrawingDC([&](TDC& dc) { dc.SetPixel(current_.x, current_.y, color); });
    return previous;
  }
  const TBrush brush(color);
  const int l = current_.x - hx, t = current_.y - hy;
  if (square) {
    const TRect r(l, t, l + markerWidth_, t + markerHeight_);
    ForEachDrawingDC([&](TDC& dc) { dc.FillRect(r, brush); });
  } else {
    const HRGN region = ::CreateEllipticRgn(l, t, l + markerWidth_ + 1, t + markerHeight_ + 1);
    ForEachDrawingDC([&](TDC& dc) { ::FillRgn(dc, region, brush); });
    ::DeleteObject(region);
  }
  return previous;
}

TPoint TGraph::DrawPoint(double x, double y, COLORREF color) {
  return MarkAt(mapping_.WorldToDevice(x, y), color, false);
}
TPoint TGraph::DrawPointLocal(int x, int y, COLORREF color) {
  return MarkAt(LocalToDevice(x, y), color, false);
}
TPoint TGraph::DrawSquarePoint(double x, double y, COLORREF color) {
  return MarkAt(mapping_.WorldToDevice(x, y), color, true);
}
TPoint TGraph::DrawSquarePointLocal(int x, int y, COLORREF color) {
  return MarkAt(LocalToDevice(x, y), color, true);
}

TPoint TGraph::DrawVerticalStick(double x, double y) {
  const TPoint before = current_;
  LineTo(x, 0.0, 0);
  LineTo(x, y, 1);
  const TPoint local = DeviceToLocal(before.x, before.y);
  LineToLocal(local.x, local.y, 0);
  return local;
}

TPoint TGraph::DrawHorizontalStick(double x, double y) {
  const TPoint before = current_;
  LineTo(0.0, y, 0);
  LineTo(x, y, 1);
  const TPoint local = DeviceToLocal(before.x, before.y);
  LineToLocal(local.x, local.y, 0);
  return local;
}

TSize TGraph::SetMarkerSize(int dx, int dy) {
  const TSize old = GetMarkerSize();
  markerWidth_ = std::abs(dx);
  markerHeight_ = std::abs(dy);
  return old;
}

TSize TGraph::SetMarkerSizeWorld(double dx, double dy) {
  const POINT a = mapping_.WorldToDevice(dx, dy);
  const POINT o = mapping_.WorldToDevice(0.0, 0.0);
  return SetMarkerSize(a.x - o.x, a.y - o.y);
}

void TGraph::ClearViewport() {
  labels_.clear();
  const TBrush brush(GetBackgroundColor());
  if (DrawsToScreen() && GetWindowDC() && screenClip_) ::FillRgn(*GetWindowDC(), *screenClip_, brush);
  if (DrawsToBitmap() && GetMemoryDC() && bitmapClip_) ::FillRgn(*GetMemoryDC(), *bitmapClip_, brush);
}

void TGraph::SetPen(int style, int width, COLORREF color) {
  pen_.Set(style, width, Nearest(color));
  ReselectPen();
}

COLORREF TGraph::SetPenColor(COLORREF color) {
  const COLORREF old = pen_.GetColor();
  color = Nearest(color);
  if (color != old) {
    pen_.SetColor(color);
    ReselectPen();
  }
  return old;
}

int TGraph::SetPenWidth(int width) {
  const int old = pen_.GetWidth();
  if (width != old) {
    pen_.SetWidth(width);
    ReselectPen();
  }
  return old;
}

void TGraph::ReselectPen() {
  ForEachDrawingDC([&](TDC& dc) { pen_.SelectInto(dc); });
}

void TGraph::ResetPen() {
  pen_.SetStyle(PS_INSIDEFRAME);
  FillBackground();
  if (GetWindowDC()) pen_.SelectInto(*GetWindowDC());
  if (GetMemoryDC()) pen_.SelectInto(*GetMemoryDC());
}

void TGraph::ReleasePens() {
  if (GetMemoryDC()) GetMemoryDC()->RestorePen();
  if (GetWindowDC()) GetWindowDC()->RestorePen();
}

void TGraph::RestoreFonts() {
  if (GetMemoryDC()) GetMemoryDC()->RestoreFont();
  if (GetWindowDC()) GetWindowDC()->RestoreFont();
}

COLORREF TGraph::SetTextColor(COLORREF color) {
  color = Nearest(color);
  COLORREF old = 0;
  if (GetWindowDC()) old = GetWindowDC()->SetTextColor(color);
  if (GetMemoryDC()) GetMemoryDC()->SetTextColor(color);
  return old;
}

void TGraph::SelectFont(TOFont& font) {
  font.Create();
  if (GetWindowDC()) font.SelectInto(*GetWindowDC());
  if (GetMemoryDC()) font.SelectInto(*GetMemoryDC());
}

void TGraph::TextOut(int x, int y, const char* text, UINT align) {
  x = ClampPixel(x);
  y = ClampPixel(y);
  ResetClip();
  const int length = static_cast<int>(std::strlen(text));
  ForEachDrawingDC([&](TDC& dc) {
    dc.SetTextAlign(align);
    dc.TextOut(x, y, text, length);
  });
}

void TGraph::AddLabel(const TRect& box, const std::string& text, const TOFont& font) {
  const TDC* dc = GetMemoryDC() ? GetMemoryDC() : GetWindowDC();
  labels_.push_back(TGraphLabel{box, text, font, dc ? dc->GetTextColor() : 0});
}

void TGraph::DrawLabels() {
  if (labels_.empty()) return;
  const COLORREF color = SetTextColor(labels_.front().color);
  for (TGraphLabel& label : labels_) {
    SetTextColor(label.color);
    SelectFont(label.font);
    TextOut(label.box.left, label.box.top, label.text.c_str(), TA_LEFT | TA_TOP);
  }
  RestoreFonts();
  SetTextColor(color);
  labels_.clear();
}

void TGraph::CopyBitmapToWindow() {
  DrawLabels();
  TGraphWindow::CopyBitmapToWindow();
}

void TGraph::FillBackground() {
  labels_.clear();
  TGraphWindow::FillBackground();
}

void TGraph::SendPaint() { SendMessage(WM_PAINT, 0, 0); }

void CloseAndDeleteWindow(TWindow* window) {
  if (!window) return;
  TWindow* parent = window->GetParentO();
  window->CloseWindow(0);
  delete window;
  if (parent && parent->GetHandle()) ::InvalidateRect(parent->GetHandle(), nullptr, FALSE);
}

TGraph* NewGraph(TWindow* parent, DWORD style, COLORREF background, TOPalette* palette,
                 TModule* module) {
  return NewShownGraph<TGraph>(nullptr, parent, style, background, palette, module);
}

TGraph* NewGraph(TWindow* parent, int x, int y, int width, int height, DWORD style,
                 COLORREF background, TOPalette* palette, TModule* module) {
  return NewShownGraph<TGraph>(nullptr, parent, x, y, width, height, style, background, palette,
                               module);
}

TGraph* NewGraph(TWindow* parent, const char* title, DWORD style, COLORREF background,
                 TOPalette* palette, TModule* module) {
  return NewShownGraph<TGraph>(title, parent, style, background, palette, module);
}

TGraph* NewGraph(TWindow* parent, const char* title, int x, int y, int width, int height,
                 DWORD style, COLORREF background, TOPalette* palette, TModule* module) {
  return NewShownGraph<TGraph>(title, parent, x, y, width, height, style, background, palette,
                               module);
}
