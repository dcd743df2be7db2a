#pragma once
// What the handles of GDI objects stand for.

#include <memory>
#include <vector>

#include "platform/gdi/device_target.h"
#include "platform/gdi/palette.h"
#include "platform/gdi/pens_brushes.h"
#include "platform/gdi/region_shape.h"
#include "platform/gdi/text.h"

namespace gdi {

struct PenData {
  LOGPEN log;
};

struct BitmapData {
  Raster raster;          // monochrome bitmaps hold only 0 and 0xFFFFFF
  bool monochrome = false;
  HDC selected_in = nullptr;  // a bitmap is selected into one DC at a time
};

struct BrushData {
  LOGBRUSH log;
  std::shared_ptr<const BitmapData> pattern;  // BS_PATTERN: a copy of the bitmap
};

// The brush a fill call was given: a brush handle, or a system colour index
// plus one; null when it is neither.
std::shared_ptr<BrushData> FillBrush(HBRUSH brush);

struct FontData {
  LOGFONT log;
};

struct PaletteData {
  std::vector<PALETTEENTRY> entries;
};

struct RegionData {
  RegionShape shape;
};

}  // namespace gdi
