#include "synthesis/picture_raster.h"

#include <algorithm>

void SampleComposite(const Mem<COLORVECTOR>& rgb, const TPictureView& view, int width, int height,
                     std::vector<std::uint32_t>& pixels) {
  const int W = rgb.Nx(), H = rgb.Ny();
  pixels.resize(static_cast<std::size_t>(width) * height);
  if (W == 0 || H == 0 || width == 0 || height == 0) return;
  const double sx = static_cast<double>(view.right + 1 - view.left) / width;
  const double sy = static_cast<double>(view.bottom + 1 - view.top) / height;
  for (int j = 0; j < height; ++j) {
    const double fy = view.top + j * sy;
    const int iy = static_cast<int>(fy);
    if (fy < 0.0 || iy > H - 1) continue;
    const double ty = fy - iy;
    const int iy1 = std::min(iy + 1, H - 1);
    for (int i = 0; i < width; ++i) {
      const double fx = view.left + i * sx;
      const int ix = static_cast<int>(fx);
      if (fx < 0.0 || ix > W - 1) continue;
      const double tx = fx - ix;
      const int ix1 = std::min(ix + 1, W - 1);
      const COLORVECTOR& c00 = rgb[iy * W + ix];
      const COLORVECTOR& c10 = rgb[iy * W + ix1];
      const COLORVECTOR& c01 = rgb[iy1 * W + ix];
      const COLORVECTOR& c11 = rgb[iy1 * W + ix1];
      auto channel = [&](float COLORVECTOR::*m) {
        const int a = static_cast<int>(c00.*m), b = static_cast<int>(c10.*m);
        const int c = static_cast<int>(c01.*m), d = static_cast<int>(c11.*m);
        const int top = static_cast<int>(a + (b - a) * tx);
        const int bottom = static_cast<int>(c + (d - c) * tx);
        return static_cast<std::uint32_t>(std::clamp(static_cast<int>(top + (bottom - top) * ty), 0, 255));
      };
      pixels[static_cast<std::size_t>(j) * width + i] =
          channel(&COLORVECTOR::r) + 256u * channel(&COLORVECTOR::g) + 65536u * channel(&COLORVECTOR::b);
    }
  }
}

TPictureView ViewAround(int imageWidth, int imageHeight, int centreX, int centreY, float zoom) {
  const int hw = static_cast<int>((imageWidth / 2) / zoom);
  const int hh = static_cast<int>((imageHeight / 2) / zoom);
  return {centreX - hw, centreY - hh, centreX + hw - 1, centreY + hh - 1};
}

void FlipComposite(Mem<COLORVECTOR>& rgb, bool horizontal) {
  const int W = rgb.Nx(), H = rgb.Ny();
  if (horizontal) {
    for (int r = 0; r < H; ++r)
      for (int c = 0; c < W / 2; ++c) std::swap(rgb[r * W + c], rgb[r * W + W - 1 - c]);
  } else {
    for (int r = 0; r < H / 2; ++r)
      for (int c = 0; c < W; ++c) std::swap(rgb[r * W + c], rgb[(H - 1 - r) * W + c]);
  }
}
