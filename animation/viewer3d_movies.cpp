#include "animation/viewer3d_movies.h"

#include <utility>

#include "view3d/optical_viewer3d.h"

TViewer3DMovieRecorder::TViewer3DMovieRecorder(std::unique_ptr<TMovieViewer> s)
    : source(std::move(s)), movie(*source) {}

// A system rotation is recorded inside its command, so only the lens and
// beam movies are open across refreshes.
bool TViewer3DMovieRecorder::Recording() const {
  return movie.Recording() && movie.Kind() != CM_ROTATION_MOVIE - CM_LENS_MOVIE;
}

void InstallViewer3DMovies(std::function<bool()> editorAnimating) {
  SetViewer3DMoviesMaker([animating = std::move(editorAnimating)](TOpticalViewer3D& viewer) {
    return std::make_unique<TViewer3DMovieRecorder>(std::make_unique<TOpticalViewerMovieSource>(viewer, animating));
  });
}
