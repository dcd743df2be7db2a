#include "platform/gdi/device_context.h"

#include <cmath>

#include "platform/gdi/dc_data.h"
#include "platform/gdi/device_target.h"
#include "platform/gdi/handle_table.h"

using namespace gdi;

namespace {

constexpr double kMillimetresPerInch = 25.4;
// Square pixels, in the device's relative units.
constexpr int kAspect = 36;
constexpr int kAspectDiagonal = 51;
constexpr int kDefaultPaletteColours = 20;
constexpr int kColourBits = 24;
constexpr int kDriverVersion = 0x4000;

}  // namespace

void SetScreenDevice(SIZE size, int dpi) {
  if (size.cx > 0 && size.cy > 0) Screen().size = size;
  if (dpi > 0) Screen().dpi = dpi;
}

HDC CreateDeviceContext(const DeviceTarget& target) {
  auto dc = std::make_unique<DeviceContext>();
  dc->target = target;
  if (dc->target.dpi <= 0) dc->target.dpi = Screen().dpi;
  dc->from_window = true;
  SelectDefaults(dc->state);
  return AddDc(std::move(dc));
}

BOOL UpdateDeviceTarget(HDC hdc, const DeviceTarget& target) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || !dc->from_window) return FALSE;
  dc->target = target;
  if (dc->target.dpi <= 0) dc->target.dpi = Screen().dpi;
  dc->InvalidateVisible();
  return TRUE;
}

BOOL DestroyDeviceContext(HDC hdc) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || !dc->from_window) return FALSE;
  return RemoveDc(hdc) ? TRUE : FALSE;
}

HDC CreateCompatibleDC(HDC reference) {
  auto dc = std::make_unique<DeviceContext>();
  DeviceContext* ref = reference ? FindDc(reference) : nullptr;
  if (reference != nullptr && ref == nullptr) return nullptr;
  dc->target.kind = DeviceKind::Memory;
  dc->target.dpi = ref ? ref->target.dpi : Screen().dpi;
  dc->target.device_size = ref ? ref->DeviceSize() : Screen().size;
  SelectDefaults(dc->state);
  dc->state.bitmap = StockBitmap();
  dc->state.bitmap_data = Find<BitmapData>(dc->state.bitmap, ObjectKind::Bitmap);
  AttachBitmap(*dc);
  return AddDc(std::move(dc));
}

BOOL DeleteDC(HDC hdc) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || dc->from_window) return FALSE;
  if (dc->state.bitmap_data) dc->state.bitmap_data->selected_in = nullptr;
  return RemoveDc(hdc) ? TRUE : FALSE;
}

int SaveDC(HDC hdc) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return 0;
  dc->saved.push_back(dc->state);
  return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int saved) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return FALSE;
  int depth = static_cast<int>(dc->saved.size());
  int target = saved < 0 ? depth + saved + 1 : saved;
  if (target < 1 || target > depth) return FALSE;
  if (dc->state.bitmap_data) dc->state.bitmap_data->selected_in = nullptr;
  dc->state = dc->saved[static_cast<std::size_t>(target - 1)];
  dc->saved.resize(static_cast<std::size_t>(target - 1));
  if (dc->state.bitmap_data) {
    if (!IsStock(Raw(dc->state.bitmap))) dc->state.bitmap_data->selected_in = hdc;
    AttachBitmap(*dc);
  }
  dc->InvalidateVisible();
  return TRUE;
}

int GetDeviceCaps(HDC hdc, int index) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return 0;
  SIZE size = dc->DeviceSize();
  int dpi = dc->target.dpi;
  bool printer = dc->target.kind == DeviceKind::Printer;
  switch (index) {
    case DRIVERVERSION: return kDriverVersion;
    case TECHNOLOGY: return printer ? DT_RASPRINTER : DT_RASDISPLAY;
    case HORZSIZE: return static_cast<int>(std::lround(size.cx * kMillimetresPerInch / dpi));
    case VERTSIZE: return static_cast<int>(std::lround(size.cy * kMillimetresPerInch / dpi));
    case HORZRES: return size.cx;
    case VERTRES: return size.cy;
    case BITSPIXEL: return dc->Monochrome() ? 1 : 32;
    case PLANES: return 1;
    case NUMBRUSHES: return -1;
    case NUMPENS: return -1;
    case NUMFONTS: return 0;
    case NUMCOLORS: return dc->Monochrome() ? 2 : -1;
    case ASPECTX: return kAspect;
    case ASPECTY: return kAspect;
    case ASPECTXY: return kAspectDiagonal;
    case LOGPIXELSX: return dpi;
    case LOGPIXELSY: return dpi;
    case SIZEPALETTE: return 0;
    case NUMRESERVED: return kDefaultPaletteColours;
    case COLORRES: return kColourBits;
    case RASTERCAPS:
      return RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV | RC_BIGFONT |
             RC_STRETCHBLT | RC_STRETCHDIB;
    case PHYSICALWIDTH: return printer ? size.cx : 0;
    case PHYSICALHEIGHT: return printer ? size.cy : 0;
    case PHYSICALOFFSETX: return 0;
    case PHYSICALOFFSETY: return 0;
    default: return 0;
  }
}

#define RUV_DC_ATTRIBUTE(Get, Set, Type, field, valid)  \
  Type Set(HDC hdc, Type value) {                       \
    DeviceContext* dc = FindDc(hdc);                    \
    if (dc == nullptr || !(valid)) return 0;            \
    Type previous = dc->state.field;                    \
    dc->state.field = value;                            \
    return previous;                                    \
  }                                                     \
  Type Get(HDC hdc) {                                   \
    DeviceContext* dc = FindDc(hdc);                    \
    return dc == nullptr ? 0 : dc->state.field;         \
  }

RUV_DC_ATTRIBUTE(GetROP2, SetROP2, int, rop2, value >= R2_BLACK && value <= R2_WHITE)
RUV_DC_ATTRIBUTE(GetBkMode, SetBkMode, int, bk_mode, value == TRANSPARENT || value == OPAQUE)
RUV_DC_ATTRIBUTE(GetPolyFillMode, SetPolyFillMode, int, poly_fill_mode,
                 value == ALTERNATE || value == WINDING)
RUV_DC_ATTRIBUTE(GetStretchBltMode, SetStretchBltMode, int, stretch_mode,
                 value >= BLACKONWHITE && value <= HALFTONE)
#undef RUV_DC_ATTRIBUTE

COLORREF SetBkColor(HDC hdc, COLORREF color) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return CLR_INVALID;
  COLORREF previous = dc->state.bk_color;
  dc->state.bk_color = color;
  return previous;
}

COLORREF GetBkColor(HDC hdc) {
  DeviceContext* dc = FindDc(hdc);
  return dc == nullptr ? CLR_INVALID : dc->state.bk_color;
}

COLORREF SetTextColor(HDC hdc, COLORREF color) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return CLR_INVALID;
  COLORREF previous = dc->state.text_color;
  dc->state.text_color = color;
  return previous;
}

COLORREF GetTextColor(HDC hdc) {
  DeviceContext* dc = FindDc(hdc);
  return dc == nullptr ? CLR_INVALID : dc->state.text_color;
}

BOOL SetBrushOrgEx(HDC hdc, int x, int y, POINT* previous) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return FALSE;
  if (previous != nullptr) *previous = dc->state.brush_origin;
  dc->state.brush_origin = POINT{x, y};
  return TRUE;
}

BOOL GetCurrentPositionEx(HDC hdc, POINT* point) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || point == nullptr) return FALSE;
  *point = dc->state.position;
  return TRUE;
}
