#pragma once
// TYellowWindow: a small borderless pop-up that shows a few lines of text
// next to the mouse (the values under the cursor), sized to its text, kept
// on the screen, and closing and deleting itself when the mouse button is
// released, when the mouse leaves it in capture mode, or when it loses the
// focus.

#include "ui/graphs/graph.h"

class TYellowWindow : public TGraph {
 public:
  // x, y: the anchor on the screen; -1 takes the mouse position.
  TYellowWindow(TWindow* parent, const char* text, COLORREF background, int x = -1, int y = -1,
                int capture = 0, int border = 0);
  ~TYellowWindow() override;

  void SetupWindow() override;
  void SetTextFormat(UINT format) { TextFormat = format; }
  // Bits 0-1: 0 left edge at the anchor, 1 centred, 2 right edge; bits 2-3:
  // 0 top edge, 4 centred, 8 bottom edge.
  void SetAnchor(UINT flags) { Anchor = flags; }

  void EvKillFocus(HWND gets);
  void EvMouseMove(UINT modKeys, TPoint& point) override;
  void EvLButtonUp(UINT modKeys, TPoint& point) override;

  const char* Text;  // not owned
  int X, Y;
  int Capture;
  UINT TextFormat = 0;
  UINT Anchor = 0;
  int Border;

 private:
  void CloseSelf();
  bool closing_ = false;

  DECLARE_RESPONSE_TABLE(TYellowWindow);
};
