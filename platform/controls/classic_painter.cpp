#include "platform/controls/classic_painter.h"

#include <cstring>
#include <map>

#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/pens_brushes.h"
#include "platform/gdi/region.h"
#include "platform/gdi/text.h"
#include "platform/win/system_metrics.h"

namespace {

void Span(HDC dc, int left, int top, int right, int bottom, int colorIndex) {
  if (right <= left || bottom <= top) return;
  RECT r{left, top, right, bottom};
  ::FillRect(dc, &r, ClassicBrush(colorIndex));
}

// A one-pixel frame: top and left in one colour, bottom and right in another.
void Frame(HDC dc, const RECT& r, int topLeft, int bottomRight) {
  Span(dc, r.left, r.top, r.right - 1, r.top + 1, topLeft);
  Span(dc, r.left, r.top, r.left + 1, r.bottom - 1, topLeft);
  Span(dc, r.left, r.bottom - 1, r.right, r.bottom, bottomRight);
  Span(dc, r.right - 1, r.top, r.right, r.bottom, bottomRight);
}

RECT Inset(const RECT& r, int d) { return RECT{r.left + d, r.top + d, r.right - d, r.bottom - d}; }

}  // namespace

HBRUSH ClassicBrush(int colorIndex) {
  static std::map<int, std::pair<COLORREF, HBRUSH>> brushes;
  const COLORREF color = ::GetSysColor(colorIndex);
  auto& entry = brushes[colorIndex];
  if (entry.second == nullptr || entry.first != color) {
    if (entry.second) ::DeleteObject(entry.second);
    entry = {color, ::CreateSolidBrush(color)};
  }
  return entry.second;
}

void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
  HBRUSH brush = ::CreateSolidBrush(color);
  ::FillRect(dc, &rect, brush);
  ::DeleteObject(brush);
}

RECT DrawClassicEdge(HDC dc, const RECT& rect, ClassicEdge edge) {
  switch (edge) {
    case ClassicEdge::Raised:
      Frame(dc, rect, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
      return Inset(rect, 1);
    case ClassicEdge::Sunken:
      Frame(dc, rect, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
      return Inset(rect, 1);
    case ClassicEdge::RaisedButton:
      Frame(dc, rect, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
      Frame(dc, Inset(rect, 1), COLOR_3DLIGHT, COLOR_BTNSHADOW);
      return Inset(rect, 2);
    case ClassicEdge::SunkenButton:
      Frame(dc, rect, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT);
      Frame(dc, Inset(rect, 1), COLOR_BTNSHADOW, COLOR_3DLIGHT);
      return Inset(rect, 2);
    case ClassicEdge::SunkenField:
      Frame(dc, rect, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
      Frame(dc, Inset(rect, 1), COLOR_3DDKSHADOW, COLOR_3DLIGHT);
      return Inset(rect, 2);
    case ClassicEdge::Etched:
      Frame(dc, rect, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
      Frame(dc, Inset(rect, 1), COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
      return Inset(rect, 2);
  }
  return rect;
}

RECT DrawPushButton(HDC dc, const RECT& rect, bool pressed, bool isDefault) {
  RECT r = rect;
  if (isDefault) {
    Frame(dc, r, COLOR_3DDKSHADOW, COLOR_3DDKSHADOW);
    r = Inset(r, 1);
  }
  ::FillRect(dc, &r, ClassicBrush(COLOR_BTNFACE));
  if (pressed) {
    Frame(dc, r, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
    RECT text = Inset(r, 2);
    text.left += 1, text.top += 1, text.right += 1, text.bottom += 1;
    return text;
  }
  return DrawClassicEdge(dc, r, ClassicEdge::RaisedButton);
}

void DrawCheckBox(HDC dc, int x, int y, int state, bool pressed, bool enabled) {
  const RECT box{x, y, x + kCheckBoxSize, y + kCheckBoxSize};
  const RECT inside = DrawClassicEdge(dc, box, ClassicEdge::SunkenField);
  const int fill = pressed || !enabled ? COLOR_BTNFACE : COLOR_WINDOW;
  ::FillRect(dc, &inside, ClassicBrush(fill));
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
  // A 12-pixel circle in four arcs of colour, as rows of spans.
  static const int kRows[12][2] = {{4, 8}, {2, 10}, {1, 11}, {1, 11}, {0, 12}, {0, 12},
                                   {0, 12}, {0, 12}, {1, 11}, {1, 11}, {2, 10}, {4, 8}};
  const int fill = pressed || !enabled ? COLOR_BTNFACE : COLOR_WINDOW;
  for (int row = 0; row < 12; ++row) {
    const int l = kRows[row][0], r = kRows[row][1];
    Span(dc, x + l, y + row, x + r, y + row + 1, fill);
  }
  // The ring: the outer edge grey above and white below, the inner edge
  // black above and light below, as a sunken field.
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
  HBRUSH brush = ::CreateSolidBrush(color);
  const int x0 = box.left + (box.right - box.left - 7) / 2;
  const int y0 = box.top + (box.bottom - box.top - 7) / 2;
  for (int i = 0; i < 7; ++i) {
    const int dy = i < 3 ? i : 4 - i;
    RECT r{x0 + i, y0 + dy + 1, x0 + i + 1, y0 + dy + 4};
    ::FillRect(dc, &r, brush);
  }
  ::DeleteObject(brush);
}

void DrawArrow(HDC dc, const RECT& rect, ArrowDirection direction, bool enabled) {
  // A solid triangle of four rows (or columns), centred.
  const int cx = (rect.left + rect.right) / 2, cy = (rect.top + rect.bottom) / 2;
  auto paint = [&](int offset, int colorIndex) {
    for (int i = 0; i < 4; ++i) {
      switch (direction) {
        case ArrowDirection::Up:
          Span(dc, cx - i + offset, cy - 2 + i + offset, cx + i + 1 + offset, cy - 1 + i + offset, colorIndex);
          break;
        case ArrowDirection::Down:
          Span(dc, cx - 3 + i + offset, cy - 2 + i + offset, cx + 4 - i + offset, cy - 1 + i + offset, colorIndex);
          break;
        case ArrowDirection::Left:
          Span(dc, cx - 2 + i + offset, cy - i + offset, cx - 1 + i + offset, cy + i + 1 + offset, colorIndex);
          break;
        case ArrowDirection::Right:
          Span(dc, cx - 2 + i + offset, cy - 3 + i + offset, cx - 1 + i + offset, cy + 4 - i + offset, colorIndex);
          break;
      }
    }
  };
  if (!enabled) paint(1, COLOR_BTNHIGHLIGHT);
  paint(0, enabled ? COLOR_BTNTEXT : COLOR_BTNSHADOW);
}

void DrawArrowButton(HDC dc, const RECT& rect, ArrowDirection direction, bool pressed, bool enabled) {
  ::FillRect(dc, &rect, ClassicBrush(COLOR_BTNFACE));
  RECT inside = rect;
  if (pressed) {
    Frame(dc, rect, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
    inside.left += 1, inside.top += 1, inside.right += 1, inside.bottom += 1;
  } else {
    DrawClassicEdge(dc, rect, ClassicEdge::RaisedButton);
  }
  DrawArrow(dc, inside, direction, enabled);
}

void DrawFocusRing(HDC dc, const RECT& rect) {
  // Every other pixel of the border, inverted, so drawing it twice removes it.
  for (int x = rect.left; x < rect.right; x += 2) {
    RECT top{x, rect.top, x + 1, rect.top + 1};
    RECT bottom{x, rect.bottom - 1, x + 1, rect.bottom};
    ::InvertRect(dc, &top);
    if (rect.bottom - 1 > rect.top) ::InvertRect(dc, &bottom);
  }
  for (int y = rect.top + 2; y < rect.bottom - 1; y += 2) {
    RECT left{rect.left, y, rect.left + 1, y + 1};
    RECT right{rect.right - 1, y, rect.right, y + 1};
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
    RECT shifted{rect.left + 1, rect.top + 1, rect.right + 1, rect.bottom + 1};
    ::DrawText(dc, text, length, &shifted, format);
    ::SetTextColor(dc, ::GetSysColor(COLOR_BTNSHADOW));
    ::DrawText(dc, text, length, &rect, format);
    ::SetTextColor(dc, old);
  }
  ::SetBkMode(dc, oldMode);
}
