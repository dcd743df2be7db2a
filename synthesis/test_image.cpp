#include "synthesis/test_image.h"

#include "optics/system/system_preparation.h"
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

double TTestImage::Discrete() {
  if (!system) return 0.0;
  ComputeDiffractionSampling(*system);
  return system->Info.Discrete;
}

double TTestImage::SetDiscrete(double value) {
  if (!system) return 0.0;
  system->Info.Discrete = value;
  return Discrete();
}

TTestImage* CurrentTestImage() { return current; }
void SetCurrentTestImage(TTestImage* run) { current = run; }
