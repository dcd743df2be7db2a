#include "platform/win/frame_painter.h"

#include <algorithm>

#include "platform/win/rect.h"
#include "platform/win/system_colors.h"
#include "platform/win/window_styles.h"

namespace {

void Pixel(Raster& raster, const RECT& clip, int x, int y, std::uint32_t pixel) {
  const POINT p{x, y};
  if (PtInRect(&clip, p) && x >= 0 && y >= 0 && x < raster.width && y < raster.height) raster.At(x, y) = pixel;
}

void Line(Raster& raster, const RECT& clip, RECT r, COLORREF color) {
  FillRasterRect(raster, r, clip, color);
}

// One ring of a bevel: top and left in one colour, bottom and right in another.
void Ring(Raster& raster, const RECT& r, const RECT& clip, int topLeft, int bottomRight) {
  if (IsRectEmpty(&r)) return;
  const COLORREF tl = GetSysColor(topLeft), br = GetSysColor(bottomRight);
  Line(raster, clip, RECT{r.left, r.top, r.right - 1, r.top + 1}, tl);
  Line(raster, clip, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, tl);
  Line(raster, clip, RECT{r.left, r.bottom - 1, r.right, r.bottom}, br);
  Line(raster, clip, RECT{r.right - 1, r.top, r.right, r.bottom}, br);
}

RECT Moved(RECT r, POINT by) {
  OffsetRect(&r, by.x, by.y);
  return r;
}

void Button(Raster& raster, const RECT& r, const RECT& clip) {
  FillRasterRect(raster, r, clip, GetSysColor(COLOR_BTNFACE));
  DrawRasterBevel(raster, r, clip, Bevel::RaisedButton);
}

// The caption buttons' glyphs, drawn in the button text colour.
void CloseGlyph(Raster& raster, const RECT& r, const RECT& clip, COLORREF color) {
  const std::uint32_t px = RasterPixel(color);
  const int size = std::min(r.right - r.left, r.bottom - r.top) - 7;
  const int x0 = r.left + (r.right - r.left - size) / 2, y0 = r.top + (r.bottom - r.top - size) / 2;
  for (int i = 0; i < size; ++i) {
    for (int t = 0; t < 2; ++t) {
      Pixel(raster, clip, x0 + i + t, y0 + i, px);
      Pixel(raster, clip, x0 + size - 1 - i + t, y0 + i, px);
    }
  }
}

void MinGlyph(Raster& raster, const RECT& r, const RECT& clip, COLORREF color) {
  const int cx = (r.left + r.right) / 2;
  Line(raster, clip, RECT{cx - 3, r.bottom - 6, cx + 3, r.bottom - 4}, color);
}

void MaxGlyph(Raster& raster, const RECT& r, const RECT& clip, COLORREF color, bool restore) {
  const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  RECT box{cx - 4, cy - 4, cx + 5, cy + 4};
  if (restore) box = RECT{cx - 4, cy - 1, cx + 3, cy + 4};
  Ring(raster, box, clip, COLOR_BTNTEXT, COLOR_BTNTEXT);
  Line(raster, clip, RECT{box.left, box.top + 1, box.right, box.top + 2}, color);
  if (restore) {
    const RECT back{cx - 2, cy - 4, cx + 5, cy + 1};
    Line(raster, clip, RECT{back.left, back.top, back.right, back.top + 2}, color);
    Line(raster, clip, RECT{back.right - 1, back.top, back.right, back.bottom}, color);
  }
}

enum class Arrow { Up, Down, Left, Right };

void ArrowGlyph(Raster& raster, const RECT& r, const RECT& clip, Arrow dir, bool enabled) {
  const std::uint32_t px = RasterPixel(GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  constexpr int kRows = 4;
  for (int i = 0; i < kRows; ++i) {
    for (int j = -i; j <= i; ++j) {
      switch (dir) {
        case Arrow::Up: Pixel(raster, clip, cx + j, cy - 2 + i, px); break;
        case Arrow::Down: Pixel(raster, clip, cx + j, cy + 1 - i, px); break;
        case Arrow::Left: Pixel(raster, clip, cx - 2 + i, cy + j, px); break;
        case Arrow::Right: Pixel(raster, clip, cx + 1 - i, cy + j, px); break;
      }
    }
  }
}

void PaintScrollBar(Raster& raster, const RECT& bar, const RECT& clip, bool vertical,
                    const FramePaintState::Bar& s, bool enabled) {
  if (IsRectEmpty(&bar)) return;
  const ScrollBarLayout parts = ComputeScrollBarLayout(bar, vertical, s.min, s.max, s.page, s.pos);
  // The track is a checkerboard of the face and highlight colours.
  const std::uint32_t a = RasterPixel(GetSysColor(COLOR_BTNHIGHLIGHT));
  const std::uint32_t b = RasterPixel(GetSysColor(COLOR_BTNFACE));
  for (int y = bar.top; y < bar.bottom; ++y)
    for (int x = bar.left; x < bar.right; ++x) Pixel(raster, clip, x, y, ((x + y) & 1) ? a : b);
  const bool active = enabled && s.max > s.min;
  Button(raster, parts.lineUp, clip);
  Button(raster, parts.lineDown, clip);
  ArrowGlyph(raster, parts.lineUp, clip, vertical ? Arrow::Up : Arrow::Left, active);
  ArrowGlyph(raster, parts.lineDown, clip, vertical ? Arrow::Down : Arrow::Right, active);
  if (active && !IsRectEmpty(&parts.thumb)) Button(raster, parts.thumb, clip);
}

}  // namespace

std::uint32_t RasterPixel(COLORREF c) {
  return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
         GetBValue(c);
}

void FillRasterRect(Raster& raster, const RECT& rect, const RECT& clip, COLORREF color) {
  RECT r;
  if (!IntersectRect(&r, &rect, &clip)) return;
  const RECT all{0, 0, raster.width, raster.height};
  if (!IntersectRect(&r, &r, &all)) return;
  const std::uint32_t px = RasterPixel(color);
  for (int y = r.top; y < r.bottom; ++y) std::fill_n(&raster.At(r.left, y), r.right - r.left, px);
}

void DrawRasterBevel(Raster& raster, const RECT& r, const RECT& clip, Bevel bevel) {
  RECT inner = r;
  InflateRect(&inner, -1, -1);
  switch (bevel) {
    case Bevel::Raised:
      Ring(raster, r, clip, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
      Ring(raster, inner, clip, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
      return;
    case Bevel::RaisedButton:
      Ring(raster, r, clip, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
      Ring(raster, inner, clip, COLOR_3DLIGHT, COLOR_BTNSHADOW);
      return;
    case Bevel::Sunken:
      Ring(raster, r, clip, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
      Ring(raster, inner, clip, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
      return;
    case Bevel::SunkenButton:
      Ring(raster, r, clip, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT);
      Ring(raster, inner, clip, COLOR_BTNSHADOW, COLOR_3DLIGHT);
      return;
    case Bevel::Etched:
      Ring(raster, r, clip, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
      Ring(raster, inner, clip, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
      return;
  }
}

void PaintFrame(Raster& raster, POINT origin, const RECT& clip, const FrameLayout& f,
                const FramePaintState& s) {
  const RECT edge = Moved(f.clientEdge, origin);
  const RECT outer{origin.x, origin.y, origin.x + f.width, origin.y + f.height};
  // Fill the frame band around the client edge, leaving the client alone.
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  FillRasterRect(raster, RECT{outer.left, outer.top, outer.right, edge.top}, clip, face);
  FillRasterRect(raster, RECT{outer.left, edge.bottom, outer.right, outer.bottom}, clip, face);
  FillRasterRect(raster, RECT{outer.left, edge.top, edge.left, edge.bottom}, clip, face);
  FillRasterRect(raster, RECT{edge.right, edge.top, outer.right, edge.bottom}, clip, face);
  if (f.border == 1) {
    Ring(raster, outer, clip, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME);
  } else if (f.border > 1) {
    DrawRasterBevel(raster, outer, clip, Bevel::Raised);
  }
  if (!IsRectEmpty(&f.caption)) {
    const RECT caption = Moved(f.caption, origin);
    FillRasterRect(raster, caption, clip, GetSysColor(s.active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    const COLORREF glyph = GetSysColor(COLOR_BTNTEXT);
    if (!IsRectEmpty(&f.closeButton)) {
      const RECT close = Moved(f.closeButton, origin);
      Button(raster, close, clip);
      CloseGlyph(raster, close, clip, glyph);
    }
    if (!IsRectEmpty(&f.maxButton)) {
      const RECT max = Moved(f.maxButton, origin), min = Moved(f.minButton, origin);
      Button(raster, max, clip);
      Button(raster, min, clip);
      MaxGlyph(raster, max, clip, (s.style & WS_MAXIMIZEBOX) ? glyph : GetSysColor(COLOR_GRAYTEXT),
               (s.style & WS_MAXIMIZE) != 0);
      MinGlyph(raster, min, clip, (s.style & WS_MINIMIZEBOX) ? glyph : GetSysColor(COLOR_GRAYTEXT));
    }
    if (!IsRectEmpty(&f.systemMenu)) {
      RECT box = Moved(f.systemMenu, origin);
      InflateRect(&box, -2, -2);
      FillRasterRect(raster, box, clip, GetSysColor(COLOR_BTNFACE));
      DrawRasterBevel(raster, box, clip, Bevel::RaisedButton);
    }
  }
  if (!IsRectEmpty(&f.menuBar)) FillRasterRect(raster, Moved(f.menuBar, origin), clip, GetSysColor(COLOR_MENU));
  if (s.exStyle & WS_EX_CLIENTEDGE) {
    RECT sunk = edge;
    InflateRect(&sunk, 2, 2);
    DrawRasterBevel(raster, sunk, clip, Bevel::Sunken);
  }
  PaintScrollBar(raster, Moved(f.vscroll, origin), clip, true, s.vscroll, s.enabled);
  PaintScrollBar(raster, Moved(f.hscroll, origin), clip, false, s.hscroll, s.enabled);
  if (!IsRectEmpty(&f.sizeBox)) FillRasterRect(raster, Moved(f.sizeBox, origin), clip, face);
}
