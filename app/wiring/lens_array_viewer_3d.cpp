#include "app/wiring/lens_array_viewer_3d.h"

#include <algorithm>
#include <numbers>

#include "optics/surface/micro_array.h"
#include "optics/surface/surface.h"
#include "platform/win/win.h"
#include "ui/dialogs/dialog_utilities.h"
#include "ui/pictures/o_palette.h"
#include "view3d/windows/paint3d.h"
#include "view3d/windows/palette_3d.h"
#include "view3d/windows/software_rasteriser.h"

namespace {

constexpr int kWindowLeft = 20, kWindowTop = 20;
constexpr int kPictureSize = 400;  // window and picture, pixels square
constexpr COLORREF kBackground = RGB(0, 0, 64);
constexpr unsigned kStyle =
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kViewTheta = 35.0 * kDegree, kViewPhi = 70.0 * kDegree;
constexpr int kFewestCells = 20;
constexpr int kBestQuality = 3;
// The sampler's angle runs once round the surface for its radius' one.
constexpr int kAngleCellsPerRadial = 6;
// Colour schemes of the 3-D palette: see-through blue, mirror grey.
constexpr int kRefractingScheme = 0, kReflectingScheme = 1;

}  // namespace

int LensArrayCells(int quality) { return kFewestCells << (std::clamp(quality, 0, kBestQuality) + 1); }

TPaint3D* ShowLensArrays3D(TWindow& page, const TSurface& surface, int quality) {
  CreatePalette3D();
  auto* window = new TPaint3D(&page, "Lens Arrays", kWindowLeft, kWindowTop, kPictureSize, kPictureSize,
                              kPictureSize, kPictureSize, kStyle, kBackground, Palette3D);
  if (!window->Create()) {
    delete window;
    return nullptr;
  }
  TDrv3D* driver = window->Driver();
  driver->SetViewAngles(kViewTheta, kViewPhi);
  driver->SetCenter(kPictureSize / 2.0, kPictureSize / 2.0);
  driver->SetView(DPOINT3{0.0, std::numbers::pi / 2, std::numbers::pi / 2}, DPOINT3{0.0, 0.0, 0.0});
  Palette3D->SelectScaleRange(0, 0);
  const int checkered = SelectPalette3DScheme(surface.General.IsMirror() ? kReflectingScheme : kRefractingScheme);
  SetWaitCursor();
  const TLensArrayPreview preview{&surface, 0, 0};
  const int cells = LensArrayCells(quality);
  window->BeginRaster()->DrawSurface(
      [&preview](double u, double v, double* x, double* y, double* h) {
        LensArrayPreviewPoint(preview, u, v, x, y, h);
      },
      cells, kAngleCellsPerRadial * cells, checkered);
  window->EndDraw(true);
  SetArrowCursor();
  return window;
}
