#pragma once
// TOptic3DV: the painting client of the 3-D viewer. It keeps the drawing
// scale that turns the system's lengths into picture units, hands view and
// object transforms to the rasteriser, draws ray polylines and the element
// meshes, the coordinate-axes overlay, and lets the user choose the
// background colour with the right mouse button.

#include "view3d/transform_3d.h"
#include "view3d/windows/element_meshes.h"
#include "view3d/windows/paint3d.h"

class TOpticalViewer3D;

class TOptic3DV : public TPaint3D {
 public:
  TOptic3DV(TWindow* parent, const char* title, int x, int y, int w, int h, int imageWidth, int imageHeight,
            unsigned style);

  const char* GetClassName() override;
  void SetupWindow() override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;

  // The viewer the client redraws after a change of background.
  void SetViewer(TOpticalViewer3D* viewer) { Viewer = viewer; }

  void SetScale(double scale) { DrawScale = scale; }
  double GetScale() const { return DrawScale; }
  void SetCenter(double x, double y);
  // Replaces the view; the shift is in model units.
  void SetView(DPOINT3 angles, DPOINT3 shift);
  // Applies an increment after the current view, about the picture's axes.
  void RotateView(DPOINT3 angles, DPOINT3 shift);
  void SetObjectView(DPOINT3 angles, DPOINT3 shift);
  COLORREF SetColor(int n);
  // Colour value of a standard colour number for this picture.
  COLORREF ColorValue(int n) const;
  void MoveTo(double x, double y, double z);
  void LineTo(double x, double y, double z);

  int PaintLensObject(TLensFace f1, TLensFace f2, double thickness, int quality, const TMeshSection& section);
  int PaintRectElementObject(TRectFace f1, TRectFace f2, double thickness, int quality);
  void PaintPrismObject(double sideA, double sideB, double length, double angle, const int flags[3]);

  void DrawAxes();
  void UpdatePalette(bool repaintOnly);
  // The background colour dialog, then a redraw of the viewer.
  void ChooseBackground();

  double DrawScale = 1.0;
  COLORREF LineColor = 0;
  int ShowAxes = 0;

 protected:
  void EvRButtonDown(UINT modKeys, TPoint& point);

 private:
  TOpticalViewer3D* Viewer = nullptr;

  DECLARE_RESPONSE_TABLE(TOptic3DV);
};

// The 16 custom colours of the background dialog, kept for the run.
extern COLORREF CustomColors3D[16];
