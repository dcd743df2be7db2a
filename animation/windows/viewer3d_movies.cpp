#include "animation/windows/viewer3d_movies.h"

#include <utility>

#include "editor/system_document.h"
#include "editor/windows/editor_session.h"
#include "view3d/windows/optical_viewer3d.h"

TViewer3DMovieRecorder::TViewer3DMovieRecorder(std::unique_ptr<TMovieViewer> s, TOpenMovie& open)
    : source(std::move(s)), movie(*source, open) {}

// A system rotation is recorded inside its command, so only the lens and
// beam movies are open across refreshes.
bool TViewer3DMovieRecorder::Recording() const {
  return movie.Recording() && movie.Kind() != CM_ROTATION_MOVIE - CM_LENS_MOVIE;
}

void InstallViewer3DMovies(std::function<TEditorSession*()> session) {
  SetViewer3DMoviesMaker([find = std::move(session)](TOpticalViewer3D& viewer) -> std::unique_ptr<TViewer3DMovies> {
    TEditorSession* editor = find();
    if (!editor) return nullptr;
    const TSystemDocument& document = editor->Document();
    auto animating = [&document] {
      const TEditorViewState& view = document.ViewState();
      return view.BeamAnimation || view.LensAnimation;
    };
    return std::make_unique<TViewer3DMovieRecorder>(std::make_unique<TOpticalViewerMovieSource>(viewer, animating),
                                                    editor->Part<TOpenMovie>());
  });
}
