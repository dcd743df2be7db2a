#include "platform/gdi/dc_data.h"

#include <algorithm>

#include "platform/gdi/handle_table.h"
#include "platform/system/mul_div.h"

namespace gdi {
namespace {
std::vector<DeviceContext*>& Registry() {
  static std::vector<DeviceContext*> dcs;
  return dcs;
}
}  // namespace

DeviceContext* FindDc(HDC dc) {
  return static_cast<DeviceContext*>(PeekObject(Raw(dc), ObjectKind::Dc));
}

HDC AddDc(std::unique_ptr<DeviceContext> dc) {
  Registry().push_back(dc.get());
  return MakeHandle<HDC>(AddObject(ObjectKind::Dc, std::shared_ptr<DeviceContext>(std::move(dc))));
}

bool RemoveDc(HDC dc) {
  DeviceContext* data = FindDc(dc);
  if (data == nullptr) return false;
  std::erase(Registry(), data);
  return RemoveObject(Raw(dc));
}

const std::vector<DeviceContext*>& LiveDcs() { return Registry(); }

void AttachBitmap(DeviceContext& dc) {
  if (!dc.state.bitmap_data) return;
  Raster& raster = dc.state.bitmap_data->raster;
  dc.target.raster = &raster;
  dc.target.origin = POINT{};
  dc.target.clip = RECT{0, 0, raster.width, raster.height};
  dc.target.excluded.clear();
  dc.InvalidateVisible();
}

const RegionShape& DeviceContext::Visible() {
  Raster* raster = target.raster;
  int w = raster ? raster->width : 0;
  int h = raster ? raster->height : 0;
  if (visible_valid_ && w == visible_width_ && h == visible_height_) return visible_;
  RECT c = target.clip;
  visible_ = RegionShape::FromRect(std::max<LONG>(c.left, 0), std::max<LONG>(c.top, 0),
                                   std::min<LONG>(c.right, w), std::min<LONG>(c.bottom, h));
  if (c.left >= c.right || c.top >= c.bottom) visible_ = RegionShape();
  for (const RECT& e : target.excluded) {
    visible_ = RegionShape::Combine(visible_, RegionShape::FromRect(e.left, e.top, e.right, e.bottom),
                                    CombineOp::Diff);
  }
  if (state.clip) {
    RegionShape own = *state.clip;
    own.Offset(target.origin.x, target.origin.y);
    visible_ = RegionShape::Combine(visible_, own, CombineOp::And);
  }
  visible_valid_ = true;
  visible_width_ = w;
  visible_height_ = h;
  return visible_;
}

bool DeviceContext::IsIdentityMapping() const {
  return state.window_extent.cx == state.viewport_extent.cx &&
         state.window_extent.cy == state.viewport_extent.cy;
}

POINT DeviceContext::ToDevice(int x, int y) const {
  const DcState& s = state;
  POINT p;
  if (IsIdentityMapping()) {
    p.x = x - s.window_origin.x + s.viewport_origin.x;
    p.y = y - s.window_origin.y + s.viewport_origin.y;
  } else {
    p.x = MulDiv(x - s.window_origin.x, s.viewport_extent.cx, s.window_extent.cx) +
          s.viewport_origin.x;
    p.y = MulDiv(y - s.window_origin.y, s.viewport_extent.cy, s.window_extent.cy) +
          s.viewport_origin.y;
  }
  return p;
}

POINT DeviceContext::ToLogical(int x, int y) const {
  const DcState& s = state;
  POINT p;
  p.x = MulDiv(x - s.viewport_origin.x, s.window_extent.cx, s.viewport_extent.cx) +
        s.window_origin.x;
  p.y = MulDiv(y - s.viewport_origin.y, s.window_extent.cy, s.viewport_extent.cy) +
        s.window_origin.y;
  return p;
}

int DeviceContext::LengthToDeviceX(int length) const {
  return MulDiv(length, state.viewport_extent.cx, state.window_extent.cx);
}

int DeviceContext::LengthToDeviceY(int length) const {
  return MulDiv(length, state.viewport_extent.cy, state.window_extent.cy);
}

std::uint32_t DeviceContext::Resolve(COLORREF color) const {
  std::uint32_t pixel;
  if ((color >> 24) == 1 && state.palette_data && !state.palette_data->entries.empty()) {
    std::size_t index = color & 0xFFFF;
    if (index >= state.palette_data->entries.size()) index = 0;
    const PALETTEENTRY& e = state.palette_data->entries[index];
    pixel = static_cast<std::uint32_t>(e.peRed) << 16 | static_cast<std::uint32_t>(e.peGreen) << 8 |
            e.peBlue;
  } else {
    pixel = ToPixel(color & kRgbMask);
  }
  if (Monochrome()) {
    // The nearer of black and white.
    int sum = static_cast<int>((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF));
    pixel = sum > 382 ? kRgbMask : 0;
  }
  return pixel;
}

ScreenDevice& Screen() {
  static ScreenDevice screen;
  return screen;
}

SIZE DeviceContext::DeviceSize() const {
  if (target.device_size.cx > 0 && target.device_size.cy > 0) return target.device_size;
  DeviceKind k = target.kind;
  if (k == DeviceKind::Window || k == DeviceKind::Client || k == DeviceKind::WholeWindow) {
    return Screen().size;
  }
  SIZE s;
  if (target.raster != nullptr) {
    s.cx = target.raster->width;
    s.cy = target.raster->height;
  }
  return s;
}

}  // namespace gdi
