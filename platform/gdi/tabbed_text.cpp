// Text measured piece by piece: prefix extents and text with tab stops.

#include <algorithm>
#include <cstring>

#include "platform/gdi/dc_data.h"
#include "platform/gdi/text.h"
#include "platform/gdi/text_render.h"

using namespace gdi;

namespace {

constexpr int kDefaultTabChars = 8;

// Bytes of the UTF-8 character starting with `lead` when the text is UTF-8.
std::size_t CharBytes(unsigned char lead, bool utf8) {
  if (!utf8 || lead < 0x80) return 1;
  return (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 4;
}

// The next tab stop after x (device pixels from the origin).
int NextStop(int x, const std::vector<int>& stops, int every) {
  for (int s : stops) {
    if (s > x) return s;
  }
  if (every <= 0) return x + 1;
  return (x / every + 1) * every;
}

struct TabLayout {
  std::vector<int> stops;  // device pixels from the tab origin
  int every = 0;
};

TabLayout Tabs(const DeviceContext& dc, FontInstance& font, int tab_count, const int* positions) {
  TabLayout t;
  if (tab_count <= 0 || positions == nullptr) {
    t.every = kDefaultTabChars * font.Metrics().ave_char_width;
  } else if (tab_count == 1) {
    t.every = std::abs(dc.LengthToDeviceX(positions[0]));
  } else {
    for (int i = 0; i < tab_count; ++i) t.stops.push_back(std::abs(dc.LengthToDeviceX(positions[i])));
    t.every = t.stops.back() - (tab_count > 1 ? t.stops[t.stops.size() - 2] : 0);
  }
  return t;
}

// Lays the text out from `start` (device pixels past the tab origin); calls
// piece(text, x) for each run between tabs; returns the end.
template <class F>
int LayOut(FontInstance& font, const std::u32string& text, const TabLayout& tabs, int start,
           F&& piece) {
  int x = start;
  std::u32string run;
  int run_x = x;
  for (char32_t c : text) {
    if (c == U'\t') {
      piece(run, run_x);
      x = NextStop(x, tabs.stops, tabs.every);
      run.clear();
      run_x = x;
      continue;
    }
    run.push_back(c);
    x += font.Advance(c);
  }
  piece(run, run_x);
  return x;
}

}  // namespace

BOOL GetTextExtentExPoint(HDC hdc, const char* text, int count, int max_extent, int* fit, int* dx,
                          SIZE* size) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || count < 0 || (text == nullptr && count > 0)) return FALSE;
  FontInstance& font = DcFont(*dc);
  std::u32string chars = DecodeText(text, count);
  bool utf8 = chars.size() != static_cast<std::size_t>(count);
  int width = 0;
  int fitted = 0;
  std::size_t byte = 0;
  for (char32_t c : chars) {
    std::size_t bytes = CharBytes(static_cast<unsigned char>(text[byte]), utf8);
    width += font.Advance(c);
    int logical = DeviceToLogicalX(*dc, width);
    for (std::size_t k = 0; k < bytes && byte + k < static_cast<std::size_t>(count); ++k) {
      if (dx != nullptr) dx[byte + k] = logical;
    }
    if (logical <= max_extent && fitted == static_cast<int>(byte)) {
      fitted = static_cast<int>(byte + bytes);
    }
    byte += bytes;
  }
  if (fit != nullptr) *fit = std::min(fitted, count);
  if (size != nullptr) {
    size->cx = DeviceToLogicalX(*dc, width);
    size->cy = DeviceToLogicalY(*dc, font.Metrics().height);
  }
  return TRUE;
}

LONG TabbedTextOut(HDC hdc, int x, int y, const char* text, int count, int tab_count,
                   const int* tab_positions, int tab_origin) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || count < 0 || (text == nullptr && count > 0)) return 0;
  FontInstance& font = DcFont(*dc);
  TabLayout tabs = Tabs(*dc, font, tab_count, tab_positions);
  POINT origin = dc->ToDevice(tab_origin, y);
  POINT at = dc->ToDevice(x, y);
  int start = at.x - origin.x;
  int end = LayOut(font, DecodeText(text, count), tabs, start, [&](const std::u32string& run, int rx) {
    TextRun r;
    r.text = run;
    r.reference = POINT{origin.x + rx, at.y};
    r.align = TA_LEFT | (dc->state.text_align & TA_BASELINE);
    r.opaque = dc->state.bk_mode == OPAQUE;
    DrawTextRun(*dc, font, r);
  });
  int width = DeviceToLogicalX(*dc, end - start);
  int height = DeviceToLogicalY(*dc, font.Metrics().height);
  return static_cast<LONG>(MAKELPARAM(static_cast<WORD>(width), static_cast<WORD>(height)));
}

DWORD GetTabbedTextExtent(HDC hdc, const char* text, int count, int tab_count,
                          const int* tab_positions) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || count < 0 || (text == nullptr && count > 0)) return 0;
  FontInstance& font = DcFont(*dc);
  TabLayout tabs = Tabs(*dc, font, tab_count, tab_positions);
  int end = LayOut(font, DecodeText(text, count), tabs, 0, [](const std::u32string&, int) {});
  int width = DeviceToLogicalX(*dc, end);
  int height = DeviceToLogicalY(*dc, font.Metrics().height);
  return static_cast<DWORD>(MAKELPARAM(static_cast<WORD>(width), static_cast<WORD>(height)));
}
