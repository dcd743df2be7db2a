#include "animation/windows/viewer_movie.h"

#include "animation/windows/dib_to_8bit.h"
#include "animation/windows/movie_player.h"
#include "platform/controls/menu.h"
#include "platform/controls/message_box.h"
#include "platform/framework/palette.h"
#include "platform/win/message_beep.h"
#include "ui/dialogs/dialog_utilities.h"
#include "ui/dialogs/file_name.h"
#include "ui/dialogs/menu_3d.h"
#include "ui/pictures/o_dib.h"
#include "ui/pictures/o_palette.h"
#include "view3d/viewer_settings.h"
#include "view3d/windows/optical_viewer3d.h"
#include "view3d/windows/paint3d.h"
#include "view3d/windows/software_rasteriser.h"

std::string TMovieViewer::AskMovieFile(int mode) {
  TFileName dialog(&MovieWindow(), kMovieFilter, mode);
  return dialog.Execute();
}

std::string TMovieViewer::SettingsPath() { return ViewerSettingsPath(); }

TViewerMovie::TViewerMovie(TMovieViewer& v, TOpenMovie& shared) : viewer(v), open(shared) {}

TViewerMovie::~TViewerMovie() { CloseMovie(); }

void TViewerMovie::CloseMovie() {
  movie.reset();
  if (open.movie == this) open.movie = nullptr;
}

void TViewerMovie::CmCreateAnimation(int x, int y) {
  if (viewer.EditorAnimating()) {
    MessageBeep(kSimpleBeep);
    MessageBox(viewer.MovieWindow().GetHandle(), "Stop Animation in Editor!", "Create Animation", MB_OK | MB_ICONINFORMATION);
    return;
  }
  HMENU popup = CreatePopupMenu();
  AppendMenu(popup, MF_STRING, CM_LENS_MOVIE, "Lens animation");
  AppendMenu(popup, MF_STRING, CM_BEAMS_MOVIE, "Beams animation");
  AppendMenu(popup, MF_STRING, CM_ROTATION_MOVIE, "System rotation");
  {
    TOMenu3D look(1);
    look.SetColors(RGB(0, 0, 127), RGB(192, 192, 192));
    look.SetSelectedColors(RGB(127, 0, 0), RGB(192, 192, 192));
    look.Attach(&viewer.MovieWindow(), popup);
    TrackPopupMenu(popup, TPM_CENTERALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON | TPM_RIGHTBUTTON, x, y, 0,
                   viewer.MovieWindow().GetHandle(), nullptr);
  }
  DestroyMenu(popup);
}

void TViewerMovie::CmAnimationKind(int id) {
  kind = id - CM_LENS_MOVIE;
  if (viewer.Picture().IsTrueColor())
    MessageBox(viewer.MovieWindow().GetHandle(), "This function works faster in 256-color mode", "Animation",
               MB_OK | MB_ICONINFORMATION);
  const std::string name = viewer.AskMovieFile(kFileSave);
  if (name.empty()) return;
  if (open.movie) open.movie->CloseMovie();
  movie = std::make_unique<TOAviStream>(name.c_str());
  open.movie = this;
  if (kind == 2) RecordRotation();
}

std::unique_ptr<TODib> TViewerMovie::Frame() {
  const TODib& picture = viewer.Picture();
  if (picture.IsTrueColor()) return DibTo8Bit(picture, viewer.Palette());
  auto copy = std::make_unique<TODib>(picture);
  // Indices into the palette become its colours.
  const TPalette& palette = viewer.Palette();
  const int n = copy->NumColors();
  RGBQUAD* table = copy->GetColors();
  for (int i = 0; i < n; ++i) {
    PALETTEENTRY e{};
    if (palette.GetPaletteEntry(static_cast<WORD>(i), e)) table[i] = RGBQUAD{e.peBlue, e.peGreen, e.peRed, 0};
  }
  copy->SetMode(DIB_RGB_COLORS);
  return copy;
}

bool TViewerMovie::WriteFrame(int repeat) {
  SetWaitCursor();
  const std::unique_ptr<TODib> frame = Frame();
  const bool ok = movie->WriteFrame(*frame, repeat) != 0;
  if (!ok && !movie->CompressorCancelled()) CloseMovie();
  SetArrowCursor();
  return ok;
}

void TViewerMovie::Refreshed() {
  if (!movie || kind == 2) return;
  if (WriteFrame(1)) MessageBeep(kSimpleBeep);
}

void TViewerMovie::RecordRotation() {
  if (!movie) return;
  const TViewerSettings s = ReadViewerSettingsFile(viewer.SettingsPath());
  if (!s.fileFound) {
    MessageBox(viewer.MovieWindow().GetHandle(), "File View_3D.ini is not found", "Animation", MB_OK | MB_ICONINFORMATION);
    // Nothing can be recorded: the movie goes without leaving a file.
    CloseMovie();
    return;
  }
  const double steps[3] = {s.RotStep_x, s.RotStep_y, s.RotStep_z};
  for (int i = 0; i < s.nRotStep && movie; ++i) {
    if (!WriteFrame(s.nFrameRepeat)) break;
    if (s.IsGoBack && i > s.nRotStep / 2) {
      for (int axis = 2; axis >= 0; --axis)
        if (steps[axis] != 0.0) viewer.Rotate(axis, -steps[axis]);
    } else {
      for (int axis = 0; axis < 3; ++axis)
        if (steps[axis] != 0.0) viewer.Rotate(axis, steps[axis]);
    }
  }
  CloseMovie();
}

void TViewerMovie::CmPlayAnimation() {
  const std::string name = viewer.AskMovieFile(kFileOpen);
  if (name.empty()) return;
  auto* player = new TPavi(&viewer.MovieWindow());
  player->Create();
  player->OpenMovie(name.c_str());
}

TOpticalViewerMovieSource::TOpticalViewerMovieSource(TOpticalViewer3D& v, std::function<bool()> editorAnimating)
    : viewer(v), animating(std::move(editorAnimating)) {}

TWindow& TOpticalViewerMovieSource::MovieWindow() { return viewer; }

const TODib& TOpticalViewerMovieSource::Picture() { return *viewer.Client()->Driver(); }

const TPalette& TOpticalViewerMovieSource::Palette() { return *viewer.Client()->GetPalette(); }

void TOpticalViewerMovieSource::Rotate(int axis, double angle) {
  viewer.SetView(DPOINT3{axis == 0 ? angle : 0, axis == 1 ? angle : 0, axis == 2 ? angle : 0}, DPOINT3{});
  viewer.Redraw();
}
