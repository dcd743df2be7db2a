#pragma once
// TTableScroller: the scroller of a grid body, in pixels (units of 1). It
// tells the body when the position changed, so that the title bars follow
// the cells.

#include "platform/framework/scroller.h"

class TWinTableEdit;

class TTableScroller : public TScroller {
 public:
  TTableScroller(TWindow* body, int xUnit, int yUnit, long xRange, long yRange);

  void ScrollTo(long x, long y) override;

  TWinTableEdit* Body;
};
