#pragma once
// TObjectGraph: the object picture of the custom object in a small popup
// window that the user drags over the composition window. It is a
// transparent graph on a black background: the back buffer then holds the
// picture's complement, and painting puts every non-black object pixel back
// in its own colour, so only the black pixels let the composition beneath
// show. Its frame shows what lies under it too, until the user enables the
// normal border from the right-button menu.

#include <memory>

#include "ui/graphs/general_graph.h"

constexpr UINT CM_OBJECT_BORDER = 101;

class TObjectGraph : public TGGraph {
 public:
  using TGGraph::TGGraph;
  ~TObjectGraph() override;

  void Paint(TDC& dc, bool erase, TRect& rect) override;
  void EvLButtonDown(UINT modKeys, TPoint& point) override;
  void EvLButtonUp(UINT modKeys, TPoint& point) override;
  void EvMouseMove(UINT modKeys, TPoint& point) override;
  void EvRButtonDown(UINT modKeys, TPoint& point) override;
  void EvNcPaint();
  LRESULT EvNcLButtonDown(WPARAM hit, LPARAM point);
  LRESULT EvNcLButtonUp(WPARAM hit, LPARAM point);
  void EvTimer(UINT timerId);
  void CmBorder();

  // Set while the object is captured, so that the window paints its
  // picture even in the middle of a drag.
  void SetCaptureFlag(int on) { captureFlag_ = on; }
  int Border() const { return border_; }
  int Dragging() const { return dragging_; }

 private:
  // What lies under the whole window, taken when the graph takes its
  // background (the window hidden): the frame strips are painted from it.
  void TakeScreenUnderFrame();

  int dragging_ = 0;
  int captureFlag_ = 0;
  int border_ = 0;  // 0: the frame shows what lies under it; 1: the normal frame
  TPoint anchor_;
  // The client rectangle when last looked at; one that differs was resized
  // and is painted at once.
  TRect lastClient_;
  std::unique_ptr<TMemoryDC> underDc_;
  std::unique_ptr<TBitmap> underBitmap_;

  DECLARE_RESPONSE_TABLE(TObjectGraph);
};
