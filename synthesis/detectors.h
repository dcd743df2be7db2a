#pragma once
// Detector stages: "None" (the image as the optics form it), and the round,
// rectangle and matrix detectors, whose sensitive area is convolved with the
// image (its raster, normalised to a sum of 1 and centred at N/2 like every
// stage's, multiplies the spectra); the matrix detector then samples the
// result on its pixel grid. The detector parameter record carries the white
// noise added to every detector's response.

#include "synthesis/test_object.h"

struct TDetectorParameters {
  int noiseType = 0;        // 0 none, else white noise
  float noiseLevel = 0.0f;  // standard deviation relative to the image maximum
};

// Detector kinds in the order of the type list.
enum class TDetectorKind { None = 0, Round, Rectangle, Matrix };

class TDetector : public TTestObject {
 public:
  TDetector(TTestImage& run, TDetectorKind kind);

  TDetectorKind kind;
  float diameter = 0.0f;  // round
  float Ly = 0.0f, Lz = 0.0f;  // rectangle and matrix: sides of the sensitive area
  float dY0 = 0.0f, dZ0 = 0.0f;  // matrix: pitch of its pixels (0: the side itself)

  int Calculate() override;
  // The matrix samples the image on its pixel grid; the others leave it.
  void FilterImage(Mem<float>& image, int mode) override;
};

// "None", "Round", "Rectangle", "Matrix".
const char* DetectorName(TDetectorKind kind);
// The scanner's set-up before a synthesis: nothing to do without a scanning
// detector, which none of these kinds is.
void InitializeScanner(TDetector& detector);
