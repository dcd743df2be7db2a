#pragma once
// TGumGraph: the composition window of the custom object: the background
// centred in the N x N area, the frame of the raster area (dragged with the
// left button; in isoplanar runs only from inside it), and the object's own
// window over it. The object is captured from the screen as these windows
// show it. The close button hides the window, which the object keeps.

#include <vector>

#include "synthesis/custom_object.h"
#include "ui/graphs/general_graph.h"

class TObjectGraph;

class TGumGraph : public TGGraph, public TCompositionView {
 public:
  TGumGraph(TWindow* parent, int x, int y, TCustomObject& object);
  ~TGumGraph() override;

  // The background drawn, the frame placed and the object's window made.
  void SetupWindow() override;
  bool CanClose() override;
  void ShowRasterFrame() override;
  std::vector<TCompositionPixel> Capture(const TCellRect& area) override;

  void EvLButtonDown(UINT modKeys, TPoint& point) override;
  void EvMouseMove(UINT modKeys, TPoint& point) override;
  void EvLButtonUp(UINT modKeys, TPoint& point) override;
  void EvClose();

  TObjectGraph* ObjectWindow() const { return objectWindow_; }

 private:
  void ShowObjectWindow();
  bool HasFocus() const;

  TCustomObject& object_;
  TObjectGraph* objectWindow_ = nullptr;  // owned, null without an object picture

  DECLARE_RESPONSE_TABLE(TGumGraph);
};
