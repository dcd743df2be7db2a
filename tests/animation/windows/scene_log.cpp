#include "tests/animation/windows/scene_log.h"

#include <memory>

#include "editor/windows/optical_editor.h"
#include "view3d/viewer_movies.h"
#include "view3d/windows/optical_viewer3d.h"
#include "view3d/windows/scene_builder.h"

namespace {

// A viewer's movies that only note the scene at the end of each refresh.
class TSceneLogger : public TViewer3DMovies {
 public:
  TSceneLogger(TOpticalViewer3D& viewer, TSceneLog& log) : viewer_(viewer), log_(log) {}
  void CmCreateAnimation(int, int) override {}
  void CmAnimationKind(int) override {}
  void CmPlayAnimation() override {}
  void Refreshed() override { log_.push_back(viewer_.Scene().objects); }
  bool Recording() const override { return false; }

 private:
  TOpticalViewer3D& viewer_;
  TSceneLog& log_;
};

}  // namespace

void LogViewerScenes(TSceneLog& log) {
  SetViewer3DMoviesMaker([&log](TOpticalViewer3D& v) { return std::make_unique<TSceneLogger>(v, log); });
}

void StopLoggingScenes() { SetViewer3DMoviesMaker({}); }

TWindow* OpenEditorViewer3D(TOpticalEditor& editor) {
  return OpenViewer3DOnDocument(&editor, editor.Document(), [&editor] { editor.Analyses().WindowClosed(CM_3D_IMAGE); });
}
