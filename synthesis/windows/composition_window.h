#pragma once
// TGumGraph: the composition window of the custom object: the background
// with the object over it, as the object composes them in memory, and the
// frame of the raster area. Dragging with the left button moves the object;
// the close button hides the window, which the object keeps.

#include "ui/graphs/general_graph.h"

class TCustomObject;

class TGumGraph : public TGGraph {
 public:
  TGumGraph(TWindow* parent, int x, int y, TCustomObject& object);

  // The composition and the frame, drawn anew.
  void Redraw();
  void EvLButtonDown(UINT modKeys, TPoint& point) override;
  void EvMouseMove(UINT modKeys, TPoint& point) override;
  void EvLButtonUp(UINT modKeys, TPoint& point) override;
  void EvClose();

 private:
  TCustomObject& object_;
  int dragging_ = 0;
  TPoint anchor_;

  DECLARE_RESPONSE_TABLE(TGumGraph);
};
