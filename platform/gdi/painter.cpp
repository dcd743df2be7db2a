#include "platform/gdi/painter.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/raster_ops.h"

namespace gdi {
namespace {

constexpr int kHatchSize = 8;

bool HatchBit(int hatch, int x, int y) {
  switch (hatch) {
    case HS_HORIZONTAL: return y == 0;
    case HS_VERTICAL: return x == 0;
    case HS_FDIAGONAL: return x == y;
    case HS_BDIAGONAL: return x + y == kHatchSize - 1;
    case HS_CROSS: return x == 0 || y == 0;
    case HS_DIAGCROSS: return x == y || x + y == kHatchSize - 1;
    default: return false;
  }
}

int Mod(int a, int m) {
  int r = a % m;
  return r < 0 ? r + m : r;
}

}  // namespace

BrushPaint MakeBrushPaint(DeviceContext& dc, const BrushData* brush) {
  BrushPaint p;
  if (brush == nullptr || brush->log.lbStyle == BS_NULL) return p;
  p.none = false;
  POINT org = dc.state.brush_origin;
  p.origin_x = org.x;
  p.origin_y = org.y;
  if (brush->log.lbStyle == BS_HATCHED) {
    p.width = p.height = kHatchSize;
    p.pixels.resize(kHatchSize * kHatchSize);
    p.opaque.resize(kHatchSize * kHatchSize);
    std::uint32_t fore = dc.Resolve(brush->log.lbColor);
    std::uint32_t back = dc.Resolve(dc.state.bk_color);
    bool opaque = dc.state.bk_mode == OPAQUE;
    for (int y = 0; y < kHatchSize; ++y) {
      for (int x = 0; x < kHatchSize; ++x) {
        bool on = HatchBit(static_cast<int>(brush->log.lbHatch), x, y);
        p.pixels[y * kHatchSize + x] = on ? fore : back;
        p.opaque[y * kHatchSize + x] = on || opaque;
      }
    }
    return p;
  }
  if (brush->log.lbStyle == BS_PATTERN && brush->pattern && brush->pattern->raster.width > 0 &&
      brush->pattern->raster.height > 0) {
    const BitmapData& bm = *brush->pattern;
    p.width = bm.raster.width;
    p.height = bm.raster.height;
    p.pixels = bm.raster.pixels;
    p.opaque.assign(p.pixels.size(), 1);
    if (bm.monochrome) {
      // Monochrome patterns draw their black bits in the text colour and their
      // white bits in the background colour.
      std::uint32_t fore = dc.Resolve(dc.state.text_color);
      std::uint32_t back = dc.Resolve(dc.state.bk_color);
      for (std::uint32_t& px : p.pixels) px = px ? back : fore;
    } else if (dc.Monochrome()) {
      for (std::uint32_t& px : p.pixels) px = dc.Resolve(ToColorRef(px));
    }
    return p;
  }
  p.solid = true;
  p.color = dc.Resolve(brush->log.lbColor);
  return p;
}

BrushPaint SolidPaint(std::uint32_t color) {
  BrushPaint p;
  p.none = false;
  p.solid = true;
  p.color = color;
  return p;
}

Painter::Painter(DeviceContext& dc) : Painter(dc, dc.state.rop2) {}

Painter::Painter(DeviceContext& dc, int rop2)
    : raster_(dc.target.raster),
      visible_(&dc.Visible()),
      box_(visible_->Bounds()),
      rect_only_(visible_->IsRect() || visible_->Empty()),
      ox_(dc.target.origin.x),
      oy_(dc.target.origin.y),
      rop_(rop2),
      monochrome_(dc.Monochrome()) {}

void Painter::Span(int y, int x0, int x1, std::uint32_t color) {
  // A colour of four equal bytes (black, the usual background, among them)
  // is filled by the C library's memset, which stores whole vectors where the
  // processor has them.
  const bool byteFill = color == (color & 0xFFu) * 0x01010101u;
  Clip(y, x0, x1, [&](int ry, int a, int b) {
    std::uint32_t* row = &raster_->At(0, ry);
    if (rop_ == R2_COPYPEN) {
      if (byteFill)
        std::memset(row + a, static_cast<int>(color & 0xFFu),
                    static_cast<std::size_t>(b - a) * sizeof(std::uint32_t));
      else
        std::fill(row + a, row + b, color);
    } else {
      for (int x = a; x < b; ++x) row[x] = ApplyRop2(rop_, color, row[x]);
    }
  });
}

void Painter::BrushSpan(int y, int x0, int x1, const BrushPaint& brush) {
  if (brush.none) return;
  if (brush.solid) {
    Span(y, x0, x1, brush.color);
    return;
  }
  int py = Mod(y - brush.origin_y, brush.height);
  const std::uint32_t* pattern = &brush.pixels[static_cast<std::size_t>(py) * brush.width];
  const std::uint8_t* opaque = &brush.opaque[static_cast<std::size_t>(py) * brush.width];
  Clip(y, x0, x1, [&](int ry, int a, int b) {
    std::uint32_t* row = &raster_->At(0, ry);
    for (int x = a; x < b; ++x) {
      int px = Mod(x - ox_ - brush.origin_x, brush.width);
      if (opaque[px]) row[x] = ApplyRop2(rop_, pattern[px], row[x]);
    }
  });
}

// Row by row, each row's spans joined first so that no pixel is mixed twice:
// the pixels and the order of a region made of the rows, without making it.
void Painter::Rows(const SpanRows& rows, std::uint32_t color) {
  std::vector<gdi::Span> spans;
  for (std::size_t i = 0; i < rows.rows.size(); ++i) {
    NormaliseSpans(rows.rows[i], spans);
    const int y = rows.top + static_cast<int>(i);
    for (const gdi::Span& s : spans) Span(y, s.x0, s.x1, color);
  }
}

void Painter::BrushRows(const SpanRows& rows, const BrushPaint& brush) {
  if (brush.none) return;
  std::vector<gdi::Span> spans;
  for (std::size_t i = 0; i < rows.rows.size(); ++i) {
    NormaliseSpans(rows.rows[i], spans);
    const int y = rows.top + static_cast<int>(i);
    for (const gdi::Span& s : spans) BrushSpan(y, s.x0, s.x1, brush);
  }
}

void Painter::Region(const RegionShape& shape, const BrushPaint& brush) {
  for (const RegionShape::Band& band : shape.Bands()) {
    for (int y = band.top; y < band.bottom; ++y) {
      for (const gdi::Span& s : band.spans) BrushSpan(y, s.x0, s.x1, brush);
    }
  }
}

}  // namespace gdi
