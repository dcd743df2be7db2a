#pragma once
// A memory DC over a bitmap of known size and colour, for pixel tests.

#include <cstddef>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/gdi/gdi.h"

struct Canvas {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HBITMAP old_bitmap = nullptr;
  int width;
  int height;

  Canvas(int w, int h, COLORREF fill = RGB(255, 255, 255)) : width(w), height(h) {
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateBitmap(w, h, 1, 32, nullptr);
    old_bitmap = SelectObject(dc, bitmap);
    Fill(fill);
  }
  ~Canvas() {
    SelectObject(dc, old_bitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Fills the whole bitmap whatever the DC's mapping and clip.
  void Fill(COLORREF color) {
    SaveDC(dc);
    SetMapMode(dc, MM_TEXT);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    SelectClipRgn(dc, nullptr);
    HBRUSH brush = CreateSolidBrush(color);
    RECT all{0, 0, width, height};
    FillRect(dc, &all, brush);
    RestoreDC(dc, -1);
    DeleteObject(brush);
  }
  Raster Pixels() const { return CopyDcPixels(dc); }
  // The bitmap's pixel, whatever the DC's mapping and clip.
  COLORREF At(int x, int y) const { return ColorOf(Pixels(), x, y); }
  static COLORREF ColorOf(const Raster& r, int x, int y) {
    std::uint32_t p = r.At(x, y);
    return RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
  }
  // The pixels that differ from the background colour.
  std::set<std::pair<int, int>> Inked(COLORREF background = RGB(255, 255, 255)) const {
    Raster r = Pixels();
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (ColorOf(r, x, y) != background) out.insert({x, y});
      }
    }
    return out;
  }
  // Rows of '#' (ink) and '.', to show a shape in a failure message.
  std::string Picture(COLORREF background = RGB(255, 255, 255)) const {
    Raster r = Pixels();
    std::string s;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) s += ColorOf(r, x, y) == background ? '.' : '#';
      s += '\n';
    }
    return s;
  }
  RECT InkBox(COLORREF background = RGB(255, 255, 255)) const {
    RECT r{width, height, -1, -1};
    for (auto [x, y] : Inked(background)) {
      r.left = std::min<LONG>(r.left, x);
      r.top = std::min<LONG>(r.top, y);
      r.right = std::max<LONG>(r.right, x + 1);
      r.bottom = std::max<LONG>(r.bottom, y + 1);
    }
    return r;
  }
};

using Pixels = std::set<std::pair<int, int>>;

inline HPALETTE MakePalette(const std::vector<PALETTEENTRY>& entries) {
  std::vector<BYTE> block(sizeof(LOGPALETTE) + entries.size() * sizeof(PALETTEENTRY));
  LOGPALETTE header;
  header.palNumEntries = static_cast<WORD>(entries.size());
  std::memcpy(block.data(), &header, sizeof header);
  std::memcpy(block.data() + offsetof(LOGPALETTE, palPalEntry), entries.data(),
              entries.size() * sizeof(PALETTEENTRY));
  return CreatePalette(reinterpret_cast<const LOGPALETTE*>(block.data()));
}
