#include "ui/graphs/o_bmp.h"

#include "ui/pictures/o_dib.h"
#include "ui/pictures/o_palette.h"

namespace {

HBITMAP BitmapFromDib(const TODib& dib, const TOPalette* palette) {
  TScreenDC screen;
  if (palette != nullptr) palette->Realize(screen);
  return ::CreateDIBitmap(screen, &dib.Info()->bmiHeader, CBM_INIT, dib.Bits(), dib.Info(),
                          dib.Usage());
}

}  // namespace

TOBmp::TOBmp(const TDC& dc, const TRect& rect) : TBitmap(dc, rect.Width(), rect.Height()) {
  TMemoryDC memory(dc);
  memory.SelectObject(*this);
  memory.BitBlt(0, 0, rect.Width(), rect.Height(), dc, rect.left, rect.top, SRCCOPY);
}

TOBmp::TOBmp(const TODib& dib, const TOPalette* palette) : TBitmap(BitmapFromDib(dib, palette), true) {}

bool TOBmp::Draw(TDC& dc, int x, int y, const TRect* source, DWORD rop) const {
  const TRect whole(0, 0, Width(), Height());
  const TRect& r = source ? *source : whole;
  TMemoryDC memory(dc);
  memory.SelectObject(*this);
  return dc.BitBlt(x, y, r.Width(), r.Height(), memory, r.left, r.top, rop);
}
