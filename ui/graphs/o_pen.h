#pragma once
// TOPen: a pen description whose pen object is made when first needed and
// dropped whenever the description changes.

#include <memory>

#include "platform/framework/dc.h"
#include "platform/framework/gdi_object.h"
#include "platform/gdi/pens_brushes.h"

class TOPen {
 public:
  TOPen(int style, int width, COLORREF color) { Set(style, width, color); }

  void Set(int style, int width, COLORREF color);
  void SetStyle(int style);
  void SetWidth(int width);
  void SetColor(COLORREF color);
  int GetStyle() const { return static_cast<int>(logPen_.lopnStyle); }
  int GetWidth() const { return logPen_.lopnWidth.x; }
  COLORREF GetColor() const { return logPen_.lopnColor; }
  bool HasPen() const { return pen_ != nullptr; }
  const TPen& GetPen();
  // Puts back the pen the DC held before, then selects this one.
  void SelectInto(TDC& dc);

 private:
  LOGPEN logPen_;
  std::unique_ptr<TPen> pen_;
};
