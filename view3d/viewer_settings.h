#pragma once
// The tuning of the 3-D viewer from "View_3D.ini" in the program directory,
// which the viewer only reads. Every key missing from the file (or the whole
// file) keeps its default. Angles are degrees in the file, radians here.

#include <string>

struct TViewerSettings {
  // [Viewer]
  int nQuality = 10;
  double RotStep = 30.0;  // radians after reading
  double RotStep_x0 = 0.0, RotStep_y0 = 0.0, RotStep_z0 = 0.0;
  int iwSize = 0, ihSize = 0;  // 0: the caller's size
  // [Stereo]
  double StereoRot = 4.0;
  double CoefStereoTrans = 0.0;  // no sideways offset unless the file asks
  // [Animation]: the rotation movie's steps.
  double RotStep_x = 0.0, RotStep_y = 0.0, RotStep_z = 0.0;
  int nRotStep = 0;
  int IsGoBack = 0;
  int nFrameRepeat = 1;
  bool fileFound = false;
  bool animationFound = false;
};

// The whole file, or the defaults where it is silent.
TViewerSettings ReadViewerSettingsFile(const std::string& path);
// "View_3D.ini" beside the program.
std::string ViewerSettingsPath();
