#pragma once
// TShowHelpWnd: the hint pop-up of tool bars and palettes: one line of text
// under the mouse, with a shadow window behind it.

#include <memory>

#include "ui/graphs/graph.h"

class TShowHelpWnd : public TGraph {
 public:
  // mouseX, mouseY: the mouse on the screen. The caller creates the window.
  TShowHelpWnd(TWindow* parent, int mouseX, int mouseY, const char* text, COLORREF background,
               COLORREF shadowColor, TOPalette* palette = nullptr);
  ~TShowHelpWnd() override;

  const char* GetClassName() override { return "TShowHelpWnd"; }
  bool Create() override;
  void SetupWindow() override;

  TGraph* Shadow = nullptr;
  const char* Text;
  COLORREF ShadowColor;

 private:
  TOFont font_{"MS Sans Serif", 12, 0, 0};
};
