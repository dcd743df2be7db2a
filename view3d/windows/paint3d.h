#pragma once
// TPaint3D: the window base of every 3-D picture. It owns an off-screen
// picture of fixed size in its rasteriser (TDrv3D) and shows it in the
// client area, scrolled when the picture is larger than the window.
// Subclasses draw through one protocol:
//   BeginRaster()  … rasteriser drawing (depth buffer locked) … EndDraw(show)
//   BeginMemDC()   … GDI drawing on a copy of the picture     … EndDraw(show)
// EndDraw after BeginMemDC puts the GDI drawing back into the picture.

#include <memory>

#include "platform/framework/dc.h"
#include "platform/framework/gdi_object.h"
#include "platform/framework/window.h"

class TDrv3D;
class TOPalette;

enum TPaint3DState { kPaint3DIdle = 0, kPaint3DRaster = 1, kPaint3DMemory = 3 };

class TPaint3D : public TWindow {
 public:
  // w and h are the wished client size; the window gets scroll bars where
  // the picture does not fit it.
  TPaint3D(TWindow* parent, const char* title, int x, int y, int w, int h, int imageWidth,
           int imageHeight, unsigned style, COLORREF background, TOPalette* palette);
  ~TPaint3D() override;

  bool Create() override;
  void SetupWindow() override;
  const char* GetClassName() override;
  void GetWindowClass(WNDCLASS& wc) override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;

  // The outer window size for a client of w × h.
  TSize CalcWindowSize(int w, int h) const;
  void CreateDriver();
  void SetImageSize(int w, int h);
  void SetPalette(TOPalette* palette);
  void MapPaletteIndices();

  TDrv3D* BeginRaster();
  TMemoryDC* BeginMemDC();
  void EndDraw(bool show);
  void ShowImage();
  void BlitBackBuffer();

  TDrv3D* Driver() const { return driver.get(); }
  int ImageWidth() const { return imageWidth; }
  int ImageHeight() const { return imageHeight; }
  int State() const { return state; }
  int ScreenBits() const { return screenBits; }
  TOPalette* GetPalette() const { return palette; }
  COLORREF Background() const { return background; }

 protected:
  void EvSize(UINT sizeType, TSize& size);

  std::unique_ptr<TDC> dc;
  std::unique_ptr<TDrv3D> driver;
  std::unique_ptr<TMemoryDC> memDC;
  int imageWidth, imageHeight;
  HDC hdc = nullptr;
  TOPalette* palette;
  std::unique_ptr<TBitmap> backBitmap;
  COLORREF background;
  int state = kPaint3DIdle;
  int screenBits = 0;

 private:
  DECLARE_RESPONSE_TABLE(TPaint3D);
};
