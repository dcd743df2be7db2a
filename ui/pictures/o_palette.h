#pragma once
// TOPalette: a logical palette made of colour scales, optionally followed by
// the 16 standard colours. Pictures choose one scale or a run of adjacent
// ones and map values in [0, 1] onto it.

#include "platform/gdi/palette.h"
#include "ui/pictures/color_scales.h"

class TOPalette {
 public:
  TOPalette(const TColorScale* scales, int scaleCount, int withStandard, BYTE entryFlags);
  // The default palette: green to yellow to red, 100 entries each, and the
  // standard colours.
  explicit TOPalette(BYTE entryFlags = 0);
  ~TOPalette();
  TOPalette(const TOPalette&) = delete;
  TOPalette& operator=(const TOPalette&) = delete;

  HPALETTE GetHandle() const { return palette_; }
  int EntryCount() const { return entries_; }
  int ScaleCount() const { return scales_.ScaleCount(); }
  int RangeCount() const { return scales_.RangeCount(); }
  void SelectScaleRange(int first, int last = -1) { scales_.SelectScaleRange(first, last); }
  void SelectAllScales() { scales_.SelectAllScales(); }

  COLORREF IndexInRange(int offset) const;
  COLORREF ColorInRange(int offset) const;
  COLORREF ValueToIndexClamped(double value) const;
  COLORREF ValueToColor(double value) const;
  COLORREF PaletteIndex(int n) const;  // the n-th standard colour's entry
  static COLORREF StandardColorRef(int n);

  void Realize(HDC dc) const;
  void SetScaleColors(const TColorScale* scales, int scaleCount, BYTE entryFlags);
  // One 5 x 30 swatch per entry of the scales, rows of 100.
  void ShowSwatches(HDC dc, int firstScale, int lastScale = -1);

 private:
  COLORREF EntryColor(int index) const;

  HPALETTE palette_ = nullptr;
  int entries_ = 0;
  TScaleTable scales_;
};

// With a palette, the entry; else the standard colour n itself.
COLORREF StandardColorOrIndex(int n, bool usePalette);
