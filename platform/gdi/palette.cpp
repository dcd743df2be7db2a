#include "platform/gdi/palette.h"

#include <algorithm>

#include "platform/gdi/dc_data.h"
#include "platform/gdi/handle_table.h"

using namespace gdi;

namespace {

constexpr std::size_t kMaxEntries = 0xFFFF;

std::shared_ptr<PaletteData> FindPalette(HPALETTE palette) {
  return Find<PaletteData>(palette, ObjectKind::Palette);
}

}  // namespace

HPALETTE CreatePalette(const LOGPALETTE* palette) {
  if (palette == nullptr || palette->palNumEntries == 0) return nullptr;
  auto data = std::make_shared<PaletteData>();
  const PALETTEENTRY* entries = palette->palPalEntry;
  data->entries.assign(entries, entries + palette->palNumEntries);
  return MakeHandle<HPALETTE>(AddObject(ObjectKind::Palette, data));
}

UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries) {
  auto data = FindPalette(palette);
  if (!data || entries == nullptr || start >= data->entries.size()) return 0;
  UINT n = std::min<UINT>(count, static_cast<UINT>(data->entries.size()) - start);
  std::copy(entries, entries + n, data->entries.begin() + start);
  return n;
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries) {
  auto data = FindPalette(palette);
  if (!data) return 0;
  if (entries == nullptr) return static_cast<UINT>(data->entries.size());
  if (start >= data->entries.size()) return 0;
  UINT n = std::min<UINT>(count, static_cast<UINT>(data->entries.size()) - start);
  std::copy(data->entries.begin() + start, data->entries.begin() + start + n, entries);
  return n;
}

BOOL ResizePalette(HPALETTE palette, UINT count) {
  auto data = FindPalette(palette);
  if (!data || count == 0 || count > kMaxEntries) return FALSE;
  data->entries.resize(count);
  return TRUE;
}

UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color) {
  auto data = FindPalette(palette);
  if (!data || data->entries.empty()) return CLR_INVALID_INDEX;
  int r = GetRValue(color);
  int g = GetGValue(color);
  int b = GetBValue(color);
  UINT best = 0;
  long best_distance = -1;
  for (std::size_t i = 0; i < data->entries.size(); ++i) {
    const PALETTEENTRY& e = data->entries[i];
    long d = (e.peRed - r) * (e.peRed - r) + (e.peGreen - g) * (e.peGreen - g) +
             (e.peBlue - b) * (e.peBlue - b);
    if (best_distance < 0 || d < best_distance) {
      best_distance = d;
      best = static_cast<UINT>(i);
    }
  }
  return best;
}

HPALETTE SelectPalette(HDC hdc, HPALETTE palette, BOOL) {
  DeviceContext* dc = FindDc(hdc);
  auto data = FindPalette(palette);
  if (dc == nullptr || !data) return nullptr;
  HPALETTE previous = dc->state.palette;
  dc->state.palette = palette;
  dc->state.palette_data = data;
  return previous;
}

UINT RealizePalette(HDC hdc) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return GDI_ERROR;
  return dc->state.palette_data ? static_cast<UINT>(dc->state.palette_data->entries.size()) : 0;
}

COLORREF GetNearestColor(HDC hdc, COLORREF color) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return CLR_INVALID;
  return ToColorRef(dc->Resolve(color));
}
