#include "platform/win/classic_painter.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/dc_data.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/pens_brushes.h"
#include "platform/gdi/text.h"
#include "platform/win/rect.h"

namespace {

void Span(HDC dc, int left, int top, int right, int bottom, int colorIndex) {
  if (right <= left || bottom <= top) return;
  const RECT r{left, top, right, bottom};
  ::FillRect(dc, &r, ::GetSysColorBrush(colorIndex));
}

// One ring of a bevel: top and left in one colour, bottom and right in another.
void Ring(HDC dc, const RECT& r, int topLeft, int bottomRight) {
  Span(dc, r.left, r.top, r.right - 1, r.top + 1, topLeft);
  Span(dc, r.left, r.top, r.left + 1, r.bottom - 1, topLeft);
  Span(dc, r.left, r.bottom - 1, r.right, r.bottom, bottomRight);
  Span(dc, r.right - 1, r.top, r.right, r.bottom, bottomRight);
}

RECT Inset(const RECT& r, int d) { return RECT{r.left + d, r.top + d, r.right - d, r.bottom - d}; }
RECT Shifted(const RECT& r, int d) { return RECT{r.left + d, r.top + d, r.right + d, r.bottom + d}; }

// The rings of each bevel, outside first: top-left and bottom-right colours.
struct Rings {
  int count;
  int colors[2][2];
};

Rings RingsOf(Bevel bevel) {
  switch (bevel) {
    case Bevel::Raised: return {2, {{COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW}, {COLOR_3DLIGHT, COLOR_BTNSHADOW}}};
    case Bevel::Sunken: return {2, {{COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT}, {COLOR_BTNSHADOW, COLOR_3DLIGHT}}};
    case Bevel::Field: return {2, {{COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT}, {COLOR_3DDKSHADOW, COLOR_3DLIGHT}}};
    case Bevel::Etched: return {2, {{COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT}, {COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW}}};
    case Bevel::ThinRaised: return {1, {{COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW}, {}}};
    case Bevel::ThinSunken: return {1, {{COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT}, {}}};
    case Bevel::FramedRaised: return {2, {{COLOR_WINDOWFRAME, COLOR_WINDOWFRAME}, {COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW}}};
    case Bevel::FramedSunken: return {2, {{COLOR_WINDOWFRAME, COLOR_WINDOWFRAME}, {COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT}}};
  }
  return {0, {}};
}

// A shape drawn as spans relative to an anchor, once or embossed: greyed
// shapes are white one pixel down and right under the dark-grey shape.
template <typename Paint>
void Glyph(bool enabled, int colorIndex, Paint paint) {
  if (enabled) {
    paint(0, colorIndex);
    return;
  }
  paint(1, COLOR_BTNHIGHLIGHT);
  paint(0, COLOR_BTNSHADOW);
}

// The scroll track's checkerboard of white and the face, made once.
HBRUSH TrackBrush() {
  static const HBRUSH brush = [] {
    const std::uint32_t white = gdi::ToPixel(::GetSysColor(COLOR_BTNHIGHLIGHT));
    const std::uint32_t face = gdi::ToPixel(::GetSysColor(COLOR_BTNFACE));
    const std::uint32_t bits[4] = {face, white, white, face};
    const HBITMAP pattern = ::CreateBitmap(2, 2, 1, 32, bits);
    const HBRUSH made = ::CreatePatternBrush(pattern);
    ::DeleteObject(pattern);
    return made;
  }();
  return brush;
}

}  // namespace

int BevelWidth(Bevel bevel) { return RingsOf(bevel).count; }

RECT DrawBevel(HDC dc, const RECT& rect, Bevel bevel) {
  const Rings rings = RingsOf(bevel);
  for (int i = 0; i < rings.count; ++i) Ring(dc, Inset(rect, i), rings.colors[i][0], rings.colors[i][1]);
  return Inset(rect, rings.count);
}

void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
  const HBRUSH brush = ::CreateSolidBrush(color);
  ::FillRect(dc, &rect, brush);
  ::DeleteObject(brush);
}

void DrawGroove(HDC dc, int left, int right, int y) {
  Span(dc, left, y, right, y + 1, COLOR_BTNSHADOW);
  Span(dc, left, y + 1, right, y + 2, COLOR_BTNHIGHLIGHT);
}

void DrawFrameRows(HDC dc, const RECT& r, bool first, bool last) {
  Span(dc, r.left, r.top, r.left + 1, r.bottom, COLOR_BTNHIGHLIGHT);
  if (first) Span(dc, r.left, r.top, r.right - 1, r.top + 1, COLOR_BTNHIGHLIGHT);
  Span(dc, r.right - 1, r.top, r.right, r.bottom, COLOR_BTNSHADOW);
  if (last) Span(dc, r.left, r.bottom - 1, r.right, r.bottom, COLOR_BTNSHADOW);
}

void DrawTitleCell(HDC dc, const RECT& box) {
  Span(dc, box.left, box.top, box.right - 1, box.top + 1, COLOR_WINDOWFRAME);
  Span(dc, box.left, box.top + 1, box.left + 1, box.bottom, COLOR_WINDOWFRAME);
  Span(dc, box.right - 1, box.top + 1, box.right, box.bottom, COLOR_WINDOWFRAME);
  Span(dc, box.left + 1, box.bottom - 1, box.right, box.bottom, COLOR_WINDOWFRAME);
  const RECT r = Inset(box, 1);
  Span(dc, r.left + 1, r.bottom - 1, r.right - 1, r.bottom, COLOR_BTNSHADOW);
  Span(dc, r.right - 1, r.top + 1, r.right, r.bottom, COLOR_BTNSHADOW);
  Span(dc, r.left, r.top, r.right, r.top + 1, COLOR_BTNHIGHLIGHT);
  Span(dc, r.left, r.top, r.left + 1, r.bottom, COLOR_BTNHIGHLIGHT);
}

void DrawFolderTab(HDC dc, const RECT& tab, bool current) {
  const int l = tab.left, t = tab.top, r = tab.right;
  const int end = current ? tab.bottom : tab.bottom - 1;  // past the left edge's lowest pixel
  Span(dc, l, t + 3, l + 1, end, COLOR_BTNHIGHLIGHT);
  Span(dc, l + 1, t + 2, l + 2, t + 3, COLOR_BTNHIGHLIGHT);
  Span(dc, l + 2, t + 1, l + 3, t + 2, COLOR_BTNHIGHLIGHT);
  Span(dc, l + 3, t, r - 3, t + 1, COLOR_BTNHIGHLIGHT);
  // The right corner is cut steeper: two columns over three rows.
  Span(dc, r - 3, t, r - 2, t + 1, COLOR_3DDKSHADOW);
  Span(dc, r - 2, t + 1, r - 1, t + 3, COLOR_3DDKSHADOW);
  Span(dc, r - 1, t + 3, r, end - 1, COLOR_3DDKSHADOW);
}

void DrawFolderFrame(HDC dc, const RECT& f) {
  Span(dc, f.left, f.top, f.right - 1, f.top + 1, COLOR_BTNHIGHLIGHT);
  Span(dc, f.left, f.top, f.left + 1, f.bottom, COLOR_BTNHIGHLIGHT);
  Span(dc, f.right - 1, f.top, f.right, f.bottom, COLOR_3DDKSHADOW);
  Span(dc, f.left + 1, f.bottom - 1, f.right, f.bottom, COLOR_3DDKSHADOW);
}

void DrawBarBands(HDC dc, const RECT& bar) {
  constexpr int kBand = 2;  // rows
  Span(dc, bar.left, bar.top, bar.right, bar.top + kBand, COLOR_BTNHIGHLIGHT);
  Span(dc, bar.left, bar.bottom - kBand, bar.right, bar.bottom, COLOR_BTNSHADOW);
}

void DrawToolCaption(HDC dc, const RECT& caption, const char* title) {
  ::FillRect(dc, &caption, ::GetSysColorBrush(COLOR_ACTIVECAPTION));
  const int side = caption.bottom - caption.top;
  DrawCaptionButton(dc, RECT{caption.left, caption.top, caption.left + side, caption.bottom}, CaptionButton::SystemMenu,
                    true, false);
  if (title == nullptr || *title == '\0') return;
  RECT text{caption.left + side, caption.top, caption.right, caption.bottom};
  const int oldMode = ::SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColor = ::SetTextColor(dc, ::GetSysColor(COLOR_CAPTIONTEXT));
  ::DrawText(dc, title, static_cast<int>(std::strlen(title)), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  ::SetTextColor(dc, oldColor);
  ::SetBkMode(dc, oldMode);
}

RECT DrawPushButton(HDC dc, const RECT& rect, bool pressed, bool isDefault) {
  RECT r = rect;
  if (isDefault) {
    Ring(dc, r, COLOR_3DDKSHADOW, COLOR_3DDKSHADOW);
    r = Inset(r, 1);
  }
  ::FillRect(dc, &r, ::GetSysColorBrush(COLOR_BTNFACE));
  if (pressed) {
    Ring(dc, r, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
    return Shifted(Inset(r, 2), 1);
  }
  return DrawBevel(dc, r, Bevel::Raised);
}

void DrawCheckBox(HDC dc, int x, int y, int state, bool pressed, bool enabled) {
  const RECT box{x, y, x + kCheckBoxSize, y + kCheckBoxSize};
  const RECT inside = DrawBevel(dc, box, Bevel::Field);
  const int fill = pressed || !enabled ? COLOR_BTNFACE : COLOR_WINDOW;
  ::FillRect(dc, &inside, ::GetSysColorBrush(fill));
  if (state == 0) return;
  const int mark = state == 2 || !enabled ? COLOR_BTNSHADOW : COLOR_WINDOWTEXT;
  // The tick: three pixels thick, from the left middle down and up to the right.
  const int x0 = inside.left + 1, y0 = inside.top + 3;
  for (int i = 0; i < 7; ++i) {
    const int dy = i < 3 ? i : 4 - i;
    Span(dc, x0 + i, y0 + dy + 1, x0 + i + 1, y0 + dy + 4, mark);
  }
}

void DrawRadioButton(HDC dc, int x, int y, bool checked, bool pressed, bool enabled) {
  // A 12-pixel circle as rows of spans, its ring in the colours of a field.
  static const int kRows[12][2] = {{4, 8}, {2, 10}, {1, 11}, {1, 11}, {0, 12}, {0, 12},
                                   {0, 12}, {0, 12}, {1, 11}, {1, 11}, {2, 10}, {4, 8}};
  const int fill = pressed || !enabled ? COLOR_BTNFACE : COLOR_WINDOW;
  for (int row = 0; row < 12; ++row) Span(dc, x + kRows[row][0], y + row, x + kRows[row][1], y + row + 1, fill);
  for (int row = 0; row < 12; ++row) {
    const int l = kRows[row][0], r = kRows[row][1];
    const bool upper = row < 6;
    if (row == 0 || row == 11) {
      Span(dc, x + l, y + row, x + r, y + row + 1, upper ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT);
      continue;
    }
    Span(dc, x + l, y + row, x + l + 1, y + row + 1, COLOR_BTNSHADOW);
    Span(dc, x + r - 1, y + row, x + r, y + row + 1, COLOR_BTNHIGHLIGHT);
    if (row == 1 || row == 10) {
      Span(dc, x + l + 1, y + row, x + r - 1, y + row + 1, upper ? COLOR_3DDKSHADOW : COLOR_3DLIGHT);
    } else {
      Span(dc, x + l + 1, y + row, x + l + 2, y + row + 1, COLOR_3DDKSHADOW);
      Span(dc, x + r - 2, y + row, x + r - 1, y + row + 1, COLOR_3DLIGHT);
    }
  }
  if (!checked) return;
  const int dot = enabled ? COLOR_WINDOWTEXT : COLOR_BTNSHADOW;
  Span(dc, x + 5, y + 4, x + 7, y + 5, dot);
  Span(dc, x + 4, y + 5, x + 8, y + 7, dot);
  Span(dc, x + 5, y + 7, x + 7, y + 8, dot);
}

void DrawCheckMark(HDC dc, const RECT& box, COLORREF color) {
  const HBRUSH brush = ::CreateSolidBrush(color);
  const int x0 = box.left + (box.right - box.left - 7) / 2;
  const int y0 = box.top + (box.bottom - box.top - 7) / 2;
  for (int i = 0; i < 7; ++i) {
    const int dy = i < 3 ? i : 4 - i;
    const RECT r{x0 + i, y0 + dy + 1, x0 + i + 1, y0 + dy + 4};
    ::FillRect(dc, &r, brush);
  }
  ::DeleteObject(brush);
}

void DrawArrow(HDC dc, const RECT& rect, ArrowDirection direction, bool enabled) {
  // A solid triangle of four rows (or columns), centred.
  const int cx = (rect.left + rect.right) / 2, cy = (rect.top + rect.bottom) / 2;
  Glyph(enabled, COLOR_BTNTEXT, [&](int o, int color) {
    for (int i = 0; i < 4; ++i) {
      switch (direction) {
        case ArrowDirection::Up: Span(dc, cx - i + o, cy - 2 + i + o, cx + i + 1 + o, cy - 1 + i + o, color); break;
        case ArrowDirection::Down:
          Span(dc, cx - 3 + i + o, cy - 2 + i + o, cx + 4 - i + o, cy - 1 + i + o, color);
          break;
        case ArrowDirection::Left: Span(dc, cx - 2 + i + o, cy - i + o, cx - 1 + i + o, cy + i + 1 + o, color); break;
        case ArrowDirection::Right:
          Span(dc, cx - 2 + i + o, cy - 3 + i + o, cx - 1 + i + o, cy + 4 - i + o, color);
          break;
      }
    }
  });
}

void DrawArrowButton(HDC dc, const RECT& rect, ArrowDirection direction, bool pressed, bool enabled) {
  ::FillRect(dc, &rect, ::GetSysColorBrush(COLOR_BTNFACE));
  RECT inside = rect;
  if (pressed) {
    Ring(dc, rect, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
    inside = Shifted(rect, 1);
  } else {
    DrawBevel(dc, rect, Bevel::Raised);
  }
  DrawArrow(dc, inside, direction, enabled);
}

void DrawScrollBar(HDC dc, const ScrollBarLayout& parts, bool vertical, bool enabled, ScrollBarPart pressed) {
  for (const RECT* track : {&parts.pageUp, &parts.pageDown})
    if (!IsRectEmpty(track)) ::FillRect(dc, track, TrackBrush());
  DrawArrowButton(dc, parts.lineUp, vertical ? ArrowDirection::Up : ArrowDirection::Left,
                  pressed == ScrollBarPart::LineUp, enabled);
  DrawArrowButton(dc, parts.lineDown, vertical ? ArrowDirection::Down : ArrowDirection::Right,
                  pressed == ScrollBarPart::LineDown, enabled);
  if (!IsRectEmpty(&parts.thumb)) {
    if (enabled) {
      ::FillRect(dc, &parts.thumb, ::GetSysColorBrush(COLOR_BTNFACE));
      DrawBevel(dc, parts.thumb, Bevel::Raised);
    } else {
      ::FillRect(dc, &parts.thumb, TrackBrush());
    }
  }
}

void DrawCaptionButton(HDC dc, const RECT& rect, CaptionButton button, bool enabled, bool held) {
  ::FillRect(dc, &rect, ::GetSysColorBrush(COLOR_BTNFACE));
  RECT in = DrawBevel(dc, rect, held ? Bevel::Sunken : Bevel::Raised);
  if (held) in = Shifted(in, 1);
  const int w = in.right - in.left, h = in.bottom - in.top;
  const int cx = in.left + w / 2, cy = in.top + h / 2;
  Glyph(enabled, COLOR_BTNTEXT, [&](int o, int color) {
    const int x = cx + o, y = cy + o;
    switch (button) {
      case CaptionButton::SystemMenu:
        // The space bar: a white bar with a black shadow below and right.
        Span(dc, x - 4, y - 1, x + 4, y + 1, COLOR_BTNHIGHLIGHT);
        Span(dc, x - 3, y + 1, x + 5, y + 2, color);
        Span(dc, x + 4, y - 1, x + 5, y + 1, color);
        break;
      case CaptionButton::Minimize: Span(dc, x - 3, y + 2, x + 3, y + 4, color); break;
      case CaptionButton::Maximize:
        // A window: its frame and a title bar two pixels high.
        Span(dc, x - 4, y - 4, x + 5, y - 2, color);
        Span(dc, x - 4, y - 2, x - 3, y + 4, color);
        Span(dc, x + 4, y - 2, x + 5, y + 4, color);
        Span(dc, x - 4, y + 3, x + 5, y + 4, color);
        break;
      case CaptionButton::Restore:
        // Two windows, the back one above and right of the front one.
        Span(dc, x - 2, y - 4, x + 4, y - 2, color);
        Span(dc, x + 3, y - 2, x + 4, y + 1, color);
        Span(dc, x + 1, y, x + 3, y + 1, color);
        Span(dc, x - 4, y - 1, x + 2, y + 1, color);
        Span(dc, x - 4, y + 1, x - 3, y + 4, color);
        Span(dc, x + 1, y + 1, x + 2, y + 4, color);
        Span(dc, x - 4, y + 3, x + 2, y + 4, color);
        break;
      case CaptionButton::Close:
        // A cross of two-pixel strokes.
        for (int i = 0; i < 7; ++i) {
          Span(dc, x - 4 + i, y - 3 + i, x - 2 + i, y - 2 + i, color);
          Span(dc, x + 2 - i, y - 3 + i, x + 4 - i, y - 2 + i, color);
        }
        break;
    }
  });
}

void DrawFocusRing(HDC dc, const RECT& rect) {
  // Every other pixel of the border, inverted, so drawing it twice removes it.
  for (int x = rect.left; x < rect.right; x += 2) {
    const RECT top{x, rect.top, x + 1, rect.top + 1};
    const RECT bottom{x, rect.bottom - 1, x + 1, rect.bottom};
    ::InvertRect(dc, &top);
    if (rect.bottom - 1 > rect.top) ::InvertRect(dc, &bottom);
  }
  for (int y = rect.top + 2; y < rect.bottom - 1; y += 2) {
    const RECT left{rect.left, y, rect.left + 1, y + 1};
    const RECT right{rect.right - 1, y, rect.right, y + 1};
    ::InvertRect(dc, &left);
    if (rect.right - 1 > rect.left) ::InvertRect(dc, &right);
  }
}

void DrawControlText(HDC dc, const char* text, RECT rect, UINT format, bool enabled) {
  if (text == nullptr || *text == '\0') return;
  const int oldMode = ::SetBkMode(dc, TRANSPARENT);
  const int length = static_cast<int>(std::strlen(text));
  if (enabled) {
    ::DrawText(dc, text, length, &rect, format);
  } else {
    const COLORREF old = ::SetTextColor(dc, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    RECT shifted = Shifted(rect, 1);
    ::DrawText(dc, text, length, &shifted, format);
    ::SetTextColor(dc, ::GetSysColor(COLOR_BTNSHADOW));
    ::DrawText(dc, text, length, &rect, format);
    ::SetTextColor(dc, old);
  }
  ::SetBkMode(dc, oldMode);
}

void DrawDisabledImage(HDC dc, int x, int y, HBITMAP image) {
  BITMAP info{};
  if (!image || !::GetObject(image, sizeof info, &info) || info.bmBitsPixel != 32) return;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(info.bmWidth) * info.bmHeight);
  const LONG bytes = static_cast<LONG>(pixels.size() * sizeof pixels[0]);
  if (::GetBitmapBits(image, bytes, pixels.data()) != bytes) return;
  // The picture's ink: what would not vanish into a white or grey button.
  const std::uint32_t face = gdi::ToPixel(::GetSysColor(COLOR_BTNFACE));
  const std::uint32_t white = gdi::ToPixel(::GetSysColor(COLOR_BTNHIGHLIGHT));
  const auto ink = [&](int px, int py) {
    const std::uint32_t p = pixels[static_cast<std::size_t>(py) * info.bmWidth + px] & 0xFFFFFF;
    return p != face && p != white;
  };
  Glyph(false, COLOR_BTNTEXT, [&](int o, int color) {
    for (int py = 0; py < info.bmHeight; ++py) {
      for (int px = 0; px < info.bmWidth;) {
        if (!ink(px, py)) {
          ++px;
          continue;
        }
        const int start = px;
        while (px < info.bmWidth && ink(px, py)) ++px;
        Span(dc, x + start + o, y + py + o, x + px + o, y + py + 1 + o, color);
      }
    }
  });
}
