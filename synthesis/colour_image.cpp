#include "synthesis/colour_image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "foundation/not_enough_memory.h"
#include "foundation/thread_pool.h"

namespace {

constexpr float kNoLight = -1e18f;
constexpr float kNoLightBound = -1e17f;
constexpr float kSpectrumStepNm = 2.0f;
constexpr float kPseudoLow = 460.0f, kPseudoHigh = 670.0f;  // table rows 8 and count - 12
constexpr std::ptrdiff_t kPixelSlice = 4096;

// Every pixel j of [0, count), split over the cores.
template <typename Body>
void ForPixels(std::ptrdiff_t count, Body body) {
  TThreadPool::Shared().ParallelFor(count, kPixelSlice, [&](std::ptrdiff_t b, std::ptrdiff_t e) {
    for (std::ptrdiff_t j = b; j < e; ++j) body(j);
  });
}

}  // namespace

const float TColorRGB::kTable[kTableRows][4] = {
    {380, 0.0000f, 0.0000f, 0.0012f},  {390, 0.0001f, 0.0000f, 0.0036f},
    {400, 0.0003f, -0.0001f, 0.0121f}, {410, 0.0008f, -0.0004f, 0.0371f},
    {420, 0.0021f, -0.0011f, 0.1154f}, {430, 0.0022f, -0.0012f, 0.2477f},
    {440, 0.0026f, 0.0015f, 0.3123f},  {450, -0.0121f, 0.0068f, 0.3167f},
    {460, -0.0261f, 0.0148f, 0.2982f}, {470, -0.0393f, 0.0254f, 0.2299f},
    {480, -0.0494f, 0.0391f, 0.1449f}, {490, -0.0581f, 0.0569f, 0.0826f},
    {500, -0.0717f, 0.0854f, 0.0478f}, {510, -0.0890f, 0.1286f, 0.0270f},
    {520, -0.0926f, 0.1747f, 0.0122f}, {530, -0.0710f, 0.2032f, 0.0055f},
    {540, -0.0315f, 0.2147f, 0.0015f}, {550, 0.0228f, 0.2118f, -0.0006f},
    {560, 0.0906f, 0.1970f, -0.0013f}, {570, 0.1677f, 0.1709f, -0.0014f},
    {580, 0.2453f, 0.1361f, -0.0011f}, {590, 0.3093f, 0.0975f, -0.0008f},
    {600, 0.3443f, 0.0625f, -0.0005f}, {610, 0.3397f, 0.0356f, -0.0003f},
    {620, 0.2971f, 0.0183f, -0.0002f}, {630, 0.2268f, 0.0083f, -0.0001f},
    {640, 0.1597f, 0.0033f, 0.0000f},  {650, 0.1017f, 0.0012f, 0.0000f},
    {660, 0.0593f, 0.0004f, 0.0000f},  {670, 0.0315f, 0.0001f, 0.0000f},
    {680, 0.0169f, 0.0000f, 0.0000f},  {690, 0.0082f, 0.0000f, 0.0000f},
    {700, 0.0041f, 0.0000f, 0.0000f},  {710, 0.0021f, 0.0000f, 0.0000f},
    {720, 0.0010f, 0.0000f, 0.0000f},  {730, 0.0005f, 0.0000f, 0.0000f},
    {740, 0.0002f, 0.0000f, 0.0000f},  {750, 0.0001f, 0.0000f, 0.0000f},
    {760, 0.0001f, 0.0000f, 0.0000f},  {770, 0.0000f, 0.0000f, 0.0000f},
    {780, 0.0000f, 0.0000f, 0.0000f},
};

int TColorRGB::GetRGB(float lambda, float rgb[3]) {
  auto copyRow = [&](int row) {
    for (int c = 0; c < 3; ++c) rgb[c] = kTable[row][c + 1];
    return 0;
  };
  const int last = kTableRows - 1;
  if (lambda < kTable[0][0]) {
    if (std::fabs(lambda - kTable[0][0]) <= 1e-5f) return copyRow(0);
    rgb[0] = rgb[1] = rgb[2] = 0.0f;
    return 1;
  }
  if (lambda > kTable[last][0]) {
    if (std::fabs(lambda - kTable[last][0]) <= 1e-5f) return copyRow(last);
    rgb[0] = rgb[1] = rgb[2] = 0.0f;
    return 1;
  }
  int lo = 0, hi = last;
  while (hi - lo >= 2) {
    const int mid = lo + (hi - lo) / 2;
    if (kTable[mid][0] >= lambda) {
      if (kTable[mid][0] == lambda) return copyRow(mid);
      hi = mid;
    } else {
      lo = mid;
    }
  }
  if (hi == last) lo = kTableRows - 3;
  const double x = lambda, x0 = kTable[lo][0], x1 = kTable[lo + 1][0], x2 = kTable[lo + 2][0];
  const double l0 = (x - x1) * (x - x2) / ((x0 - x1) * (x0 - x2));
  const double l1 = (x - x0) * (x - x2) / ((x1 - x0) * (x1 - x2));
  const double l2 = (x - x0) * (x - x1) / ((x2 - x0) * (x2 - x1));
  for (int c = 0; c < 3; ++c)
    rgb[c] = static_cast<float>(static_cast<double>(kTable[lo][c + 1]) * l0 +
                                static_cast<double>(kTable[lo + 1][c + 1]) * l1 +
                                static_cast<double>(kTable[lo + 2][c + 1]) * l2);
  return 0;
}

float TColorRGB::Luminance(float r, float g, float b) {
  const float l = r + 4.5907f * g + 0.0601f * b;
  return l > 0.0f ? l : kNoLight;
}

void TColorRGB::Shade(float k, float rgb[3], int tv) const {
  if (k <= 0.0f) rgb[0] = rgb[1] = rgb[2] = 0.0f;
  for (int c = 0; c < 3; ++c) rgb[c] = std::max(rgb[c], 0.0f);
  float norm = tv ? 255.0f : std::max({0.0f, rgb[0], rgb[1], rgb[2]});
  if (norm < 1e-10f) norm = 1.0f;
  const float span = static_cast<float>(255 - blackLevel);
  for (int c = 0; c < 3; ++c) {
    const float v = rgb[c] / norm * k;
    const float out = blackLevel + span * (gammaOn ? std::pow(std::max(v, 0.0f), 0.3f) : v);
    rgb[c] = std::min(out, 255.0f);
  }
}

int TColorRGB::SetGamma(int on) {
  const int previous = gammaOn;
  gammaOn = on;
  return previous;
}

TColorImage::TColorImage(float lambdaMinUm, float lambdaMaxUm, float rangeValue, float pixel) {
  SetParameters(lambdaMinUm, lambdaMaxUm, rangeValue, pixel);
}

TColorImage::~TColorImage() { Clear(); }

void TColorImage::SetParameters(float lambdaMinUm, float lambdaMaxUm, float rangeValue,
                                float pixel) {
  range = rangeValue;
  pixelSize = pixel;
  lambdaMin = lambdaMinUm * 1000.0f;
  lambdaMax = lambdaMaxUm * 1000.0f;
}

void TColorImage::Clear() {
  if (deleteLayerFiles)
    for (int i = 0; i < layers.Count(); ++i) std::remove(layers[i].name.c_str());
  layers = Mem<TFileData>();
  rgb = Mem<COLORVECTOR>();
}

int TColorImage::AddLayer(const TFileData& layer, const Mem<float>* data,
                          const std::string& directory) {
  TFileData record = layer;
  if (data) {
    // One name per layer file this image makes, so layers stored at once never meet.
    char name[64];
    std::snprintf(name, sizeof name, "/layer%d.img", layerFilesMade_++);
    record.name = directory + name;
    if (!record.Write(*data)) return 0;
  }
  if (!layers.Append(record)) return 0;
  if (rgb.Count() == 0 && record.width > 0 && record.height > 0) {
    if (!rgb.Allocate(record.width, record.height)) return 0;
  }
  return 1;
}

int TColorImage::Compose(int requested) {
  const int count = layers.Count();
  if (count == 0 || rgb.Count() == 0) return 0;
  int m = requested;
  if (!(m & kLineSpectrum) && !(m & kContinuousSpectrum)) m += kLineSpectrum;
  if (layers[0].wavelength == 0.0f) m = kGrayScale | kLineSpectrum;
  const int kind = (m & kLineSpectrum) ? m - kLineSpectrum : m - kContinuousSpectrum;
  if (kind != kGrayScale && kind != kNaturalColors && kind != kTvColors && kind != kPseudoColors)
    return 0;
  mode = lastMode = m;
  // The layers keep the order they were added in; the composers walk them by
  // ascending wavelength (exchange order, so equal wavelengths keep theirs).
  std::vector<int> order(static_cast<std::size_t>(count));
  std::iota(order.begin(), order.end(), 0);
  for (int i = 0; i + 1 < count; ++i)
    for (int j = i + 1; j < count; ++j)
      if (layers[order[i]].wavelength > layers[order[j]].wavelength) std::swap(order[i], order[j]);
  const bool continuous = (m & kContinuousSpectrum) != 0;
  bool ok = false;
  switch (kind) {
    case kGrayScale: ok = ComposeGray(order.data()); break;
    case kNaturalColors:
      mapSlope = 1.0f;
      mapOffset = 0.0f;
      ok = ComposeSpectral(order.data(), continuous);
      break;
    case kPseudoColors:
      if (lambdaMin == lambdaMax) {
        mapSlope = 0.0f;
        mapOffset = 0.5f * (kPseudoLow + kPseudoHigh);
      } else {
        mapSlope = (kPseudoHigh - kPseudoLow) / (lambdaMax - lambdaMin);
        mapOffset = (kPseudoLow * lambdaMax - lambdaMin * kPseudoHigh) / (lambdaMax - lambdaMin);
      }
      ok = ComposeSpectral(order.data(), continuous);
      break;
    default: ok = ComposeTV(); break;
  }
  if (!ok) return 0;
  ToneMap(kind == kTvColors);
  return 1;
}

namespace {

// A layer's raster at the composite's size; empty on a failed read.
Mem<float> ReadLayer(const TFileData& layer, int width, int height) {
  TFileData record = layer;
  Mem<float> raster;
  if (!record.Read(raster) || raster.Nx() < width || raster.Ny() < height) return {};
  return raster;
}

}  // namespace

bool TColorImage::ComposeGray(const int* order) {
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(rgb.Nx()) * rgb.Ny();
  std::fill(rgb.Data(), rgb.Data() + n, COLORVECTOR{0.0f, 0.0f, 0.0f});
  for (int i = 0; i < layers.Count(); ++i) {
    const TFileData& layer = layers[order[i]];
    const Mem<float> raster = ReadLayer(layer, rgb.Nx(), rgb.Ny());
    if (raster.Nx() == 0) return false;
    const float w = layer.weight;
    ForPixels(n, [&](std::ptrdiff_t j) {
      const float v = w * raster[j];
      rgb[j].r += v;
      rgb[j].g += v;
      rgb[j].b += v;
    });
  }
  return true;
}

bool TColorImage::ComposeSpectral(const int* order, bool continuous) {
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(rgb.Nx()) * rgb.Ny();
  std::fill(rgb.Data(), rgb.Data() + n, COLORVECTOR{0.0f, 0.0f, 0.0f});
  const int count = layers.Count();
  auto mapped = [&](const TFileData& d) { return mapSlope * (1000.0f * d.wavelength) + mapOffset; };
  if (!continuous || count < 2) {
    if (layers[order[0]].wavelength == 0.0f) return ComposeGray(order);
    for (int i = 0; i < count; ++i) {
      const TFileData& layer = layers[order[i]];
      const Mem<float> raster = ReadLayer(layer, rgb.Nx(), rgb.Ny());
      if (raster.Nx() == 0) return false;
      float c[3];
      GetRGB(mapped(layer), c);
      const float w = layer.weight;
      ForPixels(n, [&](std::ptrdiff_t j) {
        const float v = w * raster[j];
        rgb[j].r += v * c[0];
        rgb[j].g += v * c[1];
        rgb[j].b += v * c[2];
      });
    }
    return true;
  }
  Mem<float> a = ReadLayer(layers[order[0]], rgb.Nx(), rgb.Ny());
  if (a.Nx() == 0) return false;
  for (int i = 0; i + 1 < count; ++i) {
    const TFileData& da = layers[order[i]];
    const TFileData& db = layers[order[i + 1]];
    Mem<float> b = ReadLayer(db, rgb.Nx(), rgb.Ny());
    if (b.Nx() == 0) return false;
    const float la = mapped(da), lb = mapped(db);
    const float wa = da.weight, wb = db.weight;
    const float end = i + 2 == count ? lb : lb - kSpectrumStepNm;
    // The colours and weights of the steps of this pair, then one pass over
    // the pixels that sums every step.
    struct Step {
      float t, w, c[3];
    };
    std::vector<Step> steps;
    for (float lambda = la; lambda <= end; lambda += kSpectrumStepNm) {
      Step s;
      s.t = lb == la ? 0.0f : (lambda - la) / (lb - la);
      s.w = wa + (wb - wa) * s.t;
      GetRGB(lambda, s.c);
      steps.push_back(s);
    }
    ForPixels(n, [&](std::ptrdiff_t j) {
      const float va = a[j], vb = b[j];
      COLORVECTOR& p = rgb[j];
      for (const Step& s : steps) {
        const float v = (va + (vb - va) * s.t) * s.w;
        p.r += v * s.c[0];
        p.g += v * s.c[1];
        p.b += v * s.c[2];
      }
    });
    a = std::move(b);
  }
  return true;
}

bool TColorImage::ComposeTV() {
  if (layers.Count() != 3) return false;
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(rgb.Nx()) * rgb.Ny();
  std::fill(rgb.Data(), rgb.Data() + n, COLORVECTOR{0.0f, 0.0f, 0.0f});
  for (int i = 0; i < 3; ++i) {
    const TFileData& layer = layers[i];
    const Mem<float> raster = ReadLayer(layer, rgb.Nx(), rgb.Ny());
    if (raster.Nx() == 0) return false;
    const float w = layer.weight;
    ForPixels(n, [&](std::ptrdiff_t j) {
      float& channel = i == 0 ? rgb[j].b : i == 1 ? rgb[j].g : rgb[j].r;
      channel += w * raster[j];
    });
  }
  float m = -1e20f;
  for (std::ptrdiff_t j = 0; j < n; ++j) m = std::max({m, rgb[j].r, rgb[j].g, rgb[j].b});
  // An image without light stays black instead of dividing by zero.
  if (m > 0.0f)
    ForPixels(n, [&](std::ptrdiff_t j) {
      rgb[j].r = rgb[j].r / m * 255.0f;
      rgb[j].g = rgb[j].g / m * 255.0f;
      rgb[j].b = rgb[j].b / m * 255.0f;
    });
  zScale = 0;
  return true;
}

void TColorImage::ToneMap(bool tv) {
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(rgb.Nx()) * rgb.Ny();
  std::vector<float> lum;
  try {
    lum.resize(static_cast<std::size_t>(n));
  } catch (const std::bad_alloc&) {
    ShowNotEnoughMemory();
    return;
  }
  float lo = 1e10f, hi = -1e20f;
  for (std::ptrdiff_t j = 0; j < n; ++j) {
    float l = Luminance(rgb[j].r, rgb[j].g, rgb[j].b);
    if (l > kNoLightBound && zScale == 1) l = std::log10(l);
    lum[j] = l;
    if (l > kNoLightBound) lo = std::min(lo, l);
    hi = std::max(hi, l);
  }
  if (range > 0.0f && zScale == 1) lo = hi - std::fabs(std::log10(range));
  float top = -1e20f;
  for (std::ptrdiff_t j = 0; j < n; ++j) {
    if (lum[j] > kNoLightBound && zScale == 1) lum[j] -= lo;
    top = std::max(top, lum[j]);
  }
  if (zScale == 0) top = tv ? brightness : top / brightness;
  // A uniform image in the logarithmic scale leaves no span: show it full.
  if (!(top > 0.0f)) top = 1.0f;
  ForPixels(n, [&](std::ptrdiff_t j) {
    float l = lum[j];
    if (l > kNoLightBound) l /= top;
    float c[3] = {rgb[j].r, rgb[j].g, rgb[j].b};
    if (tv) Shade(top, c, 4);
    else Shade(l, c, 0);
    rgb[j] = {c[0], c[1], c[2]};
  });
}
