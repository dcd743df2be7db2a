// BitBlt, StretchBlt and PatBlt: block transfers with ternary raster
// operations.

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/dc_data.h"
#include "platform/gdi/painter.h"
#include "platform/gdi/print_canvas.h"
#include "platform/gdi/raster_ops.h"

using namespace gdi;

namespace {

struct DeviceBlock {
  int left = 0;
  int top = 0;
  int width = 0;   // unsigned extent
  int height = 0;
  bool mirror_x = false;
  bool mirror_y = false;
};

// A negative extent runs back from the given point, which stays included:
// x = 9, width = -10 covers pixels 0 to 9, mirrored.
DeviceBlock ToDeviceBlock(const DeviceContext& dc, int x, int y, int w, int h) {
  POINT a = dc.ToDevice(x, y);
  POINT b = dc.ToDevice(x + w, y + h);
  DeviceBlock block;
  block.mirror_x = b.x < a.x;
  block.mirror_y = b.y < a.y;
  block.left = block.mirror_x ? b.x + 1 : a.x;
  block.top = block.mirror_y ? b.y + 1 : a.y;
  block.width = std::abs(b.x - a.x);
  block.height = std::abs(b.y - a.y);
  return block;
}

// The source as pixels of the destination: monochrome sources draw black in
// the destination's text colour and white in its background colour; colour
// sources going to a monochrome destination become white where they have the
// source's background colour.
struct SourceView {
  const Raster* raster = nullptr;
  RECT valid;  // raster pixels that may be read
  int origin_x = 0;
  int origin_y = 0;
  bool mono_to_color = false;
  bool color_to_mono = false;
  std::uint32_t fore = 0;
  std::uint32_t back = 0;
  std::uint32_t source_back = 0;
  std::vector<std::uint32_t> copy;  // a snapshot when source and destination share a raster

  std::uint32_t Convert(std::uint32_t p) const {
    if (mono_to_color) return p ? back : fore;
    if (color_to_mono) return p == source_back ? kPixelBits : 0;
    return p;
  }
};

// Raster codes with a drawing of their own on paper.
constexpr unsigned kSrcCopy = 0xCC, kNotSrcCopy = 0x33, kPatCopy = 0xF0, kPatInvert = 0x5A,
                   kDstInvert = 0x55, kBlackness = 0x00, kWhiteness = 0xFF;

// The source block as the destination sees it, one pixel a source pixel.
Raster SourcePicture(const SourceView& view, const DeviceBlock& s, bool inverted) {
  Raster picture;
  picture.Resize(s.width, s.height, kPixelBits);
  for (int y = 0; y < s.height; ++y) {
    const int ry = s.top + view.origin_y + y;
    if (ry < view.valid.top || ry >= view.valid.bottom) continue;
    for (int x = 0; x < s.width; ++x) {
      const int rx = s.left + view.origin_x + x;
      if (rx < view.valid.left || rx >= view.valid.right) continue;
      // A blit within one raster reads the snapshot taken before it.
      const std::uint32_t stored = view.copy.empty()
                                       ? view.raster->At(rx, ry)
                                       : view.copy[static_cast<std::size_t>(ry) * view.raster->width + rx];
      const std::uint32_t p = view.Convert(stored);
      picture.At(x, y) = inverted ? ~p & kPixelBits : p;
    }
  }
  return picture;
}

// The transfer on a printer page's vector side: the source's own pixels for
// the codes that copy it, fills for the ones that don't read it, and for any
// other code (masks combined with pictures) the block as the raster computed
// it, since PDF viewers don't all blend pictures alike.
void PrintTransfer(PrintCanvas& page, DeviceContext& dest, unsigned code, const SourceView& view,
                   const DeviceBlock& d, const DeviceBlock& s, bool mirror_x, bool mirror_y) {
  const RECT block{d.left, d.top, d.left + d.width, d.top + d.height};
  const RegionShape area = RegionShape::FromRect(block.left, block.top, block.right, block.bottom);
  switch (code) {
    case kSrcCopy:
    case kNotSrcCopy:
      page.Image(dest, SourcePicture(view, s, code == kNotSrcCopy), block, mirror_x, mirror_y);
      return;
    case kPatCopy:
    case kPatInvert:
      page.Region(dest, area, MakeBrushPaint(dest, dest.state.brush_data.get()),
                  code == kPatCopy ? R2_COPYPEN : R2_XORPEN);
      return;
    case kDstInvert: page.Region(dest, area, SolidPaint(0), R2_NOT); return;
    case kBlackness: page.Region(dest, area, SolidPaint(0), R2_COPYPEN); return;
    case kWhiteness: page.Region(dest, area, SolidPaint(kPixelBits), R2_COPYPEN); return;
    default: {
      const Raster& raster = *dest.target.raster;
      const RECT seen = Painter(dest, R2_COPYPEN).DeviceBounds();
      const RECT part{std::max(block.left, seen.left), std::max(block.top, seen.top),
                      std::min(block.right, seen.right), std::min(block.bottom, seen.bottom)};
      if (part.right <= part.left || part.bottom <= part.top) return;
      Raster picture;
      picture.Resize(part.right - part.left, part.bottom - part.top);
      for (int y = part.top; y < part.bottom; ++y) {
        for (int x = part.left; x < part.right; ++x) {
          picture.At(x - part.left, y - part.top) =
              raster.At(x + dest.target.origin.x, y + dest.target.origin.y);
        }
      }
      page.Image(dest, picture, part, false, false);
    }
  }
}

BOOL Transfer(HDC hdest, int x, int y, int w, int h, HDC hsource, int sx, int sy, int sw, int sh,
              DWORD rop) {
  DeviceContext* dest = FindDc(hdest);
  if (dest == nullptr || dest->target.raster == nullptr) return FALSE;
  unsigned code = Rop3Code(rop);
  bool uses_source = Rop3UsesSource(code);
  DeviceContext* source = nullptr;
  if (uses_source) {
    source = FindDc(hsource);
    if (source == nullptr || source->target.raster == nullptr) return FALSE;
  }
  DeviceBlock d = ToDeviceBlock(*dest, x, y, w, h);
  if (d.width == 0 || d.height == 0) return TRUE;

  SourceView view;
  DeviceBlock s;
  if (source != nullptr) {
    s = ToDeviceBlock(*source, sx, sy, sw, sh);
    if (s.width == 0 || s.height == 0) return TRUE;
    view.raster = source->target.raster;
    RECT c = source->target.clip;
    view.valid = RECT{std::max<LONG>(c.left, 0), std::max<LONG>(c.top, 0),
                      std::min<LONG>(c.right, view.raster->width),
                      std::min<LONG>(c.bottom, view.raster->height)};
    view.origin_x = source->target.origin.x;
    view.origin_y = source->target.origin.y;
    view.mono_to_color = source->Monochrome() && !dest->Monochrome();
    view.color_to_mono = !source->Monochrome() && dest->Monochrome();
    view.fore = dest->Resolve(dest->state.text_color);
    view.back = dest->Resolve(dest->state.bk_color);
    view.source_back = source->Resolve(source->state.bk_color);
    if (view.raster == dest->target.raster) {
      view.copy = view.raster->pixels;
    }
  }
  bool mirror_x = d.mirror_x != s.mirror_x;
  bool mirror_y = d.mirror_y != s.mirror_y;
  BrushPaint brush;
  bool uses_pattern = Rop3UsesPattern(code);
  if (uses_pattern) brush = MakeBrushPaint(*dest, dest->state.brush_data.get());

  // Only the visible part of the destination is walked.
  Painter painter(*dest, R2_COPYPEN);
  RECT seen = painter.DeviceBounds();
  int col_first = std::max<int>(0, seen.left - d.left);
  int col_last = std::min<int>(d.width, seen.right - d.left);
  int row_first = std::max<int>(0, seen.top - d.top);
  int row_last = std::min<int>(d.height, seen.bottom - d.top);
  if (col_first >= col_last || row_first >= row_last) return TRUE;
  // Nearest source column (or row) of destination ones first .. last - 1.
  auto map = [](int first, int last, int count, int source_count, int source_start, bool mirror) {
    std::vector<int> m;
    m.reserve(static_cast<std::size_t>(last - first));
    for (int i = first; i < last; ++i) {
      long long j = (2LL * i + 1) * source_count / (2LL * count);
      if (mirror) j = source_count - 1 - j;
      m.push_back(source_start + static_cast<int>(j));
    }
    return m;
  };
  std::vector<int> cols;
  std::vector<int> rows;
  if (source != nullptr) {
    cols = map(col_first, col_last, d.width, s.width, s.left + view.origin_x, mirror_x);
    rows = map(row_first, row_last, d.height, s.height, s.top + view.origin_y, mirror_y);
  }
  const std::uint32_t* src_pixels =
      source == nullptr ? nullptr : (view.copy.empty() ? view.raster->pixels.data() : view.copy.data());
  int src_width = source == nullptr ? 0 : view.raster->width;
  bool plain_copy = code == 0xCC && !view.mono_to_color && !view.color_to_mono;
  Raster& target = painter.Target();
  int ox = dest->target.origin.x;
  for (int row = row_first; row < row_last; ++row) {
    int dy = d.top + row;
    int sy_raster = source ? rows[static_cast<std::size_t>(row - row_first)] : 0;
    if (source && (sy_raster < view.valid.top || sy_raster >= view.valid.bottom)) continue;
    const std::uint32_t* src_row =
        source ? src_pixels + static_cast<std::size_t>(sy_raster) * src_width : nullptr;
    painter.Clip(dy, d.left + col_first, d.left + col_last, [&](int ry, int a, int b) {
      std::uint32_t* out = &target.At(0, ry);
      if (plain_copy) {
        const int* col = cols.data() + (a - ox - d.left - col_first);
        for (int rx = a; rx < b; ++rx) {
          int sxr = *col++;
          if (sxr >= view.valid.left && sxr < view.valid.right) out[rx] = src_row[sxr];
        }
        return;
      }
      for (int rx = a; rx < b; ++rx) {
        int i = rx - ox - d.left - col_first;
        std::uint32_t sp = 0;
        if (source) {
          int sx_raster = cols[static_cast<std::size_t>(i)];
          if (sx_raster < view.valid.left || sx_raster >= view.valid.right) continue;
          sp = view.Convert(src_row[sx_raster]);
        }
        std::uint32_t pp = 0;
        if (uses_pattern) {
          if (brush.none) {
            pp = 0;
          } else if (brush.solid) {
            pp = brush.color;
          } else {
            int px = ((rx - ox - brush.origin_x) % brush.width + brush.width) % brush.width;
            int py = ((ry - dest->target.origin.y - brush.origin_y) % brush.height + brush.height) %
                     brush.height;
            pp = brush.pixels[static_cast<std::size_t>(py) * brush.width + px];
          }
        }
        out[rx] = ApplyRop3(code, pp, sp, out[rx]);
      }
    });
  }
  if (PrintCanvas* page = PageCanvas(*dest)) PrintTransfer(*page, *dest, code, view, d, s, mirror_x, mirror_y);
  return TRUE;
}

}  // namespace

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int src_x, int src_y,
            DWORD rop) {
  return Transfer(dest, x, y, width, height, source, src_x, src_y, width, height, rop);
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int src_x, int src_y,
                int src_width, int src_height, DWORD rop) {
  return Transfer(dest, x, y, width, height, source, src_x, src_y, src_width, src_height, rop);
}

BOOL PatBlt(HDC dest, int x, int y, int width, int height, DWORD rop) {
  if (Rop3UsesSource(Rop3Code(rop))) return FALSE;
  return Transfer(dest, x, y, width, height, nullptr, 0, 0, 0, 0, rop);
}
