#pragma once
// TScroller: scrolls a window's contents in units (pixels by default) over a
// range, through the window's own scroll bars. With AutoOrg the window's
// Paint draws as if unscrolled: the viewport origin follows the position.

#include "platform/framework/geometry.h"
#include "platform/win/types.h"

class TDC;
class TWindow;

class TScroller {
 public:
  TScroller(TWindow* window, int xUnit, int yUnit, long xRange, long yRange);
  virtual ~TScroller() = default;

  void SetWindow(TWindow* window) { Window = window; }
  void SetUnits(int xUnit, int yUnit);
  void SetRange(long xRange, long yRange);
  // The page follows the client size; the window calls it on WM_SIZE.
  virtual void SetPageSize();
  // The scroll bars show the range and position.
  virtual void SetSBarRange();
  virtual void ScrollTo(long x, long y);
  void ScrollBy(long dx, long dy) { ScrollTo(XPos + dx, YPos + dy); }
  virtual void HScroll(UINT code, int thumbPos);
  virtual void VScroll(UINT code, int thumbPos);
  virtual void BeginView(TDC& dc, TRect& rect);
  virtual void EndView();
  bool IsVisibleRect(long x, long y, int xExt, int yExt) const;

  TWindow* Window;
  long XPos = 0, YPos = 0;      // in units
  long XRange, YRange;          // in units
  int XUnit, YUnit;             // pixels per unit
  int XLine = 1, YLine = 1;     // units per line
  int XPage = 1, YPage = 1;     // units per page
  bool AutoMode = true;
  bool TrackMode = true;        // scroll while the thumb moves
  bool AutoOrg = true;
  bool HasHSCrollBar = false;
  bool HasVSCrollBar = false;

 private:
  long Scrolled(long pos, long range, UINT code, int thumbPos, int line, int page) const;
};
