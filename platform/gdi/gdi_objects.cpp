#include "platform/gdi/gdi_objects.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/dc_data.h"
#include "platform/gdi/handle_table.h"
#include "platform/gdi/region.h"

namespace gdi {
namespace {

constexpr int kStockCount = 18;

LOGFONT StockFont(const char* face, int height, int weight) {
  LOGFONT f;
  f.lfHeight = height;
  f.lfWeight = weight;
  std::strncpy(f.lfFaceName, face, LF_FACESIZE - 1);
  return f;
}

// The usual twenty colours of the default palette.
std::vector<PALETTEENTRY> DefaultPaletteEntries() {
  static const BYTE kColors[20][3] = {
      {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
      {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
      {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
      {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
  std::vector<PALETTEENTRY> entries;
  for (const auto& c : kColors) entries.push_back({c[0], c[1], c[2], 0});
  return entries;
}

struct StockObjects {
  std::uintptr_t handles[kStockCount] = {};
  std::uintptr_t bitmap = 0;

  StockObjects() {
    auto brush = [](COLORREF color, UINT style) {
      auto b = std::make_shared<BrushData>();
      b->log.lbStyle = style;
      b->log.lbColor = color;
      return AddObject(ObjectKind::Brush, b, true);
    };
    auto pen = [](COLORREF color, UINT style) {
      auto p = std::make_shared<PenData>();
      p->log.lopnStyle = style;
      p->log.lopnColor = color;
      return AddObject(ObjectKind::Pen, p, true);
    };
    auto font = [](const LOGFONT& log) {
      auto f = std::make_shared<FontData>();
      f->log = log;
      return AddObject(ObjectKind::Font, f, true);
    };
    handles[WHITE_BRUSH] = brush(RGB(255, 255, 255), BS_SOLID);
    handles[LTGRAY_BRUSH] = brush(RGB(192, 192, 192), BS_SOLID);
    handles[GRAY_BRUSH] = brush(RGB(128, 128, 128), BS_SOLID);
    handles[DKGRAY_BRUSH] = brush(RGB(64, 64, 64), BS_SOLID);
    handles[BLACK_BRUSH] = brush(RGB(0, 0, 0), BS_SOLID);
    handles[NULL_BRUSH] = brush(0, BS_NULL);
    handles[WHITE_PEN] = pen(RGB(255, 255, 255), PS_SOLID);
    handles[BLACK_PEN] = pen(RGB(0, 0, 0), PS_SOLID);
    handles[NULL_PEN] = pen(0, PS_NULL);
    handles[OEM_FIXED_FONT] = font(StockFont("Courier", 12, FW_NORMAL));
    handles[ANSI_FIXED_FONT] = font(StockFont("Courier", 12, FW_NORMAL));
    handles[ANSI_VAR_FONT] = font(StockFont("MS Sans Serif", 13, FW_NORMAL));
    handles[SYSTEM_FONT] = font(StockFont("System", 16, FW_BOLD));
    handles[DEVICE_DEFAULT_FONT] = font(StockFont("System", 16, FW_BOLD));
    handles[SYSTEM_FIXED_FONT] = font(StockFont("Courier", 15, FW_NORMAL));
    handles[DEFAULT_GUI_FONT] = font(StockFont("MS Sans Serif", -11, FW_NORMAL));
    auto palette = std::make_shared<PaletteData>();
    palette->entries = DefaultPaletteEntries();
    handles[DEFAULT_PALETTE] = AddObject(ObjectKind::Palette, palette, true);
    auto bm = std::make_shared<BitmapData>();
    bm->raster.Resize(1, 1, 0);
    bm->monochrome = true;
    bitmap = AddObject(ObjectKind::Bitmap, bm, true);
  }
};

StockObjects& Stock() {
  static StockObjects stock;
  return stock;
}

bool SelectedAnywhere(std::uintptr_t h) {
  for (const DeviceContext* dc : LiveDcs()) {
    const DcState& s = dc->state;
    if (Raw(s.pen) == h || Raw(s.brush) == h || Raw(s.font) == h || Raw(s.bitmap) == h ||
        Raw(s.palette) == h) {
      return true;
    }
  }
  return false;
}

template <class T>
int CopyOut(const T& value, int size, void* buffer) {
  if (buffer == nullptr) return static_cast<int>(sizeof(T));
  int n = std::min<int>(size, static_cast<int>(sizeof(T)));
  if (n <= 0) return 0;
  std::memcpy(buffer, &value, static_cast<std::size_t>(n));
  return n;
}

}  // namespace

HBITMAP StockBitmap() { return MakeHandle<HBITMAP>(Stock().bitmap); }

void SelectDefaults(DcState& state) {
  state.pen = MakeHandle<HPEN>(Stock().handles[BLACK_PEN]);
  state.pen_data = Find<PenData>(state.pen, ObjectKind::Pen);
  state.brush = MakeHandle<HBRUSH>(Stock().handles[WHITE_BRUSH]);
  state.brush_data = Find<BrushData>(state.brush, ObjectKind::Brush);
  state.font = MakeHandle<HFONT>(Stock().handles[SYSTEM_FONT]);
  state.font_data = Find<FontData>(state.font, ObjectKind::Font);
  state.palette = MakeHandle<HPALETTE>(Stock().handles[DEFAULT_PALETTE]);
  state.palette_data = Find<PaletteData>(state.palette, ObjectKind::Palette);
}

}  // namespace gdi

using namespace gdi;

HGDIOBJ GetStockObject(int index) {
  if (index < 0 || index >= kStockCount) return nullptr;
  return MakeHandle<HGDIOBJ>(Stock().handles[index]);
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return nullptr;
  Stock();
  std::uintptr_t h = Raw(object);
  DcState& s = dc->state;
  switch (static_cast<ObjectKind>(KindOf(h))) {
    case ObjectKind::Pen: {
      HGDIOBJ previous = ToGdiObject(s.pen);
      s.pen = MakeHandle<HPEN>(h);
      s.pen_data = Find<PenData>(s.pen, ObjectKind::Pen);
      return previous;
    }
    case ObjectKind::Brush: {
      HGDIOBJ previous = ToGdiObject(s.brush);
      s.brush = MakeHandle<HBRUSH>(h);
      s.brush_data = Find<BrushData>(s.brush, ObjectKind::Brush);
      return previous;
    }
    case ObjectKind::Font: {
      HGDIOBJ previous = ToGdiObject(s.font);
      s.font = MakeHandle<HFONT>(h);
      s.font_data = Find<FontData>(s.font, ObjectKind::Font);
      return previous;
    }
    case ObjectKind::Bitmap: {
      if (!s.bitmap_data) return nullptr;  // only memory DCs hold bitmaps
      auto bm = Find<BitmapData>(object, ObjectKind::Bitmap);
      if (bm->selected_in != nullptr && bm->selected_in != hdc && !IsStock(h)) return nullptr;
      HGDIOBJ previous = ToGdiObject(s.bitmap);
      s.bitmap_data->selected_in = nullptr;
      s.bitmap = MakeHandle<HBITMAP>(h);
      s.bitmap_data = bm;
      if (!IsStock(h)) bm->selected_in = hdc;
      AttachBitmap(*dc);
      return previous;
    }
    case ObjectKind::Region:
      return MakeHandle<HGDIOBJ>(
          static_cast<std::uintptr_t>(SelectClipRgn(hdc, MakeHandle<HRGN>(h))));
    default:
      return nullptr;
  }
}

int SelectObject(HDC dc, HRGN region) { return SelectClipRgn(dc, region); }

BOOL DeleteObject(HGDIOBJ object) {
  std::uintptr_t h = Raw(object);
  int kind = KindOf(h);
  if (kind == 0 || kind == static_cast<int>(ObjectKind::Dc)) return FALSE;
  if (IsStock(h)) return TRUE;
  if (SelectedAnywhere(h)) return FALSE;
  return RemoveObject(h) ? TRUE : FALSE;
}

int GetObject(HGDIOBJ object, int size, void* buffer) {
  std::uintptr_t h = Raw(object);
  switch (static_cast<ObjectKind>(KindOf(h))) {
    case ObjectKind::Pen:
      return CopyOut(Find<PenData>(object, ObjectKind::Pen)->log, size, buffer);
    case ObjectKind::Brush:
      return CopyOut(Find<BrushData>(object, ObjectKind::Brush)->log, size, buffer);
    case ObjectKind::Font:
      return CopyOut(Find<FontData>(object, ObjectKind::Font)->log, size, buffer);
    case ObjectKind::Bitmap: {
      auto bm = Find<BitmapData>(object, ObjectKind::Bitmap);
      BITMAP info;
      info.bmWidth = bm->raster.width;
      info.bmHeight = bm->raster.height;
      info.bmBitsPixel = bm->monochrome ? 1 : 32;
      info.bmWidthBytes = bm->monochrome ? (bm->raster.width + 15) / 16 * 2 : bm->raster.width * 4;
      return CopyOut(info, size, buffer);
    }
    case ObjectKind::Palette: {
      auto pal = Find<PaletteData>(object, ObjectKind::Palette);
      return CopyOut(static_cast<WORD>(pal->entries.size()), size, buffer);
    }
    default:
      return 0;
  }
}

DWORD GetObjectType(HGDIOBJ object) {
  std::uintptr_t h = Raw(object);
  switch (static_cast<ObjectKind>(KindOf(h))) {
    case ObjectKind::Pen: return OBJ_PEN;
    case ObjectKind::Brush: return OBJ_BRUSH;
    case ObjectKind::Font: return OBJ_FONT;
    case ObjectKind::Bitmap: return OBJ_BITMAP;
    case ObjectKind::Palette: return OBJ_PAL;
    case ObjectKind::Region: return OBJ_REGION;
    case ObjectKind::Dc: {
      DeviceContext* dc = FindDc(MakeHandle<HDC>(h));
      return dc->state.bitmap_data ? OBJ_MEMDC : OBJ_DC;
    }
  }
  return 0;
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT kind) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return nullptr;
  switch (kind) {
    case OBJ_PEN: return ToGdiObject(dc->state.pen);
    case OBJ_BRUSH: return ToGdiObject(dc->state.brush);
    case OBJ_FONT: return ToGdiObject(dc->state.font);
    case OBJ_BITMAP: return ToGdiObject(dc->state.bitmap);
    case OBJ_PAL: return ToGdiObject(dc->state.palette);
    default: return nullptr;
  }
}
