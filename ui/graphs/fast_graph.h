#pragma once
// TFastGraph: a scrollable window whose picture lives in a TODib of fixed
// size. Callers draw into that back buffer (its pixels, the screen, or a
// memory DC) between a Begin and EndDraw; painting and scrolling only copy
// pixels from it. The client area never grows larger than the DIB.

#include <memory>

#include "platform/framework/dc.h"
#include "platform/framework/gdi_object.h"
#include "platform/framework/window.h"

class TODib;
class TOPalette;

// What the window is drawing into between a Begin and EndDraw.
enum TFastDrawState { kFastIdle = 0, kFastDib = 1, kFastScreen = 2, kFastMemory = 3 };

class TFastGraph : public TWindow {
 public:
  TFastGraph(TWindow* parent, const char* title, int x, int y, int clientWidth, int clientHeight,
             int dibWidth, int dibHeight, DWORD style, COLORREF background, TOPalette* palette);
  ~TFastGraph() override;

  bool Create() override;
  void SetupWindow() override;
  const char* GetClassName() override;
  void GetWindowClass(WNDCLASS& wc) override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;

  // The window size whose client area is width x height, scroll bars
  // included where the DIB does not fit.
  TSize WindowSizeForClient(int width, int height) const;
  void SetPalette(TOPalette* palette);
  // With a palette, an indexed DIB's pixels become indices straight into
  // the realised palette (DIB_PAL_COLORS, identity table): no colour
  // matching when it is copied to the screen.
  void MapPaletteIdentity();

  // A DIB of another size is refused with a warning and drawing goes on in
  // the current one; one of the same size replaces it (and is not owned).
  TODib* BeginDibDraw(TODib* newDib = nullptr);
  // The window is brought to the top and drawn on directly.
  TDC& BeginScreenDraw();
  // A memory DC holding a copy of the DIB.
  TDC& BeginMemDraw();
  // Puts what was drawn into the DIB; with update, also onto the window.
  void EndDraw(bool update);

  TODib* GetDib() const { return Dib; }
  int GetDrawState() const { return DrawState; }
  int GetDeviceBits() const { return DeviceBits; }

 protected:
  void EvSize(UINT sizeType, TSize& size);

 private:
  HDC WindowHDC = nullptr;
  std::unique_ptr<TDC> WindowDC;
  TODib* Dib = nullptr;
  int DibWidth, DibHeight;
  TOPalette* Palette;  // not owned
  std::unique_ptr<TMemoryDC> MemDC;
  std::unique_ptr<TBitmap> MemBitmap;
  COLORREF Background;
  int DrawState = kFastIdle;
  int OwnsDib = 1;
  int DeviceBits = 0;

  DECLARE_RESPONSE_TABLE(TFastGraph);
};

// The outer size of a window of that style whose client is width × height,
// with a scroll bar for each direction in which the picture does not fit.
TSize ScrolledWindowSize(DWORD style, int width, int height, int pictureWidth, int pictureHeight);
// After a change of size: the scroll ranges follow the client, and the window
// is made no larger than its picture, or just large enough to drop two scroll
// bars that only each other's presence causes.
void FitWindowToPicture(TWindow& window, int pictureWidth, int pictureHeight);
// The bitmap's pixels (width × height, selectable into dc's kind of DC) into
// the DIB's rows and columns that it covers, in the DIB's own layout.
void ReadBitmapRows(HDC dc, HBITMAP bitmap, int width, int height, TODib& dib);

// The back buffer a display of that depth gets: an indexed DIB of 1, 4 or 8
// bits filled with the palette index nearest to the background (the stock
// default palette when none is given), else a 24-bit DIB of the background.
std::unique_ptr<TODib> MakeDeviceDib(int deviceBits, int width, int height, COLORREF background,
                                     const TOPalette* palette);
