#pragma once
// TTestImage: the parameters and shared results of the open image synthesis:
// raster size, sampling, field and object sizes, units, colour mode, the
// result raster, and the work directory that holds every file of the run.
// Computations take it by reference; the windows reach the open one through
// their TSynthesisSession.

#include <memory>

#include "foundation/mem.h"
#include "synthesis/work_directory.h"

class TColorImage;
class TWindow;

constexpr int kDefaultMatrixSize = 128;
constexpr int kDefaultColourMode = 17;  // gray scale, line spectrum

struct TCellRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct TCell {
  int x = 0, y = 0;
};

class TTestImage {
 public:
  TTestImage();
  ~TTestImage();
  TTestImage(const TTestImage&) = delete;
  TTestImage& operator=(const TTestImage&) = delete;

  int matrixSize = kDefaultMatrixSize;  // N, cells per side of every raster
  // The run's own PSF sampling, chosen when the folder opens from what the
  // system recommends; the edited system keeps the values of its file.
  double savedDiscrete = 0.0;  // node spacing of the node PSFs
  double pixelSize = 0.0;  // one raster cell in the image plane
  int savedDifrac = 1;     // method of the run's PSFs: 1 by diffraction, as a new system has it
  double fieldSize = 0.0;  // image field = N * pixelSize
  double objectSize = 0.0;
  double objectFieldSize = 0.0;
  double objectHalfField = 0.0;
  double objectPixelSize = 0.0;
  double imageFieldSize = 0.0;
  double imageHalfField = 0.0;
  double nodeStep = 0.0;
  float psfThreshold = 0.001f;
  int realImage = 0;     // 0 isoplanar image, else real image with node PSFs
  int customObject = 0;  // 1 while the current test object is the custom object
  int units = 0;         // objectSize in 0 linear, 1 minutes of arc, 2 degrees
  int space = 0;         // 0 size given in image space, 1 in object space
  double distance = 1000.0;  // object distance, 1000 system length units
  int colourMode = kDefaultColourMode;
  int pictureCount = 0;
  int pictureFlagA = 1, pictureFlagB = 1;
  double pictureScaleA = 1.0;
  TCell centre;
  TCellRect window;
  double pictureScaleB = 1.0;
  double pictureBlackLevel = 0.0;
  Mem<float> result;  // last total image or PSF shown
  TWindow* owner = nullptr;  // the window that runs the synthesis
  std::unique_ptr<TColorImage> colourImage;
  void* picture = nullptr;  // the picture window shown last

  TWorkDirectory work;

  // N, with the centre cell and the cell window following it.
  void SetMatrixSize(int n);
};
