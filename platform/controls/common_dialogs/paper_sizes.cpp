#include "platform/controls/common_dialogs/paper_sizes.h"

#include <cmath>
#include <utility>

#include "platform/controls/common_dialogs/print_dlg.h"

namespace {

constexpr double kMmPerInch = 25.4;

}  // namespace

const std::vector<PaperSize>& PaperSizes() {
  static const std::vector<PaperSize> sizes = {
      {DMPAPER_A4, "A4 210 x 297 mm", 210.0, 297.0},
      {DMPAPER_A3, "A3 297 x 420 mm", 297.0, 420.0},
      {DMPAPER_A5, "A5 148 x 210 mm", 148.0, 210.0},
      {DMPAPER_LETTER, "Letter 8 1/2 x 11 in", 215.9, 279.4},
      {DMPAPER_LEGAL, "Legal 8 1/2 x 14 in", 215.9, 355.6},
  };
  return sizes;
}

const PaperSize* FindPaperSize(short id) {
  for (const auto& size : PaperSizes()) {
    if (size.id == id) return &size;
  }
  return nullptr;
}

PagePixels PaperSizeInPixels(short paperSize, short orientation, int dpi) {
  const PaperSize* size = FindPaperSize(paperSize);
  if (!size) size = FindPaperSize(DMPAPER_A4);
  PagePixels pixels{static_cast<int>(std::lround(size->widthMm / kMmPerInch * dpi)),
                    static_cast<int>(std::lround(size->heightMm / kMmPerInch * dpi))};
  if (orientation == DMORIENT_LANDSCAPE) std::swap(pixels.width, pixels.height);
  return pixels;
}
