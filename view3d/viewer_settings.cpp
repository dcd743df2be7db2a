#include "view3d/viewer_settings.h"

#include "foundation/keyword_section.h"
#include "platform/system/program_directory.h"

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

using S = TViewerSettings;
constexpr TKeywordSection kViewerSection{"[Viewer]",
                                         KeywordKey<&S::nQuality>("nQuality"),
                                         KeywordKey<&S::RotStep>("RotStep"),
                                         KeywordKey<&S::RotStep_x0>("RotStep_x0"),
                                         KeywordKey<&S::RotStep_y0>("RotStep_y0"),
                                         KeywordKey<&S::RotStep_z0>("RotStep_z0"),
                                         KeywordKey<&S::iwSize>("iwSize"),
                                         KeywordKey<&S::ihSize>("ihSize")};
constexpr TKeywordSection kStereoSection{"[Stereo]",
                                         KeywordKey<&S::StereoRot>("StereoRot"),
                                         KeywordKey<&S::CoefStereoTrans>("CoefStereoTrans")};
constexpr TKeywordSection kAnimationSection{"[Animation]",
                                            KeywordKey<&S::RotStep_x>("RotStep_x"),
                                            KeywordKey<&S::RotStep_y>("RotStep_y"),
                                            KeywordKey<&S::RotStep_z>("RotStep_z"),
                                            KeywordKey<&S::nRotStep>("nRotStep"),
                                            KeywordKey<&S::IsGoBack>("IsGoBack"),
                                            KeywordKey<&S::nFrameRepeat>("nFrameRepeat")};

}  // namespace

std::string ViewerSettingsPath() { return ProgramDirectory() + "/View_3D.ini"; }

TViewerSettings ReadViewerSettingsFile(const std::string& path) {
  TViewerSettings s;
  TReadNF reader;
  if (reader.Open(path, 0) != nullptr) {
    s.fileFound = true;
    kViewerSection.Read(reader, s);
    kStereoSection.Read(reader, s);
    s.animationFound = kAnimationSection.Read(reader, s);
    reader.Close();
  }
  for (double* angle : {&s.RotStep, &s.RotStep_x0, &s.RotStep_y0, &s.RotStep_z0, &s.StereoRot, &s.RotStep_x,
                        &s.RotStep_y, &s.RotStep_z})
    *angle *= kDegree;
  return s;
}
