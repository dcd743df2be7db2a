#pragma once
// A memory DC over a bitmap of known size and colour, for pixel tests.

#include <set>
#include <string>
#include <utility>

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

  void Fill(COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    RECT all{0, 0, width, height};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
  }
  COLORREF At(int x, int y) const { return GetPixel(dc, x, y); }
  Raster Pixels() const { return CopyDcPixels(dc); }
  // The pixels that differ from the background colour.
  std::set<std::pair<int, int>> Inked(COLORREF background = RGB(255, 255, 255)) const {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (At(x, y) != background) out.insert({x, y});
      }
    }
    return out;
  }
  // Rows of '#' (ink) and '.', to show a shape in a failure message.
  std::string Picture(COLORREF background = RGB(255, 255, 255)) const {
    std::string s;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) s += At(x, y) == background ? '.' : '#';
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
