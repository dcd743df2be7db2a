#include "ui/pictures/o_palette.h"

#include <cstdlib>
#include <vector>

#include "platform/gdi/gdi.h"
#include "ui/pictures/standard_color.h"

namespace {

constexpr int kDefaultScaleEntries = 100;
constexpr int kSwatchWidth = 5, kSwatchHeight = 30, kSwatchRow = 100;
constexpr int kSwatchLeft = 10, kSwatchRowStep = 50;

HPALETTE Build(const std::vector<COLORREF>& colors, BYTE flags) {
  const std::size_t count = colors.size();
  std::vector<unsigned char> block(sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY));
  auto* log = reinterpret_cast<LOGPALETTE*>(block.data());
  if (!log) return nullptr;
  log->palVersion = 0x300;
  log->palNumEntries = static_cast<WORD>(count);
  for (std::size_t i = 0; i < count; ++i) {
    PALETTEENTRY& e = log->palPalEntry[i];
    e.peRed = GetRValue(colors[i]);
    e.peGreen = GetGValue(colors[i]);
    e.peBlue = GetBValue(colors[i]);
    e.peFlags = flags;
  }
  return CreatePalette(log);
}

const TColorScale kDefaultScales[] = {
    {kDefaultScaleEntries, RGB(0, 255, 0), RGB(255, 255, 0), nullptr},
    {kDefaultScaleEntries, RGB(255, 255, 0), RGB(255, 0, 0), nullptr},
};

}  // namespace

TOPalette::TOPalette(const TColorScale* scales, int scaleCount, int withStandard, BYTE flags)
    : scales_(scales, scaleCount) {
  std::vector<COLORREF> colors = ScaleColors(scales, scaleCount);
  if (withStandard)
    for (int n = 0; n < kStandardColorCount; ++n) colors.push_back(StandardColor(n));
  entries_ = static_cast<int>(colors.size());
  palette_ = Build(colors, flags);
}

TOPalette::TOPalette(BYTE flags) : TOPalette(kDefaultScales, 2, 1, flags) {}

TOPalette::~TOPalette() {
  if (palette_) DeleteObject(palette_);
}

COLORREF TOPalette::EntryColor(int index) const {
  PALETTEENTRY e;
  if (!GetPaletteEntries(palette_, static_cast<UINT>(index), 1, &e)) return 0;
  return RGB(e.peRed, e.peGreen, e.peBlue);
}

COLORREF TOPalette::IndexInRange(int offset) const {
  return PALETTEINDEX(static_cast<WORD>(scales_.EntryInRange(offset)));
}
COLORREF TOPalette::ColorInRange(int offset) const { return EntryColor(scales_.EntryInRange(offset)); }
COLORREF TOPalette::ValueToIndexClamped(double value) const {
  return PALETTEINDEX(static_cast<WORD>(scales_.EntryOfValue(value)));
}
COLORREF TOPalette::ValueToColor(double value) const { return EntryColor(scales_.EntryOfValue(value)); }
COLORREF TOPalette::PaletteIndex(int n) const {
  return PALETTEINDEX(static_cast<WORD>(entries_ - kStandardColorCount + n));
}
COLORREF TOPalette::StandardColorRef(int n) { return StandardColor(n); }

COLORREF StandardColorOrIndex(int n, bool usePalette) {
  return usePalette ? PALETTEINDEX(static_cast<WORD>(n)) : StandardColor(n);
}

void TOPalette::Realize(HDC dc) const {
  SelectPalette(dc, palette_, FALSE);
  RealizePalette(dc);
}

void TOPalette::SetScaleColors(const TColorScale* scales, int scaleCount, BYTE flags) {
  const std::vector<COLORREF> colors = ScaleColors(scales, scaleCount);
  std::vector<PALETTEENTRY> entries(colors.size());
  for (std::size_t i = 0; i < colors.size(); ++i)
    entries[i] = PALETTEENTRY{GetRValue(colors[i]), GetGValue(colors[i]), GetBValue(colors[i]), flags};
  SetPaletteEntries(palette_, 0, static_cast<UINT>(entries.size()), entries.data());
}

void TOPalette::ShowSwatches(HDC dc, int firstScale, int lastScale) {
  Realize(dc);
  SelectScaleRange(firstScale, lastScale);
  int x = kSwatchLeft, y = kSwatchLeft;
  for (int i = 0; i < RangeCount(); ++i) {
    if (i > 0 && i % kSwatchRow == 0) {
      x = kSwatchLeft;
      y += kSwatchRowStep;
    }
    const COLORREF color = IndexInRange(i);
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HBRUSH brush = CreateSolidBrush(color);
    HPEN oldPen = SelectObject(dc, pen);
    HBRUSH oldBrush = SelectObject(dc, brush);
    Rectangle(dc, x, y, x + kSwatchWidth, y + kSwatchHeight);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
    x += kSwatchWidth;
  }
}
