#pragma once
// The paper sizes the printer offers, by their DMPAPER_ numbers.

#include <vector>

struct PaperSize {
  short id;
  const char* name;
  double widthMm;
  double heightMm;
};

// In the order of the setup dialog's list.
const std::vector<PaperSize>& PaperSizes();
// Null for a size the printer does not know.
const PaperSize* FindPaperSize(short id);

struct PagePixels {
  int width;
  int height;
};
// The page in pixels at dpi, turned for landscape; A4 for an unknown size.
PagePixels PaperSizeInPixels(short paperSize, short orientation, int dpi);
