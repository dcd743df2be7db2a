#pragma once
// TGauge: a bar that shows a value between its range's ends, horizontally
// in a sunken field with a printf-style text of the percentage ("%d %%").

#include <string>

#include "platform/framework/window.h"

class TGauge : public TWindow {
 public:
  TGauge(TWindow* parent, const char* title, int id, int x, int y, int w, int h, bool isHorizontal = true,
         int margin = 1, TModule* module = nullptr);

  const char* GetClassName() override { return "TGauge"; }
  void GetWindowClass(WNDCLASS& wc) override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;

  void GetRange(int& min, int& max) const { min = Min, max = Max; }
  void SetRange(int min, int max);
  int GetValue() const { return Value; }
  // The value is kept within the range; the gauge repaints when it changed.
  void SetValue(int value);

 private:
  std::string Label(int percent) const;
  std::string Format;
  bool IsHorizontal;
  int Margin;
  int Min = 0;
  int Max = 100;
  int Value = 0;
};
