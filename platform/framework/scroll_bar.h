#pragma once
// TScrollBar: a scroll-bar control as an object; it moves its own thumb by
// the line and page magnitudes when its parent passes it the scroll codes.

#include "platform/framework/control.h"

class TScrollBar : public TControl {
 public:
  TScrollBar(TWindow* parent, int id, int x, int y, int w, int h, bool isHScrollBar, TModule* module = nullptr);
  TScrollBar(TWindow* parent, int resourceId, TModule* module = nullptr);
  const char* GetClassName() override { return "ScrollBar"; }
  void SetupWindow() override;

  void GetRange(int& min, int& max) const;
  void SetRange(int min, int max);
  int GetPosition() const;
  void SetPosition(int position);
  // Applies a scroll code (SB_LINEUP, SB_PAGEDOWN, SB_THUMBTRACK, ...).
  void Scroll(UINT code, int thumbPos);

  int LineMagnitude = 1;
  int PageMagnitude = 10;
};
