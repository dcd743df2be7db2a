#pragma once
// The mapping of a graph's world window onto its viewport in the back
// buffer: world units to bitmap pixels (y upwards in the world, downwards in
// pixels) and the clip rectangles that keep drawing inside the viewport.

#include "platform/win/types.h"

class ViewportMapping {
 public:
  // All in bitmap pixels. A width or height below 1 counts from the far edge
  // of the bitmap: 0 reaches its last column (row) but one, -n leaves n more
  // pixels free.
  void SetViewport(int left, int top, int width, int height, SIZE bitmap);
  // Scales come from the viewport of the moment, so the world window is set
  // after every change of the viewport. An empty range keeps the old scale.
  void SetWorldWindow(double xmin, double xmax, double ymin, double ymax);

  POINT WorldToDevice(double x, double y) const;  // truncated toward zero
  void DeviceToWorld(int px, int py, double* x, double* y) const;
  POINT LocalToDevice(int x, int y) const { return POINT{x + left_, y + top_}; }
  POINT DeviceToLocal(int x, int y) const { return POINT{x - left_, y - top_}; }

  // The viewport and a one-pixel margin, so pens of width 1 on its edges
  // show whole.
  RECT BitmapClip() const;
  // The same rectangle on the window: shifted by the scroll offset in scroll
  // mode, scaled from bitmap to client size in stretch mode.
  RECT ScreenClip(bool scrollMode, POINT scrollOffset, SIZE client, SIZE bitmap) const;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  double Xmin() const { return xmin_; }
  double Xmax() const { return xmax_; }
  double Ymin() const { return ymin_; }
  double Ymax() const { return ymax_; }
  double ScaleX() const { return scaleX_; }  // pixels per world unit
  double ScaleY() const { return scaleY_; }

 private:
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  double xmin_ = 0.0, xmax_ = 1.0, ymin_ = 0.0, ymax_ = 1.0;
  double scaleX_ = 1.0, scaleY_ = 1.0;
};

// GDI coordinates stay in 16-bit range: far points are pulled to this bound.
constexpr int kPixelLimit = 32000;
int ClampPixel(int v);
