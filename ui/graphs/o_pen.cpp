#include "ui/graphs/o_pen.h"

void TOPen::Set(int style, int width, COLORREF color) {
  pen_.reset();
  logPen_.lopnStyle = static_cast<UINT>(style);
  logPen_.lopnWidth.x = width;
  logPen_.lopnColor = color;
}

void TOPen::SetStyle(int style) { Set(style, GetWidth(), GetColor()); }
void TOPen::SetWidth(int width) { Set(GetStyle(), width, GetColor()); }
void TOPen::SetColor(COLORREF color) { Set(GetStyle(), GetWidth(), color); }

const TPen& TOPen::GetPen() {
  if (!pen_) pen_ = std::make_unique<TPen>(logPen_);
  return *pen_;
}

void TOPen::SelectInto(TDC& dc) {
  dc.RestorePen();
  dc.SelectObject(GetPen());
}
