#include "synthesis/windows/colour_picture.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

#include "editor/windows/scale_text.h"
#include "platform/controls/menu.h"
#include "platform/win/win.h"
#include "synthesis/synthesis_session.h"
#include "synthesis/test_image.h"
#include "synthesis/windows/colour_picture_tune.h"
#include "synthesis/windows/rgb_graph.h"
#include "synthesis/windows/scale_image_dialog.h"
#include "ui/graphs/axes.h"
#include "ui/graphs/o_font.h"
#include "ui/pictures/o_dib.h"

namespace {

// The pictures that exist: an image keeps a plain pointer to the picture
// that last showed it, which may have been deleted since.
std::set<const TColorPicture*>& LivePictures() {
  static std::set<const TColorPicture*> pictures;
  return pictures;
}

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kBlackRows = 10;        // the strip under the picture
constexpr int kMinZoomView = 16;      // x2 and x5 need this many image pixels
constexpr int kContrastStep = 40;
constexpr int kMaxBlackLevel = 200;

bool HasBits(int mode, int bits) { return (mode & bits) != 0; }

}  // namespace

DEFINE_RESPONSE_TABLE1(TColorPicture, TGGraph)
  EV_COMMAND_AND_ID(CM_PICTURE_GRAY, CmColorScale),
  EV_COMMAND_AND_ID(CM_PICTURE_NATURAL, CmColorScale),
  EV_COMMAND_AND_ID(CM_PICTURE_TV, CmColorScale),
  EV_COMMAND_AND_ID(CM_PICTURE_PSEUDO, CmColorScale),
  EV_COMMAND_AND_ID(CM_PICTURE_LINE, CmColorScale),
  EV_COMMAND_AND_ID(CM_PICTURE_CONTINUOUS, CmColorScale),
  EV_COMMAND_AND_ID(CM_PICTURE_LOG, CmTone),
  EV_COMMAND_AND_ID(CM_PICTURE_LINEAR, CmTone),
  EV_COMMAND_AND_ID(CM_PICTURE_BRIGHTNESS, CmTone),
  EV_COMMAND_AND_ID(CM_PICTURE_BRIGHTER, CmTone),
  EV_COMMAND_AND_ID(CM_PICTURE_DARKER, CmTone),
  EV_COMMAND_AND_ID(CM_PICTURE_CONTRAST, CmTone),
  EV_COMMAND_AND_ID(CM_PICTURE_MORE_CONTRAST, CmTone),
  EV_COMMAND_AND_ID(CM_PICTURE_LESS_CONTRAST, CmTone),
  EV_COMMAND_AND_ID(CM_PICTURE_ACTUAL_SIZE, CmZoom),
  EV_COMMAND_AND_ID(CM_PICTURE_ZOOM2, CmZoom),
  EV_COMMAND_AND_ID(CM_PICTURE_ZOOM5, CmZoom),
  EV_COMMAND_AND_ID(CM_PICTURE_CUSTOM_ZOOM, CmZoom),
  EV_COMMAND_AND_ID(CM_PICTURE_COLOR_SCALE, CmOptions),
  EV_COMMAND_AND_ID(CM_PICTURE_AXES, CmOptions),
  EV_COMMAND_AND_ID(CM_PICTURE_LARGER, CmOptions),
  EV_COMMAND_AND_ID(CM_PICTURE_SMALLER, CmOptions),
  EV_COMMAND(CM_PICTURE_ENERGY_SECTIONS, CmEnergySections),
  EV_COMMAND(CM_PICTURE_RGB_SECTIONS, CmRGBSections),
  EV_COMMAND_AND_ID(CM_PICTURE_COLOR_OF_POINT, CmColorOfPoint),
  EV_COMMAND_AND_ID(CM_PICTURE_CURRENT_POINT, CmColorOfPoint),
  EV_COMMAND_AND_ID(CM_PICTURE_TRAIL_POINT, CmColorOfPoint),
  EV_MESSAGE(WM_READOUT_CLOSED, EvReadoutClosed),
  EV_WM_ACTIVATE,
  EV_COMMAND(CM_PICTURE_FLIP_H, CmFlipHorizontal),
  EV_COMMAND(CM_PICTURE_FLIP_V, CmFlipVertical),
  EV_WM_DESTROY,
END_RESPONSE_TABLE;

TColorPicture::TColorPicture(TSynthesisSession& session, TWindow* parent, int x, int y, int width,
                             int height, DWORD style, int, TColorImage* shown)
    : TGGraph(parent, x, y, width, height, style, 0),
      bitmapWidth(width),
      bitmapHeight(height),
      image(shown),
      session_(session) {
  LivePictures().insert(this);
  mode = image->mode;
  blackLevel = image->blackLevel;
  savedGamma = image->gammaOn;
}

TColorPicture::~TColorPicture() {
  LivePictures().erase(this);
  // The run's image may already be gone when its folder closes with the
  // pictures it owns.
  TTestImage* run = session_.run;
  if (!run) return;
  if (run->colourImage.get() == image && image->picture == this) image->picture = nullptr;
  if (run->picture == this) run->picture = nullptr;
}

void TColorPicture::SetupWindow() {
  TGGraph::SetupWindow();
  zoom = 1.0f;
  mode = image->mode;
  TTestImage* run = session_.run;
  blackLevel = run ? static_cast<int>(run->pictureBlackLevel) : 0;
  savedGamma = image->gammaOn;
  centreX = image->rgb.Nx() / 2;
  centreY = image->rgb.Ny() / 2;
  view = {0, 0, image->rgb.Nx() - 1, image->rgb.Ny() - 1};
  drawAxes = run ? run->pictureFlagB : 1;
  const bool spectral = HasBits(mode, kNaturalColors | kPseudoColors) && image->lambdaMin != 0.0f &&
                        image->lambdaMax != 0.0f;
  drawColorScale = spectral && run ? run->pictureFlagA : 0;
  if (run) run->picture = this;
  // The palette serves the picture set up last.
  delete session_.tune;
  auto* tune = new TColorPictureTune(this, session_);
  if (!tune->Create()) {
    delete tune;
    return;
  }
  tune->PlaceBesidePicture();
  tune->Show(SW_SHOWNOACTIVATE);
}

void TColorPicture::EvActivate(UINT active, bool, HWND other) {
  DefaultProcessing();
  if (TColorPictureTune* tune = OwnTune()) tune->FollowActivation(active != WA_INACTIVE ? GetHandle() : other);
}

TColorPictureTune* TColorPicture::OwnTune() const {
  TColorPictureTune* tune = session_.tune;
  return tune && tune->GetHandle() && tune->Picture() == this ? tune : nullptr;
}

void TColorPicture::UpdateTuneButtons() {
  TColorPictureTune* tune = OwnTune();
  if (!tune) return;
  tune->SetButtonState(CM_PICTURE_GRAY, HasBits(mode, kGrayScale));
  tune->SetButtonState(CM_PICTURE_NATURAL, HasBits(mode, kNaturalColors));
  tune->SetButtonState(CM_PICTURE_PSEUDO, HasBits(mode, kPseudoColors));
  tune->SetButtonState(CM_PICTURE_LINE, HasBits(mode, kContinuousSpectrum));
  tune->SetButtonState(CM_PICTURE_LOG, image->zScale == 1);
  tune->SetButtonState(CM_PICTURE_AXES, drawAxes != 0);
}

double TColorPicture::PixelSize() const { return image->pixelSize == 0.0f ? 1.0 : static_cast<double>(image->pixelSize); }

void TColorPicture::SetTitle(const std::string& text) {
  title = text;
  SetCaption((title + FormatScaleText(*this)).c_str());
}

void TColorPicture::SetWorld() {
  const int W = image->rgb.Nx(), H = image->rgb.Ny();
  const double p = PixelSize();
  SetViewport(0, 0, GetBitmapSize().cx, GetBitmapSize().cy);
  SetWorldWindow((view.left - W / 2 + 0.5) * p, (view.right - W / 2 + 0.5) * p,
                 (H / 2 - view.bottom - 0.5) * p, (H / 2 - view.top - 0.5) * p);
}

void TColorPicture::BitmapToWorld(int x, int y, double& wx, double& wy) const {
  const int W = image->rgb.Nx(), H = image->rgb.Ny();
  const double p = PixelSize();
  const TSize size = GetBitmapSize();
  const double fx = view.left + x * static_cast<double>(view.right + 1 - view.left) / size.cx;
  const double fy = view.top + y * static_cast<double>(view.bottom + 1 - view.top) / size.cy;
  wx = (fx - W / 2) * p;
  wy = (H / 2 - fy) * p;
}

bool TColorPicture::ImagePixelAt(int x, int y, int& column, int& row) const {
  const TSize size = GetBitmapSize();
  if (size.cx <= 0 || size.cy <= 0) return false;
  column = static_cast<int>(view.left + x * static_cast<double>(view.right + 1 - view.left) / size.cx);
  row = static_cast<int>(view.top + y * static_cast<double>(view.bottom + 1 - view.top) / size.cy);
  return column >= 0 && row >= 0 && column < image->rgb.Nx() && row < image->rgb.Ny();
}

void TColorPicture::Redraw(int recentre) {
  UpdateTuneButtons();
  if (GetBitmapSize().cx != bitmapWidth || GetBitmapSize().cy != bitmapHeight) {
    const TSize old = GetBitmapSize();
    SetBitmapSize(bitmapWidth, bitmapHeight);
    TRect outer = GetWindowRect();
    MoveWindow(outer.left, outer.top, outer.Width() + bitmapWidth - old.cx,
               outer.Height() + bitmapHeight - old.cy, true);
  }
  if (recentre) view = ViewAround(image->rgb.Nx(), image->rgb.Ny(), centreX, centreY, zoom);
  const int bw = GetBitmapSize().cx, bh = GetBitmapSize().cy;
  SetWorld();
  SetTitle(title);
  std::vector<std::uint32_t> pixels;
  SampleComposite(image->rgb, view, bw, bh, pixels);
  TODib dib(bw, bh);
  for (int j = 0; j < bh; ++j)
    for (int i = 0; i < bw; ++i) {
      const std::uint32_t c = j >= bh - kBlackRows ? 0 : pixels[static_cast<std::size_t>(j) * bw + i];
      dib.SetPixelRGB(i, j, c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    }
  // Drawn over the strip: the image's own rows always show.
  for (int j = std::max(bh - kBlackRows, 0); j < bh; ++j)
    for (int i = 0; i < bw; ++i) {
      const std::uint32_t c = pixels[static_cast<std::size_t>(j) * bw + i];
      dib.SetPixelRGB(i, j, c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    }
  if (TDC* memory = GetMemoryDC()) {
    ResetClip();
    dib.StretchToDevice(*memory, TRect(0, 0, bw, bh));
  }
  if (drawAxes) PaintAxes();
  if (drawColorScale) PaintColorScale();
  CopyBitmapToWindow();
  TTestImage* run = session_.run;
  if (run && run->owner) run->owner->PostMessage(WM_PICTURE_DRAWN, 0, 0);
}

void TColorPicture::PaintAxes() {
  if (image->pixelSize == 0.0f) return;
  SetTextColor(kWhite);
  SetPen(PS_INSIDEFRAME, 1, kWhite);
  SetWorld();
  TOFont font("MS Serif", 10, 0, 0);
  DrawAxes(*this, 0.0, 1, 0.0, 1, 0, &font);
}

void TColorPicture::PaintColorScale() {
  constexpr int kColumns = 81, kRows = 16;
  const int bw = GetBitmapSize().cx;
  TColorImage bar(image->lambdaMin / 1000.0f, image->lambdaMax / 1000.0f, image->range,
                  image->pixelSize);
  bar.zScale = image->zScale;
  bar.blackLevel = image->blackLevel;
  bar.gammaOn = image->gammaOn;
  bar.brightness = image->brightness;
  if (!bar.rgb.Allocate(kColumns, kRows)) return;
  for (int i = 0; i < kColumns; ++i) {
    const float lambda = image->lambdaMin + i * (image->lambdaMax - image->lambdaMin) / 80.0f;
    float c[3];
    TColorRGB::GetRGB(image->mapSlope * lambda + image->mapOffset, c);
    for (int k = 0; k < kRows; ++k) {
      const float fade = 1.0f - k / 15.0f;
      bar.rgb[k * kColumns + i] = {c[0] * fade, c[1] * fade, c[2] * fade};
    }
  }
  bar.ToneMap(false);
  TDC* memory = GetMemoryDC();
  if (!memory) return;
  ResetClip();
  for (int i = 1; i < kColumns - 1; ++i)
    for (int k = 1; k < kRows - 1; ++k) {
      const COLORVECTOR& c = bar.rgb[k * kColumns + i];
      memory->SetPixel(bw - 95 + i, 5 + k, RGB(static_cast<int>(c.r), static_cast<int>(c.g), static_cast<int>(c.b)));
    }
  SetPen(PS_INSIDEFRAME, 1, kWhite);
  LineToLocal(bw - 95, 5, 0);
  LineToLocal(bw - 15, 5, 1);
  LineToLocal(bw - 15, 20, 1);
  LineToLocal(bw - 95, 20, 1);
  LineToLocal(bw - 95, 5, 1);
  TOFont font("MS Serif", 8, 0, 0);
  SelectFont(font);
  SetTextColor(kWhite);
  char text[32];
  std::snprintf(text, sizeof text, "%7.3f", static_cast<double>(image->lambdaMin) * 0.001);
  TextOut(bw - 95, 23, text, TA_CENTER | TA_TOP);
  std::snprintf(text, sizeof text, "%7.3f", static_cast<double>(image->lambdaMax) * 0.001);
  TextOut(bw - 17, 23, text, TA_CENTER | TA_TOP);
  TextOut(bw - 55, 23, "mk", TA_CENTER | TA_TOP);
}

void TColorPicture::Recompose() {
  image->Compose(mode);
  if (flipHorizontal) FlipComposite(image->rgb, true);
  if (flipVertical) FlipComposite(image->rgb, false);
}

void TColorPicture::CmColorScale(WPARAM id) {
  int k = static_cast<int>(id) - 200;
  const int s = HasBits(mode, kLineSpectrum) ? kLineSpectrum : kContinuousSpectrum;
  const int base = mode - s;
  // The palette's one spectrum button toggles: up, it asks for continuous.
  if (k == 16 && OwnTune() && OwnTune()->GetButtonState(CM_PICTURE_LINE) == 0) k = 32;
  switch (k) {
    case 8: mode = s + kPseudoColors; break;
    case 1: mode = kGrayScale | kLineSpectrum; break;
    case 2: mode = s + kNaturalColors; break;
    case 4: mode = kTvColors | kLineSpectrum; break;
    case 16: mode = base + kLineSpectrum; break;
    case 32: mode = base + kContinuousSpectrum; break;
    default: return;
  }
  Recompose();
  if (GetParentO()) GetParentO()->PostMessage(WM_PICTURE_MODE, static_cast<WPARAM>(mode), 0);
  drawColorScale = HasBits(mode, kNaturalColors | kPseudoColors) && image->lambdaMin != 0.0f &&
                   image->lambdaMax != 0.0f;
  Redraw(0);
}

void TColorPicture::CmTone(WPARAM id) {
  const float step = image->zScale == 1 ? 10.0f : 2.0f;
  // The palette's Z-scale button toggles: down, it asks for linear.
  if (id == CM_PICTURE_LOG && OwnTune() && OwnTune()->GetButtonState(CM_PICTURE_LOG) == 1)
    id = CM_PICTURE_LINEAR;
  switch (id) {
    case CM_PICTURE_LOG:
      image->SetGamma(0);
      image->SetZScale(1);
      break;
    case CM_PICTURE_LINEAR:
      image->SetGamma(savedGamma);
      image->SetZScale(0);
      break;
    case CM_PICTURE_BRIGHTNESS:
      image->range = 0.001f;
      image->brightness = 1.0f;
      break;
    case CM_PICTURE_BRIGHTER:
      image->range /= step;
      image->brightness *= step;
      break;
    case CM_PICTURE_DARKER:
      image->range *= step;
      image->brightness /= step;
      break;
    case CM_PICTURE_CONTRAST: blackLevel = 0; break;
    case CM_PICTURE_MORE_CONTRAST:
      blackLevel -= kContrastStep;
      if (blackLevel < 0) blackLevel = 0, ::MessageBeep(0);
      break;
    case CM_PICTURE_LESS_CONTRAST:
      blackLevel += kContrastStep;
      if (blackLevel > kMaxBlackLevel) blackLevel = kMaxBlackLevel, ::MessageBeep(0);
      break;
    default: return;
  }
  image->blackLevel = blackLevel;
  Recompose();
  Redraw(0);
}

void TColorPicture::CmZoom(WPARAM id) {
  if (id == CM_PICTURE_ACTUAL_SIZE) {
    centreX = image->rgb.Nx() / 2;
    centreY = image->rgb.Ny() / 2;
    zoom = 1.0f;
  } else if (id == CM_PICTURE_ZOOM2) {
    zoom *= 2.0f;
  } else if (id == CM_PICTURE_ZOOM5) {
    zoom *= 5.0f;
  } else if (id == CM_PICTURE_CUSTOM_ZOOM) {
    TScaleImageDlg(this, &zoom).Execute();
  }
  Redraw(1);
}

void TColorPicture::CmOptions(WPARAM id) {
  if (id == CM_PICTURE_COLOR_SCALE) drawColorScale = !drawColorScale;
  if (id == CM_PICTURE_AXES) drawAxes = !drawAxes;
  if (id == CM_PICTURE_LARGER) bitmapWidth *= 2, bitmapHeight *= 2;
  if (id == CM_PICTURE_SMALLER) bitmapWidth = std::max(bitmapWidth / 2, 1), bitmapHeight = std::max(bitmapHeight / 2, 1);
  if (TTestImage* run = session_.run) {
    run->pictureFlagA = drawColorScale;
    run->pictureFlagB = drawAxes;
  }
  Redraw(0);
}

void TColorPicture::CmFlipHorizontal() {
  flipHorizontal = !flipHorizontal;
  FlipComposite(image->rgb, true);
  Redraw(0);
}

void TColorPicture::CmFlipVertical() {
  flipVertical = !flipVertical;
  FlipComposite(image->rgb, false);
  Redraw(0);
}

void TColorPicture::EvRButtonDown(UINT, TPoint& point) {
  if (!menuOn) return;
  clickX = point.x;
  clickY = point.y;
  const TSize size = GetBitmapSize();
  const int vw = view.right - view.left + 1, vh = view.bottom - view.top + 1;
  if (size.cx > 0 && size.cy > 0) {
    centreX = static_cast<int>(clickX / (static_cast<double>(size.cx) / vw) + view.left);
    centreY = static_cast<int>(clickY / (static_cast<double>(size.cy) / vh) + view.top);
  }
  const int kind = HasBits(mode, kLineSpectrum) ? mode - kLineSpectrum : mode - kContinuousSpectrum;
  const bool tv = HasBits(mode, kTvColors);
  const bool noRange = image->lambdaMin == 0.0f || image->lambdaMax == 0.0f;
  auto item = [](HMENU m, UINT id, const char* text, bool checked = false, bool grayed = false) {
    AppendMenu(m, MF_STRING | (checked ? MF_CHECKED : 0) | (grayed ? MF_GRAYED : 0), id, text);
  };
  HMENU menu = CreatePopupMenu();
  HMENU colors = CreatePopupMenu();
  item(colors, CM_PICTURE_GRAY, "Gray scale", kind == kGrayScale);
  if (!tv && !noRange) item(colors, CM_PICTURE_PSEUDO, "Pseudo colors", kind == kPseudoColors);
  if (!tv && (image->lambdaMin >= 380 || image->lambdaMax > 380) &&
      (image->lambdaMin < 780 || image->lambdaMax <= 780))
    item(colors, CM_PICTURE_NATURAL, "Natural colors", kind == kNaturalColors);
  if (tv && !noRange) item(colors, CM_PICTURE_TV, "TV colors", kind == kTvColors);
  if (!tv && !noRange) {
    AppendMenu(colors, MF_SEPARATOR, 0, nullptr);
    item(colors, CM_PICTURE_LINE, "Line spectrum", HasBits(mode, kLineSpectrum));
    item(colors, CM_PICTURE_CONTINUOUS, "Continuous spectrum", !HasBits(mode, kLineSpectrum));
  }
  AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(colors), "Colors scale");
  HMENU zoomMenu = CreatePopupMenu();
  const bool small = vw < kMinZoomView || vh < kMinZoomView;
  item(zoomMenu, CM_PICTURE_ACTUAL_SIZE, "Actual size");
  item(zoomMenu, CM_PICTURE_ZOOM2, "x2", false, small);
  item(zoomMenu, CM_PICTURE_ZOOM5, "x5", false, small);
  AppendMenu(zoomMenu, MF_SEPARATOR, 0, nullptr);
  item(zoomMenu, CM_PICTURE_CUSTOM_ZOOM, "Custom");
  AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(zoomMenu), "XY-Zoom");
  HMENU z = CreatePopupMenu();
  if (tv) image->zScale = 0;
  const bool log = image->zScale == 1;
  item(z, CM_PICTURE_LOG, "Logarithmic", log, tv);
  item(z, CM_PICTURE_LINEAR, "Linear", !log);
  AppendMenu(z, MF_SEPARATOR, 0, nullptr);
  item(z, CM_PICTURE_BRIGHTNESS, "Actual brightness");
  const bool reduceOff = image->range >= 0.1f;
  item(z, CM_PICTURE_BRIGHTER, log ? "Increase brightness (*10)" : "Increase brightness (*2)");
  item(z, CM_PICTURE_DARKER, log ? "Reduce brightness (:10)" : "Reduce brightness (:2)", false, reduceOff);
  AppendMenu(z, MF_SEPARATOR, 0, nullptr);
  item(z, CM_PICTURE_CONTRAST, "Actual contrast");
  item(z, CM_PICTURE_MORE_CONTRAST, "Increase contrast", false, image->blackLevel == 0);
  item(z, CM_PICTURE_LESS_CONTRAST, "Reduce contrast", false, reduceOff);
  AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(z), "Z-Scale");
  HMENU flip = CreatePopupMenu();
  item(flip, CM_PICTURE_FLIP_H, "Horizontal");
  item(flip, CM_PICTURE_FLIP_V, "Vertical");
  AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(flip), "Flip");
  AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  HMENU sections = CreatePopupMenu();
  item(sections, CM_PICTURE_ENERGY_SECTIONS, "Energy");
  item(sections, CM_PICTURE_RGB_SECTIONS, "RGB");
  AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sections), "Sections");
  HMENU colorOfPoint = CreatePopupMenu();
  item(colorOfPoint, CM_PICTURE_COLOR_OF_POINT, readout ? "Delete window" : "Create window");
  AppendMenu(colorOfPoint, MF_SEPARATOR, 0, nullptr);
  item(colorOfPoint, CM_PICTURE_CURRENT_POINT, "Current mouse point", trail == 0, !readout);
  item(colorOfPoint, CM_PICTURE_TRAIL_POINT, "Trail mouse point", trail == 1, !readout);
  AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(colorOfPoint), "Color of point");
  AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  HMENU options = CreatePopupMenu();
  HMENU size2 = CreatePopupMenu();
  item(size2, CM_PICTURE_LARGER, "  *2  ");
  item(size2, CM_PICTURE_SMALLER, "  :2  ");
  AppendMenu(options, MF_POPUP, reinterpret_cast<UINT_PTR>(size2), "Window size");
  AppendMenu(options, MF_SEPARATOR, 0, nullptr);
  const bool spectral = (kind & (kNaturalColors | kPseudoColors)) != 0;
  if (!spectral) drawColorScale = 0;
  item(options, CM_PICTURE_COLOR_SCALE, "Draw color scale", spectral && drawColorScale, !spectral);
  item(options, CM_PICTURE_AXES, "Draw axes", image->pixelSize != 0.0f && drawAxes, image->pixelSize == 0.0f);
  AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(options), "Options");
  TPoint screen = point;
  ClientToScreen(screen);
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, screen.x, screen.y, 0, GetHandle(), nullptr);
  DestroyMenu(menu);
}

void TColorPicture::CloseReadout() {
  if (!readout) return;
  TRGBGraph* closing = readout;
  readout = nullptr;
  closing->Detach();
  CloseAndDeleteWindow(closing);
}

void TColorPicture::CmColorOfPoint(WPARAM id) {
  if (id == CM_PICTURE_CURRENT_POINT) trail = 0;
  if (id == CM_PICTURE_TRAIL_POINT) trail = 1;
  if (id != CM_PICTURE_COLOR_OF_POINT) return;
  if (readout) {
    CloseReadout();
    return;
  }
  const TRect outer = GetWindowRect();
  readout = new TRGBGraph(this, outer.right, outer.top);
  if (!readout->Create()) {
    delete readout;
    readout = nullptr;
    return;
  }
  readout->SetCaption("Color");
  readout->EnablePopupMenu(1);
}

LRESULT TColorPicture::EvReadoutClosed(WPARAM, LPARAM) {
  CloseReadout();
  return 1;
}

void TColorPicture::ShowColorAt(const TPoint& point) {
  TDC* memory = GetMemoryDC();
  if (!readout || !memory) return;
  // In stretch mode the point is on the client, which shows the bitmap
  // scaled.
  TPoint p = point;
  const TSize bitmap = GetBitmapSize(), client = GetClientSize();
  if (!IsScrollMode() && client.cx > 0 && client.cy > 0) {
    p.x = static_cast<int>(static_cast<long long>(p.x) * bitmap.cx / client.cx);
    p.y = static_cast<int>(static_cast<long long>(p.y) * bitmap.cy / client.cy);
  }
  // A pointer dragged off the picture has no colour to show.
  if (p.x < 0 || p.y < 0 || p.x >= bitmap.cx || p.y >= bitmap.cy) return;
  readout->ShowColor(memory->GetPixel(p.x, p.y), trail);
}

void TColorPicture::EvLButtonDown(UINT modKeys, TPoint& point) {
  TGGraph::EvLButtonDown(modKeys, point);
  ShowColorAt(point);
}

void TColorPicture::EvMouseMove(UINT modKeys, TPoint& point) {
  TGGraph::EvMouseMove(modKeys, point);
  // Only a drag with the left button alone: a plain move or one with keys
  // held leaves the readout as it is.
  if (modKeys == MK_LBUTTON) ShowColorAt(point);
}

void TColorPicture::EvDestroy() {
  if (GetHandle()) CloseReadout();
  TGGraph::EvDestroy();
}

TColorPicture* ShowColorImage(TSynthesisSession& session, TColorImage& image, TWindow* parent, int x,
                              int y, int width, int height, DWORD style) {
  auto* older = static_cast<TColorPicture*>(image.picture);
  if (older && LivePictures().contains(older)) older->menuOn = 0;
  auto* picture = new TColorPicture(session, parent, x, y, width, height, style, 0, &image);
  image.picture = picture;
  if (!picture->Create()) {
    image.picture = nullptr;
    delete picture;
    return nullptr;
  }
  picture->Redraw(0);
  return picture;
}
