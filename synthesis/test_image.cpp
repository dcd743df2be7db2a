#include "synthesis/test_image.h"

#include "synthesis/colour_image.h"

TTestImage::TTestImage() { SetMatrixSize(kDefaultMatrixSize); }

TTestImage::~TTestImage() = default;

void TTestImage::SetMatrixSize(int n) {
  matrixSize = n;
  centre = {n / 2, n / 2};
  window = {0, 0, n, n};
}
