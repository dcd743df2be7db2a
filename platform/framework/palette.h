#pragma once
// TPalette: a logical palette as an object. The display is true colour, so
// realising a palette maps its colours rather than reserving them.

#include <vector>

#include "platform/gdi/palette.h"
#include "platform/framework/gdi_object.h"

class TPalette : public TGdiObject {
 public:
  TPalette(HPALETTE handle, bool autoDelete = false) : TGdiObject(ToGdiObject(handle), autoDelete) {}
  explicit TPalette(const LOGPALETTE* logPalette);
  TPalette(const PALETTEENTRY* entries, int count);
  TPalette(const TPalette& other);
  operator HPALETTE() const { return reinterpret_cast<HPALETTE>(Handle); }

  UINT GetNumEntries() const;
  UINT GetPaletteEntries(WORD start, WORD count, PALETTEENTRY* entries) const;
  UINT SetPaletteEntries(WORD start, WORD count, const PALETTEENTRY* entries);
  bool GetPaletteEntry(WORD index, PALETTEENTRY& entry) const { return GetPaletteEntries(index, 1, &entry) == 1; }
  bool SetPaletteEntry(WORD index, const PALETTEENTRY& entry) { return SetPaletteEntries(index, 1, &entry) == 1; }
  UINT GetNearestPaletteIndex(COLORREF color) const;
  bool ResizePalette(UINT numEntries);

 private:
  static HPALETTE Make(const PALETTEENTRY* entries, int count);
};
