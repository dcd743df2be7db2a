#include "animation/windows/dib_to_8bit.h"

#include <vector>

#include "animation/nearest_color.h"
#include "foundation/thread_pool.h"
#include "platform/framework/palette.h"
#include "ui/pictures/o_dib.h"

std::unique_ptr<TODib> DibTo8Bit(const TODib& picture, const TPalette& palette) {
  const int width = picture.Width(), height = picture.Height();
  auto out = std::make_unique<TODib>(width, height, 256, DIB_RGB_COLORS);
  const UINT count = std::min<UINT>(palette.GetNumEntries(), 256);
  std::vector<PALETTEENTRY> entries(count);
  if (count) palette.GetPaletteEntries(0, static_cast<WORD>(count), entries.data());
  std::vector<TPaletteColor> colors;
  RGBQUAD* table = out->GetColors();
  for (UINT i = 0; i < count; ++i) {
    colors.push_back({entries[i].peRed, entries[i].peGreen, entries[i].peBlue});
    table[i] = RGBQUAD{entries[i].peBlue, entries[i].peGreen, entries[i].peRed, 0};
  }
  // Bands of rows side by side, each with its own table: every pixel's
  // answer is the nearest entry, whichever band finds it.
  constexpr std::ptrdiff_t kRowsPerBand = 64;
  const int bits = picture.BitsPerPixel();
  TODib& target = *out;
  TThreadPool::Shared().ParallelFor(height, kRowsPerBand, [&](std::ptrdiff_t first, std::ptrdiff_t last) {
    TNearestColorTable nearest(colors);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width));
    for (int y = static_cast<int>(first); y < static_cast<int>(last); ++y) {
      if (bits >= 24) {
        const std::uint8_t* p = picture.Bits() + static_cast<std::size_t>(height - 1 - y) * picture.Stride();
        const int step = bits / 8;
        // Neighbouring pixels mostly share their colour.
        int lastKey = -1, lastIndex = 0;
        for (int x = 0; x < width; ++x, p += step) {
          const int key = p[2] << 16 | p[1] << 8 | p[0];
          if (key != lastKey) {
            lastKey = key;
            lastIndex = nearest.Nearest(p[2], p[1], p[0]);
          }
          row[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(lastIndex);
        }
      } else {
        for (int x = 0; x < width; ++x) {
          const RGBTRIPLE c = picture.GetPixelColor(x, y);
          row[static_cast<std::size_t>(x)] =
              static_cast<std::uint8_t>(nearest.Nearest(c.rgbtRed, c.rgbtGreen, c.rgbtBlue));
        }
      }
      target.CopyRow8(y, row.data(), width);
    }
  });
  return out;
}
