#include "synthesis/custom_object.h"

#include <algorithm>
#include <string>

#include "platform/system/report_sink.h"
#include "synthesis/bmp_picture.h"

namespace {

constexpr int kEmptyComposition = 256;
constexpr float kLayerWavelengths[3] = {0.4358f, 0.5461f, 0.7f};  // blue, green, red, µm

bool Black(const RGBTRIPLE& p) { return p.rgbtRed == 0 && p.rgbtGreen == 0 && p.rgbtBlue == 0; }

std::unique_ptr<TBmpPicture> Load(const STRING& name) {
  if (name.empty()) {
    ReportBeep(0);
    return nullptr;
  }
  auto picture = std::make_unique<TBmpPicture>();
  std::string error;
  if (!picture->Read(name.c_str(), &error)) {
    ReportWarning("Picture \"" + name + "\" can not be read" + (error.empty() ? std::string(".") : ": " + error),
                  "Warning");
    return nullptr;
  }
  return picture;
}

}  // namespace

TCustomObject::TCustomObject(TTestImage& run) : TTestObject(run, "Custom object") {}

TCustomObject::~TCustomObject() = default;

int TCustomObject::LoadBackground() {
  background = Load(backgroundFile);
  state = 0;
  Layout();
  return background ? 1 : 0;
}

int TCustomObject::LoadObject() {
  object = Load(objectFile);
  state = 0;
  Layout();
  return object ? 1 : 0;
}

void TCustomObject::ResetPictures() {
  background.reset();
  object.reset();
  backgroundFile.clear();
  objectFile.clear();
  state = 0;
  Layout();
}

void TCustomObject::Layout() {
  const int n = Run().matrixSize;
  int w = kEmptyComposition, h = kEmptyComposition;
  if (background) {
    w = std::max(background->Width(), n);
    h = std::max(background->Height(), n);
  }
  if (object) {
    w = std::max(w, object->Width());
    h = std::max(h, object->Height());
  }
  compositionWidth = w;
  compositionHeight = h;
  backgroundX = background ? std::max((n - background->Width()) / 2, 0) : 0;
  backgroundY = background ? std::max((n - background->Height()) / 2, 0) : 0;
  frame = {0, 0, std::min(n, w), std::min(n, h)};
  SetRasterFrame();
  if (object) {
    objectX = (frame.left + frame.right) / 2 - object->Width() / 2;
    objectY = (frame.top + frame.bottom) / 2 - object->Height() / 2;
  }
}

void TCustomObject::SetRasterFrame() {
  const TTestImage& run = Run();
  const int n = run.matrixSize;
  if (run.realImage == 0) {
    const int l = std::max(frame.left - (n - (frame.right - frame.left)) / 2, 0);
    const int t = std::max(frame.top - (n - (frame.bottom - frame.top)) / 2, 0);
    frame = {l, t, l + n, t + n};
  } else {
    frame = {0, 0, compositionWidth, compositionHeight};
  }
  if (composition) composition->ShowRasterFrame();
}

std::vector<TCompositionPixel> TCustomObject::Compose(const TCellRect& area) const {
  const int w = area.right - area.left, h = area.bottom - area.top;
  std::vector<TCompositionPixel> pixels(static_cast<std::size_t>(std::max(w, 0)) * std::max(h, 0));
  auto put = [&](const TBmpPicture& picture, int x0, int y0, bool blackShowsThrough) {
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x) {
        const int cx = x0 + x, cy = y0 + y;
        if (cx >= compositionWidth || cy >= compositionHeight) continue;
        const int i = cx - area.left, j = cy - area.top;
        if (i < 0 || j < 0 || i >= w || j >= h) continue;
        const RGBTRIPLE p = picture.PixelColor(x, y);
        if (blackShowsThrough && Black(p)) continue;
        pixels[static_cast<std::size_t>(j) * w + i] = {p.rgbtRed, p.rgbtGreen, p.rgbtBlue};
      }
  };
  if (background) put(*background, backgroundX, backgroundY, false);
  if (object) put(*object, objectX, objectY, true);
  return pixels;
}

int TCustomObject::Calculate() {
  if (state == 1) return 1;
  if (!background && !object) {
    ReportInformation("Not enougn information!", "Warning");
    return 0;
  }
  TTestImage& run = Run();
  const int n = run.matrixSize;
  const bool colour = (run.colourMode & 4) != 0;
  // The frame the composition window shows, or would show without one.
  const TCellRect area = frame;
  const int areaWidth = area.right - area.left, areaHeight = area.bottom - area.top;
  const int W = run.realImage == 0 ? n : areaWidth + 1;
  const int H = run.realImage == 0 ? n : areaHeight + 1;
  const int layers = colour ? 3 : 1;
  Mem<Mem<float>> rasters;
  if (!rasters.Allocate(layers, 1)) return 0;
  for (int l = 0; l < layers; ++l)
    if (!rasters[l].Allocate(W, H)) return 0;
  const std::vector<TCompositionPixel> pixels = composition ? composition->Capture(area) : Compose(area);
  if (pixels.size() != static_cast<std::size_t>(areaWidth) * areaHeight) return 0;
  float largest = 0.0f;
  for (int j = 0; j < areaHeight && j < H; ++j)
    for (int i = 0; i < areaWidth && i < W; ++i) {
      const TCompositionPixel& p = pixels[static_cast<std::size_t>(j) * areaWidth + i];
      const std::size_t at = static_cast<std::size_t>(j) * W + i;
      if (colour) {
        const float values[3] = {static_cast<float>(p.b), static_cast<float>(p.g), static_cast<float>(p.r)};
        for (int l = 0; l < 3; ++l) {
          rasters[l][at] = values[l];
          largest = std::max(largest, values[l]);
        }
      } else {
        const float v = p.r + 4.5907f * p.g + 0.0601f * p.b;
        rasters[0][at] = v;
        largest = std::max(largest, v);
      }
    }
  const float scale = largest > 0.0f ? 1.0f / largest : 1.0f;
  for (int l = 0; l < layers; ++l)
    for (int i = 0; i < W * H; ++i) rasters[l][i] *= scale;
  Mem<float> wavelengths;
  if (colour && wavelengths.Allocate(3, 1))
    for (int l = 0; l < 3; ++l) wavelengths[l] = kLayerWavelengths[l];
  if (!StoreRasters("obj", rasters, wavelengths)) {
    ReportWarning("The custom object's rasters could not be written.", "Warning");
    return 0;
  }
  return 1;
}
