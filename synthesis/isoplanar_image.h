#pragma once
// The isoplanar image: one PSF for the whole field, so the image is the
// object convolved with it, formed as the product of the stages' spectra
// transformed back. Per layer l:
//   image = pixelSize^2 * IFFT(O * P_l [* D])
// recentred (FFTShift2D) when no detector takes part; with a detector the
// three centred rasters already bring the image back to the centre, and the
// scale becomes pixelSize^2 / (sum |O|^2 / N^2) unless the colour mode is TV.
// Then white noise of the detector, its scan filter, and one raster file per
// layer. Layers are formed side by side on the cores; noise is drawn in layer
// order from the caller's stream, so results never depend on the threads nor
// on another synthesis running beside this one.

#include "synthesis/detectors.h"
#include "synthesis/test_object.h"

class TRandomStream;

struct TIsoplanarStages {
  TTestObject* object = nullptr;
  TTestObject* psf = nullptr;
  TTestObject* detector = nullptr;  // null or a stage named "None": no detector
  double psfFieldY = 0.0;           // for the total stage's name
};

// 1 when every layer is written into total's file list; 0 when a stage
// refused, the field size is not positive, or no PSF is there.
int CalculateIsoplanarImage(TTestImage& run, const TIsoplanarStages& stages,
                            const TDetectorParameters& detector, TRandomStream& noise,
                            TTestObject& total);

// The spectra product of one layer, transformed back and scaled, before
// noise: the raster of N x N cells. energy receives sum |O|^2. Reads the
// three spectrum files itself, so layers may run at once.
int IsoplanarLayer(int n, double pixelSize, bool tvMode, const std::string& objectSpectrum,
                   const std::string& psfSpectrum, const std::string* detectorSpectrum,
                   Mem<float>& image, double& energy);
