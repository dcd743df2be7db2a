#include "synthesis/test_image.h"

#include "synthesis/colour_image.h"

namespace {
TTestImage* current = nullptr;
}

TTestImage::TTestImage() { SetMatrixSize(kDefaultMatrixSize); }

TTestImage::~TTestImage() = default;

void TTestImage::SetMatrixSize(int n) {
  matrixSize = n;
  centre = {n / 2, n / 2};
  window = {0, 0, n, n};
}

TTestImage* CurrentTestImage() { return current; }
void SetCurrentTestImage(TTestImage* run) { current = run; }
