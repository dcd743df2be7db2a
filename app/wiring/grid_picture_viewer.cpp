#include "app/wiring/grid_picture_viewer.h"

#include <memory>

#include "optics/system/grid_picture.h"
#include "platform/win/window.h"
#include "synthesis/colour_image.h"
#include "synthesis/file_data.h"
#include "synthesis/synthesis_session.h"
#include "synthesis/windows/colour_picture.h"

namespace {

constexpr int kPictureX = 50, kPictureY = 50;
constexpr int kColourMode = 1;
constexpr DWORD kPictureStyle = WS_OVERLAPPEDWINDOW | WS_VISIBLE;

// The image and its picture, replaced by the next grid. The picture belongs
// to no synthesis run: it has a session of its own, with its own palette.
struct TShownGrid {
  TSynthesisSession session;
  std::unique_ptr<TColorImage> image;
  TColorPicture* picture = nullptr;
  HWND handle = nullptr;
};

TShownGrid& Shown() {
  static TShownGrid shown;
  return shown;
}

void CloseShownPicture() {
  TShownGrid& shown = Shown();
  // The user may have closed the picture already: only a window that is
  // still there is destroyed.
  if (shown.picture && shown.handle && ::IsWindow(shown.handle)) {
    shown.picture->Destroy();
    delete shown.picture;
  }
  shown.picture = nullptr;
  shown.handle = nullptr;
  shown.image.reset();
}

void ShowGrid(const std::string& path, float wavelength, int width, int height) {
  CloseShownPicture();
  TShownGrid& shown = Shown();
  shown.image = std::make_unique<TColorImage>();
  TFileData layer;
  layer.name = path.c_str();
  layer.wavelength = wavelength;
  layer.width = width;
  layer.height = height;
  if (!shown.image->AddLayer(layer) || !shown.image->Compose(kColourMode)) {
    shown.image.reset();
    return;
  }
  shown.picture = ShowColorImage(shown.session, *shown.image, nullptr, kPictureX, kPictureY, width, height, kPictureStyle);
  if (!shown.picture) return;
  shown.handle = shown.picture->GetHandle();
  ::SetWindowPos(shown.handle, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

}  // namespace

void InstallGridPictureViewer() { SetGridPictureViewer(ShowGrid); }

TColorPicture* ShownGridPicture() {
  const TShownGrid& shown = Shown();
  return shown.handle && ::IsWindow(shown.handle) ? shown.picture : nullptr;
}
