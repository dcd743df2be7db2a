#pragma once
// TGGraph: a graph with a rubber-band frame that the user drags out, or
// moves, with the left mouse button; owners read it back to zoom, select or
// crop. The frame is drawn with XOR, so drawing it again restores the
// picture. Its rectangle is in local pixels and may be reversed after a drag
// to the upper left (owners normalise it).

#include "ui/graphs/graph.h"

class TGGraph : public TGraph {
 public:
  TGGraph(TWindow* parent, DWORD style, COLORREF background, TOPalette* palette = nullptr,
          TModule* module = nullptr);
  TGGraph(TWindow* parent, int x, int y, int width, int height, DWORD style, COLORREF background,
          TOPalette* palette = nullptr, TModule* module = nullptr);
  // Over the dialog's control controlId (note: background before style).
  TGGraph(TDialog* dialog, int controlId, COLORREF background, DWORD style,
          TOPalette* palette = nullptr, TModule* module = nullptr);
  TGGraph(TDialog* dialog, int controlId, int x, int y, int width, int height, COLORREF background,
          DWORD style, TOPalette* palette = nullptr, TModule* module = nullptr);

  void SetupWindow() override;
  void SetFrame(int left, int top, int right, int bottom);
  void SetFrameRect(const TRect& rect) { SetFrame(rect.left, rect.top, rect.right, rect.bottom); }
  void EnableFrame(int on);
  void DrawFrame();
  TRect GetFrame() const { return frame_; }
  bool IsFrameEnabled() const { return enabled_ != 0; }
  void ClearFrame();
  void DrawGrid(double xStep, double yStep, int edges);

  // The window's mouse entries reach these; points are bitmap pixels.
  void EvLButtonDown(UINT modKeys, TPoint& point) override;
  void EvMouseMove(UINT modKeys, TPoint& point) override;
  void EvLButtonUp(UINT modKeys, TPoint& point) override;

 private:
  TPoint Local(const TPoint& bitmapPoint) const;

  TRect frame_;
  TPoint anchor_;
  int dragging_ = 0;
  int enabled_ = 0;
};

// Factories like NewGraph's.
TGGraph* NewGGraph(TWindow* parent, DWORD style, COLORREF background, TOPalette* palette = nullptr,
                   TModule* module = nullptr);
TGGraph* NewGGraph(TWindow* parent, int x, int y, int width, int height, DWORD style,
                   COLORREF background, TOPalette* palette = nullptr, TModule* module = nullptr);
TGGraph* NewGGraph(TWindow* parent, const char* title, DWORD style, COLORREF background,
                   TOPalette* palette = nullptr, TModule* module = nullptr);
TGGraph* NewGGraph(TWindow* parent, const char* title, int x, int y, int width, int height,
                   DWORD style, COLORREF background, TOPalette* palette = nullptr,
                   TModule* module = nullptr);
