#include "ui/tables/table_scroller.h"

#include "ui/tables/table_body.h"

TTableScroller::TTableScroller(TWindow* body, int xUnit, int yUnit, long xRange, long yRange)
    : TScroller(body, xUnit, yUnit, xRange, yRange), Body(static_cast<TWinTableEdit*>(body)) {}

void TTableScroller::ScrollTo(long x, long y) {
  const long oldX = XPos, oldY = YPos;
  TScroller::ScrollTo(x, y);
  if (XPos != oldX || YPos != oldY) Body->SyncScroll(static_cast<int>(XPos), static_cast<int>(YPos));
}
