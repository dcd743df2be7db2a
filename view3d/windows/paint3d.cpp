#include "view3d/windows/paint3d.h"

#include <algorithm>

#include "platform/framework/scroller.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "ui/graphs/fast_graph.h"
#include "ui/pictures/o_palette.h"
#include "view3d/windows/software_rasteriser.h"

namespace {

constexpr DWORD kScrollBars = WS_HSCROLL | WS_VSCROLL;

}  // namespace

DEFINE_RESPONSE_TABLE1(TPaint3D, TWindow)
  EV_WM_SIZE,
END_RESPONSE_TABLE;

TPaint3D::TPaint3D(TWindow* parent, const char* title, int x, int y, int w, int h, int imageW,
                   int imageH, unsigned style, COLORREF bk, TOPalette* pal)
    : TWindow(parent, title), imageWidth(imageW), imageHeight(imageH), palette(pal), background(bk) {
  Attr.Style = style | kScrollBars;
  Attr.X = x;
  Attr.Y = y;
  const TSize size = CalcWindowSize(w, h);
  Attr.W = size.cx;
  Attr.H = size.cy;
  Scroller = new TScroller(this, 1, 1, std::max(imageW - w, 0), std::max(imageH - h, 0));
}

TPaint3D::~TPaint3D() {
  if (dc) dc->RestoreObjects();
  dc.reset();
  driver.reset();
}

TSize TPaint3D::CalcWindowSize(int w, int h) const {
  return ScrolledWindowSize(Attr.Style, w, h, imageWidth, imageHeight);
}

const char* TPaint3D::GetClassName() { return "Paint3D"; }

void TPaint3D::GetWindowClass(WNDCLASS& wc) {
  TWindow::GetWindowClass(wc);
  wc.style |= CS_OWNDC;
}

bool TPaint3D::Create() {
  if (!TWindow::Create()) return false;
  if (palette) SetPalette(palette);
  UpdateWindow();
  return true;
}

void TPaint3D::SetupWindow() {
  TWindow::SetupWindow();
  hdc = ::GetDC(HWindow);
  dc = std::make_unique<TDC>(hdc);
  SetPalette(palette);
  CreateDriver();
}

void TPaint3D::CreateDriver() {
  screenBits = dc ? dc->GetDeviceCaps(BITSPIXEL) : 32;
  if (screenBits == 1 || screenBits == 4 || screenBits == 8) {
    driver = std::make_unique<TDrv3D>(imageWidth, imageHeight, 1 << screenBits);
    // Only a palette screen realises the window's palette; the others index
    // the system's colours.
    const HPALETTE lookup = screenBits == 8 && palette != nullptr
                                ? palette->GetHandle()
                                : reinterpret_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE));
    driver->FillRows(PALETTEINDEX(static_cast<WORD>(::GetNearestPaletteIndex(lookup, background))));
  } else {
    driver = std::make_unique<TDrv3D>(imageWidth, imageHeight);
    driver->FillRows(background);
  }
  driver->SetPalette(palette);
  if (Scroller) Scroller->ScrollTo(0, 0);
}

void TPaint3D::SetImageSize(int w, int h) {
  Show(SW_HIDE);
  imageWidth = w;
  imageHeight = h;
  driver.reset();
  CreateDriver();
  if (screenBits == 8) MapPaletteIndices();
  const TSize size = CalcWindowSize(w, h);
  SetWindowPos(HWND_NOTOPMOST, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_SHOWWINDOW);
  UpdateWindow();
}

void TPaint3D::SetPalette(TOPalette* p) {
  if (p == nullptr) return;
  palette = p;
  if (dc) palette->Realize(*dc);
  if (driver) driver->SetPalette(palette);
  if (screenBits == 8) MapPaletteIndices();
}

void TPaint3D::MapPaletteIndices() {
  if (palette && driver && !driver->IsTrueColor()) driver->UsePaletteIndices();
}

TDrv3D* TPaint3D::BeginRaster() {
  driver->Lock();
  state = kPaint3DRaster;
  return driver.get();
}

TMemoryDC* TPaint3D::BeginMemDC() {
  memDC = std::make_unique<TMemoryDC>(*dc);
  if (palette) palette->Realize(*memDC);
  backBitmap = std::make_unique<TBitmap>(*dc, imageWidth, imageHeight);
  memDC->SelectObject(*backBitmap);
  ::SetDIBits(*memDC, *backBitmap, 0, static_cast<UINT>(imageHeight), driver->Bits(), driver->Info(),
              driver->Usage());
  state = kPaint3DMemory;
  return memDC.get();
}

void TPaint3D::EndDraw(bool show) {
  switch (state) {
    case kPaint3DRaster:
      if (show) ShowImage();
      driver->Unlock();
      break;
    case kPaint3DMemory:
      if (show) BlitBackBuffer();
      memDC->RestoreObjects();
      ReadBitmapRows(*dc, *backBitmap, imageWidth, imageHeight, *driver);
      memDC.reset();
      backBitmap.reset();
      break;
    default:
      break;
  }
  state = kPaint3DIdle;
}

void TPaint3D::ShowImage() {
  if (!dc || !driver) return;
  if (screenBits == 8) MapPaletteIndices();
  // The window's DC keeps the scroll origin, so the picture lands in place.
  driver->SetDIBitsToDevice(*dc, 0, 0);
}

void TPaint3D::BlitBackBuffer() {
  if (state != kPaint3DMemory) return;
  dc->BitBlt(0, 0, imageWidth, imageHeight, *memDC, 0, 0, SRCCOPY);
}

void TPaint3D::Paint(TDC& paintDC, bool, TRect& rect) {
  if (!driver) return;
  const TRect inside(std::max(0, static_cast<int>(rect.left)), std::max(0, static_cast<int>(rect.top)),
                     std::min(imageWidth, static_cast<int>(rect.right)),
                     std::min(imageHeight, static_cast<int>(rect.bottom)));
  if (inside.Width() <= 0 || inside.Height() <= 0) return;
  driver->SetDIBitsToDevice(paintDC, inside.left, inside.top, &inside);
}

void TPaint3D::EvSize(UINT sizeType, TSize& size) {
  TWindow::EvSize(sizeType, size);
  FitWindowToPicture(*this, imageWidth, imageHeight);
}
