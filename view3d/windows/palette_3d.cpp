#include "view3d/windows/palette_3d.h"

#include <iterator>

#include "ui/pictures/o_palette.h"

TOPalette* Palette3D = nullptr;
COLORREF BackgroundColor3D = RGB(0, 0, 90);

namespace {

const TColorScale kScales[] = {
    {40, RGB(15, 63, 255), RGB(255, 255, 255)},   // blue, see-through
    {30, RGB(31, 31, 0), RGB(255, 255, 0)},       // yellow
    {5, RGB(255, 255, 0), RGB(255, 255, 127)},
    {20, RGB(160, 160, 160), RGB(220, 220, 220)}, // grey
    {10, RGB(220, 220, 220), RGB(255, 255, 255)},
    {1, RGB(0, 0, 90), RGB(0, 0, 90)},            // the default background exactly
    {10, RGB(0, 0, 0), RGB(124, 109, 92)},
    {50, RGB(124, 109, 92), RGB(248, 220, 200)},
    {1, RGB(115, 115, 155), RGB(115, 115, 155)},
    {10, RGB(0, 0, 0), RGB(0, 0, 192)},           // 9-13: one ramp for maps
    {10, RGB(0, 0, 192), RGB(0, 213, 255)},
    {10, RGB(0, 213, 255), RGB(0, 213, 85)},
    {10, RGB(0, 213, 85), RGB(255, 255, 0)},
    {10, RGB(255, 255, 0), RGB(255, 64, 0)},
};

struct Scheme {
  int first, last, checkered;
};
constexpr Scheme kSchemes[] = {{0, 0, 1}, {3, 4, 0}, {1, 2, 0}};

}  // namespace

void CreatePalette3D() {
  if (Palette3D == nullptr) Palette3D = new TOPalette(kScales, static_cast<int>(std::size(kScales)), 1, 0);
}

void DestroyPalette3D() {
  delete Palette3D;
  Palette3D = nullptr;
}

int SelectPalette3DScheme(int scheme) {
  if (scheme < 0 || scheme >= static_cast<int>(std::size(kSchemes))) return 0;
  CreatePalette3D();
  Palette3D->SelectScaleRange(kSchemes[scheme].first, kSchemes[scheme].last);
  return kSchemes[scheme].checkered;
}
