#pragma once
// The state behind an HDC: its target, the selected objects, the drawing
// attributes, the mapping and the clip, and the stack of saved states.

#include <memory>
#include <optional>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/object_data.h"

namespace gdi {

struct DcState {
  HPEN pen = nullptr;
  std::shared_ptr<PenData> pen_data;
  HBRUSH brush = nullptr;
  std::shared_ptr<BrushData> brush_data;
  HFONT font = nullptr;
  std::shared_ptr<FontData> font_data;
  HPALETTE palette = nullptr;
  std::shared_ptr<PaletteData> palette_data;
  HBITMAP bitmap = nullptr;  // memory DCs only
  std::shared_ptr<BitmapData> bitmap_data;

  int rop2 = R2_COPYPEN;
  int bk_mode = OPAQUE;
  COLORREF bk_color = RGB(255, 255, 255);
  COLORREF text_color = RGB(0, 0, 0);
  UINT text_align = 0;
  int poly_fill_mode = ALTERNATE;
  int stretch_mode = BLACKONWHITE;
  POINT brush_origin;
  POINT position;  // current position, logical

  int map_mode = 1;  // MM_TEXT
  POINT window_origin;
  SIZE window_extent{1, 1};
  POINT viewport_origin;
  SIZE viewport_extent{1, 1};

  std::optional<RegionShape> clip;  // device coordinates; none: the whole target
};

struct DeviceContext {
  DeviceTarget target;
  bool from_window = false;  // made by CreateDeviceContext
  std::shared_ptr<void> print_job;  // printer DCs: their page and document
  DcState state;
  std::vector<DcState> saved;

  // Raster pixels drawing may touch: the target's clip without its excluded
  // parts, within the raster, within the DC's own clip. Built on demand.
  const RegionShape& Visible();
  void InvalidateVisible() { visible_valid_ = false; }

  POINT ToDevice(int x, int y) const;  // logical -> device
  POINT ToLogical(int x, int y) const;
  // A logical length along x or y in device pixels, sign kept.
  int LengthToDeviceX(int length) const;
  int LengthToDeviceY(int length) const;
  bool IsIdentityMapping() const;
  // Colour a COLORREF (RGB, PALETTEINDEX or PALETTERGB) draws with on this DC.
  std::uint32_t Resolve(COLORREF color) const;
  bool Monochrome() const { return state.bitmap_data && state.bitmap_data->monochrome; }
  // The whole device: the target's size when given, else the screen for
  // window DCs and the raster for the others.
  SIZE DeviceSize() const;

 private:
  RegionShape visible_;
  bool visible_valid_ = false;
  int visible_width_ = 0;
  int visible_height_ = 0;
};

// The DC of a live handle, or null.
DeviceContext* FindDc(HDC dc);
HDC AddDc(std::unique_ptr<DeviceContext> dc);
bool RemoveDc(HDC dc);
// The screen that display DCs and memory DCs without a reference belong to.
struct ScreenDevice {
  SIZE size{1024, 768};
  int dpi = 96;
};
ScreenDevice& Screen();

// Every live DC, for the check that an object to delete is not in use.
const std::vector<DeviceContext*>& LiveDcs();
// The stock objects a new DC starts with.
void SelectDefaults(DcState& state);
// The 1x1 monochrome bitmap of a fresh memory DC.
HBITMAP StockBitmap();
// Points a memory DC's target at its selected bitmap.
void AttachBitmap(DeviceContext& dc);

constexpr std::uint32_t kRgbMask = 0x00FFFFFF;
// Pixel value of a COLORREF's red, green and blue.
inline std::uint32_t ToPixel(COLORREF c) {
  return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
}
inline COLORREF ToColorRef(std::uint32_t pixel) {
  return RGB(static_cast<BYTE>(pixel >> 16), static_cast<BYTE>(pixel >> 8),
             static_cast<BYTE>(pixel));
}

}  // namespace gdi
