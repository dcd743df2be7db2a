#pragma once
// Stages of a synthesis made from rasters a test gives, and a perfect mirror
// to take real PSFs from.

#include <memory>
#include <vector>

#include "synthesis/test_image.h"
#include "synthesis/test_object.h"
#include "tests/optics/system/system_builder.h"

// A stage whose rasters are given cell by cell (row-major, n x n each).
class TGivenStage : public TTestObject {
 public:
  TGivenStage(TTestImage& run, const char* name, std::vector<std::vector<float>> layers,
              std::vector<float> wavelengths = {})
      : TTestObject(run, name), layers_(std::move(layers)), wavelengths_(std::move(wavelengths)) {}

  int Calculate() override {
    const int n = Run().matrixSize;
    Mem<Mem<float>> rasters;
    rasters.Allocate(static_cast<int>(layers_.size()), 1);
    Mem<float> lambdas;
    if (!wavelengths_.empty()) lambdas.Allocate(static_cast<int>(wavelengths_.size()), 1);
    for (std::size_t l = 0; l < layers_.size(); ++l) {
      rasters[l].Allocate(n, n);
      for (int i = 0; i < n * n; ++i) rasters[l][i] = layers_[l][i];
    }
    for (std::size_t l = 0; l < wavelengths_.size(); ++l) lambdas[l] = wavelengths_[l];
    const int ok = StoreRasters(name.c_str(), rasters, lambdas);
    for (std::size_t l = 0; l < wavelengths_.size() && ok; ++l) files[l].weight = 1.0f;
    return ok;
  }

 private:
  std::vector<std::vector<float>> layers_;
  std::vector<float> wavelengths_;
};

// Reproducible cells in [0, 1).
inline std::vector<float> NoiseCells(int count, unsigned seed) {
  std::vector<float> cells(static_cast<std::size_t>(count));
  for (float& c : cells) {
    seed = seed * 1664525u + 1013904223u;
    c = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  }
  return cells;
}

constexpr double kMirrorWavelength = 0.5;  // µm
constexpr double kMirrorFocus = 100.0;     // mm
constexpr double kMirrorSemiAperture = 5.0;

// A paraboloid mirror at F/10 with the image plane at its focus: free of
// aberration on the axis, and its PSF barely changes over a small field.
inline std::unique_ptr<TOpticalSystem> PerfectMirror() {
  auto system = MakeSystem({{-50, 0, "", 20},
                            {kMirrorFocus, -2 * kMirrorFocus, "refl", kMirrorSemiAperture, 1.0},
                            {0, 0, "", 20}});
  system->Info.Spectrum[0].wavelength = kMirrorWavelength;
  system->Info.LambdaW = kMirrorWavelength;
  PrepareSystem(*system, kMirrorWavelength, 1, 0);
  return system;
}

// The mirror with beams on the axis and at a second field angle (degrees).
inline std::unique_ptr<TOpticalSystem> PerfectMirrorWithBeams(double secondField) {
  auto system = PerfectMirror();
  system->Info.AlfaM.Allocate(2, 1);
  system->Info.AlfaM[0] = 0.0;
  system->Info.AlfaM[1] = secondField;
  PrepareSystem(*system, 0.0, 1, 0);
  return system;
}

// A small run sampled at 0.5 µm, the step the mirror's PSFs are taken at.
inline void SmallRun(TTestImage& run, int n) {
  run.SetMatrixSize(n);
  run.savedDiscrete = 0.5e-3;
  run.pixelSize = 0.5e-3;
  run.fieldSize = n * run.pixelSize;
}
