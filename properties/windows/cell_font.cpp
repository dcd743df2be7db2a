#include "properties/windows/cell_font.h"

#include "platform/framework/gdi_object.h"
#include "platform/gdi/gdi.h"
#include "platform/system/mul_div.h"
#include "platform/win/win.h"

namespace {

// The cells ask for 6 points of "MS Sans Serif", a raster face whose smallest
// size is 8 points: they always showed at 8 points, as tall as the text of
// the dialog around them. The scalable face standing in for it is asked for
// that size.
constexpr int kCellPoints = 8;
constexpr int kPointsPerInch = 72;

}  // namespace

TFont* NewCellFont() {
  HDC screen = GetDC(nullptr);
  const int height = MulDiv(-kCellPoints, GetDeviceCaps(screen, LOGPIXELSY), kPointsPerInch);
  ReleaseDC(nullptr, screen);
  return new TFont("MS Sans Serif", height);
}
