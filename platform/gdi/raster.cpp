#include "platform/gdi/device_target.h"

void Raster::Resize(int w, int h, std::uint32_t fill) {
  width = w < 0 ? 0 : w;
  height = h < 0 ? 0 : h;
  pixels.assign(static_cast<std::size_t>(width) * height, fill);
}
