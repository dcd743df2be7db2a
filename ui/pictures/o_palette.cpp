#include "ui/pictures/o_palette.h"

#include <algorithm>
#include <vector>

#include "platform/framework/dc.h"
#include "platform/framework/dib.h"
#include "platform/gdi/gdi.h"
#include "ui/pictures/standard_color.h"

namespace {

constexpr int kDefaultScaleEntries = 100;
constexpr int kSwatchWidth = 5, kSwatchHeight = 30, kSwatchRow = 100;
constexpr int kSwatchLeft = 10, kSwatchRowStep = 50;
constexpr int kMaxTableColors = 256;

PALETTEENTRY EntryOf(COLORREF color, BYTE flags) {
  return PALETTEENTRY{GetRValue(color), GetGValue(color), GetBValue(color), flags};
}

std::vector<PALETTEENTRY> Entries(const std::vector<COLORREF>& colors, BYTE flags) {
  std::vector<PALETTEENTRY> entries;
  for (const COLORREF c : colors) entries.push_back(EntryOf(c, flags));
  return entries;
}

std::vector<PALETTEENTRY> ScaleEntries(const TColorScale* scales, int scaleCount, int withStandard, BYTE flags) {
  std::vector<COLORREF> colors = ScaleColors(scales, scaleCount);
  if (withStandard)
    for (int n = 0; n < kStandardColorCount; ++n) colors.push_back(StandardColor(n));
  return Entries(colors, flags);
}

// The colour table of an indexed DIB; a true-colour DIB has none.
std::vector<PALETTEENTRY> TableEntries(const BITMAPINFO* info, BYTE flags) {
  std::vector<COLORREF> colors;
  if (info != nullptr) {
    const int count = std::min(DibColorCount(info->bmiHeader), kMaxTableColors);
    const auto* table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(info) + info->bmiHeader.biSize);
    for (int i = 0; i < count; ++i) colors.push_back(RGB(table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue));
  }
  return Entries(colors, flags);
}

RGBTRIPLE TripleOf(COLORREF color) { return RGBTRIPLE{GetBValue(color), GetGValue(color), GetRValue(color)}; }

const TColorScale kDefaultScales[] = {
    {kDefaultScaleEntries, RGB(0, 255, 0), RGB(255, 255, 0), nullptr},
    {kDefaultScaleEntries, RGB(255, 255, 0), RGB(255, 0, 0), nullptr},
};

}  // namespace

TOPalette::TOPalette(const TColorScale* scales, int scaleCount, int withStandard, BYTE flags)
    : TOPalette(ScaleEntries(scales, scaleCount, withStandard, flags)) {
  scales_ = TScaleTable(scales, scaleCount);
}

TOPalette::TOPalette(const std::vector<PALETTEENTRY>& entries)
    : TOPalette(entries.data(), static_cast<int>(entries.size())) {}

TOPalette::TOPalette(BYTE flags) : TOPalette(kDefaultScales, 2, 1, flags) {}

TOPalette::TOPalette(HPALETTE handle, bool autoDelete)
    : TPalette(handle, autoDelete), entries_(static_cast<int>(GetNumEntries())), scales_(entries_) {}

TOPalette::TOPalette(const LOGPALETTE* logPalette)
    : TPalette(logPalette), entries_(static_cast<int>(GetNumEntries())), scales_(entries_) {}

TOPalette::TOPalette(const PALETTEENTRY* entries, int count)
    : TPalette(entries, count), entries_(static_cast<int>(GetNumEntries())), scales_(entries_) {}

TOPalette::TOPalette(const BITMAPINFO* info, BYTE flags) : TOPalette(TableEntries(info, flags)) {}

TOPalette::TOPalette(const TDib& dib, BYTE flags) : TOPalette(dib.GetInfo(), flags) {}

TOPalette::TOPalette(const TOPalette& other)
    : TPalette(other), entries_(static_cast<int>(GetNumEntries())), scales_(entries_) {}

PALETTEENTRY TOPalette::Entry(int index) const {
  PALETTEENTRY e;
  GetPaletteEntry(static_cast<WORD>(index), e);
  return e;
}

COLORREF TOPalette::IndexInRange(int offset) const {
  return PALETTEINDEX(static_cast<WORD>(scales_.EntryInRange(offset)));
}
COLORREF TOPalette::ColorInRange(int offset) const {
  const PALETTEENTRY e = Entry(scales_.EntryInRange(offset));
  return RGB(e.peRed, e.peGreen, e.peBlue);
}
RGBTRIPLE TOPalette::RGBTripleInRange(int offset) const { return TripleOf(ColorInRange(offset)); }

COLORREF TOPalette::ValueToIndexClamped(double value) const {
  return PALETTEINDEX(static_cast<WORD>(scales_.EntryOfValue(value)));
}
COLORREF TOPalette::ValueToColor(double value) const {
  const PALETTEENTRY e = Entry(scales_.EntryOfValue(value));
  return RGB(e.peRed, e.peGreen, e.peBlue);
}
RGBTRIPLE TOPalette::ValueToRGBTriple(double value) const { return TripleOf(ValueToColor(value)); }

COLORREF TOPalette::PaletteIndex(int n) const {
  return PALETTEINDEX(static_cast<WORD>(entries_ - kStandardColorCount + n));
}
COLORREF TOPalette::StandardColorRef(int n) { return StandardColor(n); }
RGBTRIPLE TOPalette::StandardRGBTriple(int n) { return TripleOf(StandardColor(n)); }

COLORREF StandardColorOrIndex(int n, bool usePalette) {
  return usePalette ? PALETTEINDEX(static_cast<WORD>(n)) : StandardColor(n);
}

bool IsPaletteDevice() {
  const TScreenDC screen;
  return (screen.GetDeviceCaps(RASTERCAPS) & RC_PALETTE) != 0;
}

void TOPalette::Realize(HDC dc) const {
  SelectPalette(dc, *this, FALSE);
  RealizePalette(dc);
}

void TOPalette::RealizeInto(TDC& dc) const {
  dc.SelectObject(*this, false);
  dc.RealizePalette();
}

void TOPalette::SetScaleColors(const TColorScale* scales, int scaleCount, BYTE flags) {
  const std::vector<PALETTEENTRY> entries = Entries(ScaleColors(scales, scaleCount), flags);
  SetPaletteEntries(0, static_cast<WORD>(entries.size()), entries.data());
}

void TOPalette::ShowSwatches(TDC& dc, int firstScale, int lastScale) {
  RealizeInto(dc);
  SelectScaleRange(firstScale, lastScale);
  int x = kSwatchLeft, y = kSwatchLeft;
  for (int i = 0; i < RangeCount(); ++i) {
    if (i > 0 && i % kSwatchRow == 0) {
      x = kSwatchLeft;
      y += kSwatchRowStep;
    }
    const COLORREF color = IndexInRange(i);
    const TPen pen(color);
    const TBrush brush(color);
    dc.SelectObject(pen);
    dc.SelectObject(brush);
    dc.Rectangle(x, y, x + kSwatchWidth, y + kSwatchHeight);
    dc.RestorePen();
    dc.RestoreBrush();
    x += kSwatchWidth;
  }
}
