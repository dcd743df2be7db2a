#include "ui/graphs/fast_graph.h"

#include <algorithm>
#include <vector>

#include "platform/controls/message_box.h"
#include "platform/framework/scroller.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "ui/pictures/o_dib.h"
#include "ui/pictures/o_palette.h"

namespace {

constexpr DWORD kScrollBars = WS_HSCROLL | WS_VSCROLL;
constexpr UINT kKeepPlace = SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW;

}  // namespace

DEFINE_RESPONSE_TABLE1(TFastGraph, TWindow)
  EV_WM_SIZE,
END_RESPONSE_TABLE;

std::unique_ptr<TODib> MakeDeviceDib(int deviceBits, int width, int height, COLORREF background,
                                     const TOPalette* palette) {
  if (deviceBits != 1 && deviceBits != 4 && deviceBits != 8) {
    auto dib = std::make_unique<TODib>(width, height);
    dib->FillRows(background);
    return dib;
  }
  auto dib = std::make_unique<TODib>(width, height, 1 << deviceBits, DIB_PAL_COLORS);
  // Only a palette device realises the window's palette; the others index
  // the system's colours.
  const HPALETTE lookup = deviceBits == 8 && palette != nullptr
                              ? palette->GetHandle()
                              : reinterpret_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE));
  dib->FillRows(::GetNearestPaletteIndex(lookup, background));
  return dib;
}

TFastGraph::TFastGraph(TWindow* parent, const char* title, int x, int y, int clientWidth,
                       int clientHeight, int dibWidth, int dibHeight, DWORD style, COLORREF background,
                       TOPalette* palette)
    : TWindow(parent, title), DibWidth(dibWidth), DibHeight(dibHeight), Palette(palette),
      Background(background) {
  Attr.Style = style | kScrollBars;
  Attr.X = x;
  Attr.Y = y;
  const TSize size = WindowSizeForClient(clientWidth, clientHeight);
  Attr.W = size.cx;
  Attr.H = size.cy;
  Scroller = new TScroller(this, 1, 1, std::max(0, dibWidth - clientWidth),
                           std::max(0, dibHeight - clientHeight));
}

TFastGraph::~TFastGraph() {
  if (WindowDC) WindowDC->RestoreObjects();
  WindowDC.reset();
  if (OwnsDib) delete Dib;
}

TSize ScrolledWindowSize(DWORD style, int width, int height, int pictureWidth, int pictureHeight) {
  TSize size(width, height);
  if (style & WS_THICKFRAME) {
    size.cx += 2 * GetSystemMetrics(SM_CXFRAME);
    size.cy += 2 * GetSystemMetrics(SM_CYFRAME);
  } else if (style & WS_BORDER) {
    size.cx += 2 * GetSystemMetrics(SM_CXBORDER);
    size.cy += 2 * GetSystemMetrics(SM_CYBORDER);
  }
  // Caption and scroll bars lie inside the frame here, sharing no pixel with
  // it, so each adds its full size.
  if ((style & WS_CAPTION) == WS_CAPTION) size.cy += GetSystemMetrics(SM_CYCAPTION);
  if (pictureWidth > width) size.cy += GetSystemMetrics(SM_CYHSCROLL);
  if (pictureHeight > height) size.cx += GetSystemMetrics(SM_CXVSCROLL);
  return size;
}

TSize TFastGraph::WindowSizeForClient(int width, int height) const {
  return ScrolledWindowSize(Attr.Style, width, height, DibWidth, DibHeight);
}

bool TFastGraph::Create() {
  if (!TWindow::Create()) return false;
  if (Palette) SetPalette(Palette);
  UpdateWindow();
  return true;
}

const char* TFastGraph::GetClassName() { return "FastGraph"; }

void TFastGraph::GetWindowClass(WNDCLASS& wc) {
  TWindow::GetWindowClass(wc);
  wc.style |= CS_OWNDC;
}

void TFastGraph::SetupWindow() {
  TWindow::SetupWindow();
  WindowHDC = ::GetDC(HWindow);
  WindowDC = std::make_unique<TDC>(WindowHDC);
  if (Palette) SetPalette(Palette);
  DeviceBits = WindowDC->GetDeviceCaps(BITSPIXEL);
  Dib = MakeDeviceDib(DeviceBits, DibWidth, DibHeight, Background, Palette).release();
  OwnsDib = 1;
}

void TFastGraph::SetPalette(TOPalette* palette) {
  if (palette == nullptr) return;
  Palette = palette;
  if (WindowDC) Palette->Realize(*WindowDC);
  if (DeviceBits == 8 && Dib) MapPaletteIdentity();
}

void TFastGraph::MapPaletteIdentity() {
  // A true-colour DIB has no colour table to map.
  if (Palette && Dib && !Dib->IsTrueColor()) Dib->UsePaletteIndices();
}

TODib* TFastGraph::BeginDibDraw(TODib* newDib) {
  if (newDib != nullptr && newDib != Dib) {
    if (newDib->Width() != Dib->Width() || newDib->Height() != Dib->Height()) {
      MessageBox("NewDibSize != DibSize", "Warning", MB_ICONINFORMATION);
    } else {
      if (OwnsDib) delete Dib;
      OwnsDib = 0;
      Dib = newDib;
    }
  }
  DrawState = kFastDib;
  return Dib;
}

TDC& TFastGraph::BeginScreenDraw() {
  SetFocus();
  SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, kKeepPlace);
  UpdateWindow();
  DrawState = kFastScreen;
  return *WindowDC;
}

TDC& TFastGraph::BeginMemDraw() {
  MemDC = std::make_unique<TMemoryDC>(*WindowDC);
  if (Palette) Palette->Realize(*MemDC);
  MemBitmap = std::make_unique<TBitmap>(*WindowDC, DibWidth, DibHeight);
  MemDC->SelectObject(*MemBitmap);
  ::SetDIBits(*MemDC, *MemBitmap, 0, static_cast<UINT>(DibHeight), Dib->Bits(), Dib->Info(),
              Dib->Usage());
  DrawState = kFastMemory;
  return *MemDC;
}

void TFastGraph::EndDraw(bool update) {
  switch (DrawState) {
    case kFastDib:
      if (update) {
        MapPaletteIdentity();
        Dib->SetDIBitsToDevice(*WindowDC, 0, 0);
      }
      break;
    case kFastScreen: {
      // The client shows the DIB from the scroll position on: what was drawn
      // there goes back to the same place, the rest of the DIB stays.
      const TRect client = GetClientRect();
      const TPoint at(static_cast<int>(Scroller->XPos * Scroller->XUnit),
                      static_cast<int>(Scroller->YPos * Scroller->YUnit));
      TBitmap picture(*WindowDC, DibWidth, DibHeight);
      {
        TMemoryDC copy(*WindowDC);
        copy.SelectObject(picture);
        ::SetDIBits(copy, picture, 0, static_cast<UINT>(DibHeight), Dib->Bits(), Dib->Info(), Dib->Usage());
        copy.BitBlt(at.x, at.y, client.Width(), client.Height(), *WindowDC, at.x, at.y, SRCCOPY);
      }
      ReadBitmapRows(*WindowDC, picture, DibWidth, DibHeight, *Dib);
      SetWindowPos(HWND_NOTOPMOST, 0, 0, 0, 0, kKeepPlace);
      break;
    }
    case kFastMemory:
      if (update) WindowDC->BitBlt(0, 0, DibWidth, DibHeight, *MemDC, 0, 0, SRCCOPY);
      MemDC->RestoreObjects();
      ReadBitmapRows(*WindowDC, *MemBitmap, DibWidth, DibHeight, *Dib);
      MemDC.reset();
      MemBitmap.reset();
      break;
    default:
      break;
  }
  DrawState = kFastIdle;
}

void ReadBitmapRows(HDC dc, HBITMAP bitmap, int width, int height, TODib& dib) {
  // GetDIBits writes the DIB's own layout into a scratch copy of the bitmap's
  // size, whose rows then replace the DIB's; a smaller bitmap (the screen's
  // client area) fills only the rows and columns it covers.
  const BITMAPINFO* own = dib.Info();
  const std::size_t infoBytes = sizeof(BITMAPINFOHEADER) + own->bmiHeader.biClrUsed * sizeof(RGBQUAD);
  std::vector<std::uint8_t> info(reinterpret_cast<const std::uint8_t*>(own),
                                 reinterpret_cast<const std::uint8_t*>(own) + infoBytes);
  auto* scratch = reinterpret_cast<BITMAPINFO*>(info.data());
  scratch->bmiHeader.biWidth = width;
  scratch->bmiHeader.biHeight = height;
  const int bits = dib.BitsPerPixel();
  const std::size_t stride = static_cast<std::size_t>(((width * bits + 31) / 32) * 4);
  std::vector<std::uint8_t> rows(stride * static_cast<std::size_t>(height));
  ::GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), rows.data(), scratch, dib.Usage());
  const int columns = std::min(width, dib.Width());
  for (int y = 0; y < std::min(height, dib.Height()); ++y) {
    const std::uint8_t* row = rows.data() + static_cast<std::size_t>(height - 1 - y) * stride;
    if (bits == 24) dib.CopyRow24(y, row, columns);
    else dib.CopyRow8(y, row, (columns * bits + 7) / 8);
  }
}

void TFastGraph::Paint(TDC& dc, bool, TRect& rect) {
  // The scroller has made rect a rectangle of the DIB and the viewport
  // origin follows the scroll position, so the DIB's part lands in place.
  const TRect inside(std::max(0, static_cast<int>(rect.left)), std::max(0, static_cast<int>(rect.top)),
                     std::min(DibWidth, static_cast<int>(rect.right)),
                     std::min(DibHeight, static_cast<int>(rect.bottom)));
  if (inside.Width() <= 0 || inside.Height() <= 0) return;
  Dib->SetDIBitsToDevice(dc, inside.left, inside.top, &inside);
}

void TFastGraph::EvSize(UINT sizeType, TSize& size) {
  TWindow::EvSize(sizeType, size);
  FitWindowToPicture(*this, DibWidth, DibHeight);
}

void FitWindowToPicture(TWindow& window, int pictureWidth, int pictureHeight) {
  const TRect client = window.GetClientRect();
  window.Scroller->SetUnits(1, 1);
  window.Scroller->SetRange(std::max(0, pictureWidth - client.Width()), std::max(0, pictureHeight - client.Height()));
  // Setting the ranges may have shown or hidden the scroll bars.
  const TRect settled = window.GetClientRect();
  const int overX = settled.Width() - pictureWidth, overY = settled.Height() - pictureHeight;
  const TRect frame = window.GetWindowRect();
  constexpr UINT kKeepPlaceResize = SWP_NOMOVE | SWP_NOZORDER;
  if (overX == -GetSystemMetrics(SM_CXVSCROLL) && overY == -GetSystemMetrics(SM_CYHSCROLL)) {
    // Only the scroll bars keep the picture from fitting: without them it does.
    window.SetWindowPos(nullptr, 0, 0, frame.Width() - overX, frame.Height() - overY, kKeepPlaceResize);
  } else if (overX >= 1 || overY >= 1) {
    window.SetWindowPos(nullptr, 0, 0, frame.Width() - std::max(0, overX), frame.Height() - std::max(0, overY),
                        kKeepPlaceResize);
  }
}
