#include "view3d/viewer_settings.h"

#include "foundation/keyword_file.h"
#include "platform/system/program_directory.h"

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

}  // namespace

std::string ViewerSettingsPath() { return ProgramDirectory() + "/View_3D.ini"; }

TViewerSettings ReadViewerSettingsFile(const std::string& path) {
  TViewerSettings s;
  TReadNF reader;
  if (reader.Open(path, 0) != nullptr) {
    s.fileFound = true;
    if (reader.FindSection("[Viewer]")) {
      reader.AddInt("nQuality", &s.nQuality);
      reader.AddDouble("RotStep", &s.RotStep);
      reader.AddDouble("RotStep_x0", &s.RotStep_x0);
      reader.AddDouble("RotStep_y0", &s.RotStep_y0);
      reader.AddDouble("RotStep_z0", &s.RotStep_z0);
      reader.AddInt("iwSize", &s.iwSize);
      reader.AddInt("ihSize", &s.ihSize);
      reader.ReadSection();
    }
    if (reader.FindSection("[Stereo]")) {
      reader.AddDouble("StereoRot", &s.StereoRot);
      reader.AddDouble("CoefStereoTrans", &s.CoefStereoTrans);
      reader.ReadSection();
    }
    if (reader.FindSection("[Animation]")) {
      s.animationFound = true;
      reader.AddDouble("RotStep_x", &s.RotStep_x);
      reader.AddDouble("RotStep_y", &s.RotStep_y);
      reader.AddDouble("RotStep_z", &s.RotStep_z);
      reader.AddInt("nRotStep", &s.nRotStep);
      reader.AddInt("IsGoBack", &s.IsGoBack);
      reader.AddInt("nFrameRepeat", &s.nFrameRepeat);
      reader.ReadSection();
    }
    reader.Close();
  }
  for (double* angle : {&s.RotStep, &s.RotStep_x0, &s.RotStep_y0, &s.RotStep_z0, &s.StereoRot, &s.RotStep_x,
                        &s.RotStep_y, &s.RotStep_z})
    *angle *= kDegree;
  return s;
}
