#pragma once
// Colour images of a spectral result: the layers (one raster file per
// wavelength) are composed into an RGB composite in one of four colour scales
// and tone-mapped for display.
//   gray     each layer's weighted value into R, G and B alike
//   natural  each wavelength through the colour-matching table of the eye
//   pseudo   the layers' wavelengths spread over 460..670 nm, then as natural
//   TV       exactly three layers, in the order added, into B, G and R
// Line spectra take each layer at its wavelength; the continuous spectrum
// interpolates between neighbouring layers every 2 nm. Tone mapping keeps
// each pixel's chromaticity and sets its brightness from the normalised
// luminance, linear or logarithmic, with brightness, black level and gamma.

#include <cstdint>

#include "foundation/element_records.h"
#include "foundation/mem.h"
#include "synthesis/file_data.h"


// Colour-mode bits.
enum : int {
  kGrayScale = 1,
  kNaturalColors = 2,
  kTvColors = 4,
  kPseudoColors = 8,
  kLineSpectrum = 16,
  kContinuousSpectrum = 32,
};

class TColorRGB {
 public:
  int zScale = 0;      // 0 linear, 1 logarithmic
  int blackLevel = 0;  // output of zero intensity, 0..200
  int gammaOn = 1;     // tone curve with the power 0.3

  // The table colour at a wavelength in nm: 0 inside the table, 1 and black
  // outside it.
  static int GetRGB(float lambdaNm, float rgb[3]);
  // r + 4.5907 g + 0.0601 b, or the no-light marker -1e18 when not positive.
  static float Luminance(float r, float g, float b);
  void Shade(float k, float rgb[3], int tv) const;
  int SetGamma(int on);

  static constexpr int kTableRows = 41;  // 380..780 nm every 10 nm
  static const float kTable[kTableRows][4];
};

class TColorImage : public TColorRGB {
 public:
  TColorImage(float lambdaMinUm = 0, float lambdaMaxUm = 0, float range = 0, float pixelSize = 0);
  ~TColorImage();
  TColorImage(const TColorImage&) = delete;
  TColorImage& operator=(const TColorImage&) = delete;

  void* picture = nullptr;  // the window that last showed the image, not owned
  int deleteLayerFiles = 0;
  int mode = 17;
  int lastMode = 17;
  float brightness = 1.0f;
  float pixelSize = 0.0f;
  float range = 0.0f;  // faintest/brightest shown by the logarithmic scale
  float lambdaMin = 0.0f, lambdaMax = 0.0f;  // nm
  float mapSlope = 1.0f, mapOffset = 0.0f;
  Mem<TFileData> layers;    // in the order added
  Mem<COLORVECTOR> rgb;     // width x height of the first layer

  void SetParameters(float lambdaMinUm, float lambdaMaxUm, float range, float pixelSize);
  void Clear();
  // data null: the record names an existing raster file; else the raster is
  // first written to a layer file of its own in directory (a unique name).
  int AddLayer(const TFileData& layer, const Mem<float>* data = nullptr,
               const std::string& directory = "");
  void SetZScale(int scale) { zScale = scale; }
  // 1 when the composite was built; 0 for an empty image, an unreadable layer
  // or a colour scale other than 1, 2, 4, 8.
  int Compose(int mode);
  // Tone-maps the composite as it stands (the colour bar of a picture).
  void ToneMap(bool tv);

 private:
  bool ComposeGray(const int* order);
  bool ComposeSpectral(const int* order, bool continuous);
  bool ComposeTV();
  int layerFilesMade_ = 0;
};
