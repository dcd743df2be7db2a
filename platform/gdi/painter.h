#pragma once
// Writes pixels, spans and shapes of a DC in device coordinates, through the
// DC's visible area, mixing with its binary raster operation.

#include <cstdint>
#include <vector>

#include "platform/gdi/dc_data.h"
#include "platform/gdi/raster_ops.h"

namespace gdi {

// A brush made ready for one drawing call on one DC: colours resolved, the
// pattern tiled from the brush origin.
struct BrushPaint {
  bool none = true;  // null brush: nothing is painted
  bool solid = false;
  std::uint32_t color = 0;
  int width = 8;
  int height = 8;
  std::vector<std::uint32_t> pixels;
  std::vector<std::uint8_t> opaque;  // 0 where a transparent hatch leaves the destination
  int origin_x = 0;
  int origin_y = 0;
};

BrushPaint MakeBrushPaint(DeviceContext& dc, const BrushData* brush);
// One colour, ready to paint.
BrushPaint SolidPaint(std::uint32_t color);

class Painter {
 public:
  explicit Painter(DeviceContext& dc);
  Painter(DeviceContext& dc, int rop2);

  void Pixel(int x, int y, std::uint32_t color);
  // Whether every pixel between the two points is visible, so that a line
  // between them may skip the per-pixel test.
  bool BoxVisible(int x0, int y0, int x1, int y1) const {
    return rect_only_ && Visible(x0, y0) && Visible(x1 - 1, y1 - 1);
  }
  bool SegmentVisible(int x0, int y0, int x1, int y1) const {
    return rect_only_ && Visible(x0, y0) && Visible(x1, y1);
  }
  void VisiblePixel(int x, int y, std::uint32_t color) {
    std::uint32_t& d =
        raster_->pixels[static_cast<std::size_t>(y + oy_) * raster_->width + (x + ox_)];
    d = rop_ == R2_COPYPEN ? color : ApplyRop2(rop_, color, d);
  }
  void Span(int y, int x0, int x1, std::uint32_t color);
  void BrushSpan(int y, int x0, int x1, const BrushPaint& brush);
  void Rows(const SpanRows& rows, std::uint32_t color);
  void BrushRows(const SpanRows& rows, const BrushPaint& brush);
  void Region(const RegionShape& shape, const BrushPaint& brush);  // shape in device coordinates
  // Mixes color into the pixel by coverage (0..255), for smoothed glyph edges.
  void Blend(int x, int y, std::uint32_t color, unsigned coverage);
  void VisibleBlend(int x, int y, std::uint32_t color, unsigned coverage);
  bool Visible(int x, int y) const;
  // Calls f(raster_y, raster_x0, raster_x1) for the visible parts of the
  // device span [x0, x1) of row y.
  template <class F>
  void Clip(int y, int x0, int x1, F&& f);
  Raster& Target() { return *raster_; }
  // The device rectangle around everything visible.
  RECT DeviceBounds() const {
    return RECT{box_.left - ox_, box_.top - oy_, box_.right - ox_, box_.bottom - oy_};
  }

 private:
  Raster* raster_;
  const RegionShape* visible_;
  RECT box_;
  bool rect_only_;
  int ox_;
  int oy_;
  int rop_;
  bool monochrome_;
};

inline bool Painter::Visible(int x, int y) const {
  x += ox_;
  y += oy_;
  if (x < box_.left || x >= box_.right || y < box_.top || y >= box_.bottom) return false;
  return rect_only_ || visible_->Contains(x, y);
}

inline void Painter::Pixel(int x, int y, std::uint32_t color) {
  if (!Visible(x, y)) return;
  std::uint32_t& d = raster_->pixels[static_cast<std::size_t>(y + oy_) * raster_->width + (x + ox_)];
  d = rop_ == R2_COPYPEN ? color : ApplyRop2(rop_, color, d);
}

inline void Painter::Blend(int x, int y, std::uint32_t color, unsigned coverage) {
  if (coverage == 0 || !Visible(x, y)) return;
  VisibleBlend(x, y, color, coverage);
}

inline void Painter::VisibleBlend(int x, int y, std::uint32_t color, unsigned coverage) {
  std::uint32_t& d = raster_->pixels[static_cast<std::size_t>(y + oy_) * raster_->width + (x + ox_)];
  if (coverage >= 255 || (monochrome_ && coverage >= 128)) {
    d = color;
    return;
  }
  if (monochrome_) return;
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    unsigned c = color >> shift & 0xFF;
    unsigned b = d >> shift & 0xFF;
    out |= ((c * coverage + b * (255 - coverage) + 127) / 255) << shift;
  }
  d = out;
}

template <class F>
void Painter::Clip(int y, int x0, int x1, F&& f) {
  y += oy_;
  x0 += ox_;
  x1 += ox_;
  if (y < box_.top || y >= box_.bottom) return;
  if (rect_only_) {
    x0 = x0 > box_.left ? x0 : static_cast<int>(box_.left);
    x1 = x1 < box_.right ? x1 : static_cast<int>(box_.right);
    if (x0 < x1) f(y, x0, x1);
    return;
  }
  visible_->ClipSpan(y, x0, x1, [&](int a, int b) { f(y, a, b); });
}

}  // namespace gdi
