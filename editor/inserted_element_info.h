#pragma once
// TInsertedElementInfo: where a new element goes and the beam it goes into.
// The interactive insertion fills it when the user points into the beam of
// the view; the "Insert element" folder and its pages read it. The beam rays
// are given in the frame of the flat surface the insertion placed after the
// insertion index; x is the optical axis and directions are cosines.

#include "editor/editor_fwd.h"
#include "foundation/points.h"
#include "optics/image/optics_image_fwd.h"

struct TBeamRay {
  DPOINT3 point;
  DPOINT3 direction{1.0, 0.0, 0.0};
};

struct TInsertedElementInfo {
  TSystemImage* SystemCopy = nullptr;  // the folder's copy of the edited system
  TEditGraph* Preview = nullptr;       // the "Element view" window; null while closed
  int Word = 0;                        // not used by the folder
  int InsertionIndex = 0;              // the element goes in after this surface
  DPOINT3 ClickedPoint;                // x shown as "Z", y as "Y"
  TBeamRay Rays[3];                    // chief ray, then the two marginal rays
  TBeamRay ChiefRay;                   // the chief ray at the insertion place, system frame
  double BeamDiameter = 0.0;
  double Z = 0.0, Y = 0.0;             // the element's first surface
  int Symmetry = 1;                    // "Symmetry relative to chief ray"
  int AutoAlign = 1;                   // "Auto &align"
  int View = 0;                        // "&View"
  int AlignElement = 1;                // "Align &element"
};
