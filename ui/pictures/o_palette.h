#pragma once
// TOPalette: a logical palette made of colour scales, optionally followed by
// the 16 standard colours. Pictures choose one scale or a run of adjacent
// ones and map values in [0, 1] onto it.

#include <vector>

#include "platform/framework/palette.h"
#include "platform/gdi/dib.h"
#include "ui/pictures/color_scales.h"

class TDC;
class TDib;

class TOPalette : public TPalette {
 public:
  TOPalette(const TColorScale* scales, int scaleCount, int withStandard, BYTE entryFlags);
  // The default palette: green to yellow to red, 100 entries each, and the
  // standard colours.
  explicit TOPalette(BYTE entryFlags = 0);
  // Palettes made the framework's ways: one scale over all their entries.
  TOPalette(HPALETTE handle, bool autoDelete);
  explicit TOPalette(const LOGPALETTE* logPalette);
  TOPalette(const PALETTEENTRY* entries, int count);
  TOPalette(const BITMAPINFO* info, BYTE entryFlags);  // from its colour table
  TOPalette(const TDib& dib, BYTE entryFlags);
  TOPalette(const TOPalette& other);

  HPALETTE GetHandle() const { return *this; }
  int EntryCount() const { return entries_; }
  int ScaleCount() const { return scales_.ScaleCount(); }
  int RangeCount() const { return scales_.RangeCount(); }
  void SelectScaleRange(int first, int last = -1) { scales_.SelectScaleRange(first, last); }
  void SelectAllScales() { scales_.SelectAllScales(); }

  // Offsets and values are kept inside the selected range.
  COLORREF IndexInRange(int offset) const;
  COLORREF ColorInRange(int offset) const;
  RGBTRIPLE RGBTripleInRange(int offset) const;
  COLORREF ValueToIndexClamped(double value) const;
  COLORREF ValueToColor(double value) const;
  RGBTRIPLE ValueToRGBTriple(double value) const;
  COLORREF PaletteIndex(int n) const;  // the n-th standard colour's entry
  static COLORREF StandardColorRef(int n);
  static RGBTRIPLE StandardRGBTriple(int n);

  void Realize(HDC dc) const;
  void RealizeInto(TDC& dc) const;
  // New colours for the scales' entries; the standard colours stay.
  void SetScaleColors(const TColorScale* scales, int scaleCount, BYTE entryFlags);
  // One 5 x 30 swatch per entry of the scales, rows of 100.
  void ShowSwatches(TDC& dc, int firstScale, int lastScale = -1);

 private:
  explicit TOPalette(const std::vector<PALETTEENTRY>& entries);
  PALETTEENTRY Entry(int index) const;

  int entries_ = 0;
  TScaleTable scales_;
};

// With a palette, the entry; else the standard colour n itself.
COLORREF StandardColorOrIndex(int n, bool usePalette);
// Whether the screen maps colours through a realised palette.
bool IsPaletteDevice();
