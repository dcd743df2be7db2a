#pragma once
// Test-object scale: the object size, linear or angular, in object or image
// space, against the image field the rasters are sampled on. Both directions
// go through the system's focal value F and, for a finite image, the angle
// alpha and image offset h of a reference ray at field 0.1 against the ray at
// field 0. A rule that would divide by a zero alpha, h or F is refused with a
// message and changes nothing.

#include "optics/system/optics_system_fwd.h"

class TTestImage;

struct TScaleRays {
  double alpha = 0.0;  // field angle of the 0.1 ray against the axial ray, radians
  double h = 0.0;      // their image offset
};

TScaleRays TraceScaleRays(const TOpticalSystem& system);

// W from the object size S; 0 (with the warning) when the rule's divisor is 0.
int ImageFieldOfObject(const TTestImage& run, const TOpticalSystem& system, const TScaleRays& rays,
                       double S, double& W);
// S from the image field W; 0 as above.
int ObjectOfImageField(const TTestImage& run, const TOpticalSystem& system, const TScaleRays& rays,
                       double W, double& S);

// Object size -> fieldSize and pixelSize; true in cleared when the pixel size
// moved by more than 0.1 % (the calculated stages must be cleared). The fill
// factor is 1 for the custom object and the diffraction point, else 0.8.
int UpdateImageScale(TTestImage& run, const TOpticalSystem& system, double sizeValue,
                     const char* objectName, bool& cleared);
// fieldSize -> objectSize.
int ComputeTestObjectScale(TTestImage& run, const TOpticalSystem& system);
