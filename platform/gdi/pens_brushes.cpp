#include "platform/gdi/pens_brushes.h"

#include "platform/gdi/handle_table.h"
#include "platform/gdi/object_data.h"

using namespace gdi;

namespace {

// System colour indices run from 0 to 30.
constexpr std::uintptr_t kSystemColorLimit = 31;

COLORREF (*&SystemColorSource())(int) {
  static COLORREF (*source)(int) = nullptr;
  return source;
}

}  // namespace

void SetSystemColorSource(COLORREF (*color_of)(int index)) { SystemColorSource() = color_of; }

namespace gdi {

std::shared_ptr<BrushData> FillBrush(HBRUSH brush) {
  std::uintptr_t raw = Raw(brush);
  if (raw >= 1 && raw <= kSystemColorLimit) {
    if (SystemColorSource() == nullptr) return nullptr;
    auto data = std::make_shared<BrushData>();
    data->log.lbColor = SystemColorSource()(static_cast<int>(raw - 1));
    return data;
  }
  return Find<BrushData>(brush, ObjectKind::Brush);
}

}  // namespace gdi

HPEN CreatePenIndirect(const LOGPEN* pen) {
  if (pen == nullptr || pen->lopnStyle > static_cast<UINT>(PS_INSIDEFRAME)) return nullptr;
  auto data = std::make_shared<PenData>();
  data->log = *pen;
  if (data->log.lopnWidth.x < 0) data->log.lopnWidth.x = -data->log.lopnWidth.x;
  data->log.lopnWidth.y = 0;
  return MakeHandle<HPEN>(AddObject(ObjectKind::Pen, data));
}

HPEN CreatePen(int style, int width, COLORREF color) {
  LOGPEN pen;
  pen.lopnStyle = static_cast<UINT>(style);
  pen.lopnWidth.x = width;
  pen.lopnColor = color;
  return CreatePenIndirect(&pen);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
  if (brush == nullptr) return nullptr;
  auto data = std::make_shared<BrushData>();
  data->log = *brush;
  switch (brush->lbStyle) {
    case BS_SOLID:
    case BS_NULL:
      break;
    case BS_HATCHED:
      if (brush->lbHatch > static_cast<std::uintptr_t>(HS_DIAGCROSS)) return nullptr;
      break;
    case BS_PATTERN: {
      auto bitmap = Find<BitmapData>(MakeHandle<HBITMAP>(brush->lbHatch), ObjectKind::Bitmap);
      if (!bitmap) return nullptr;
      auto copy = std::make_shared<BitmapData>();
      copy->raster = bitmap->raster;
      copy->monochrome = bitmap->monochrome;
      data->pattern = copy;
      break;
    }
    default:
      return nullptr;
  }
  return MakeHandle<HBRUSH>(AddObject(ObjectKind::Brush, data));
}

HBRUSH CreateSolidBrush(COLORREF color) {
  LOGBRUSH b;
  b.lbColor = color;
  return CreateBrushIndirect(&b);
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
  if (hatch < 0) return nullptr;
  LOGBRUSH b;
  b.lbStyle = BS_HATCHED;
  b.lbColor = color;
  b.lbHatch = static_cast<std::uintptr_t>(hatch);
  return CreateBrushIndirect(&b);
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
  LOGBRUSH b;
  b.lbStyle = BS_PATTERN;
  b.lbHatch = Raw(bitmap);
  return CreateBrushIndirect(&b);
}
