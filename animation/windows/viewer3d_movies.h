#pragma once
// The 3-D viewer's movies made by TViewerMovie. The program installs them
// once; every viewer opened afterwards records and plays through its own
// TViewerMovie over that viewer, sharing the one open movie of the editor
// session that the viewer belongs to. No new movie is started while that
// editor runs its lens or beam animation.

#include <functional>
#include <memory>

#include "animation/windows/viewer_movie.h"
#include "view3d/viewer_movies.h"

class TEditorSession;

class TViewer3DMovieRecorder : public TViewer3DMovies {
 public:
  TViewer3DMovieRecorder(std::unique_ptr<TMovieViewer> source, TOpenMovie& open);

  void CmCreateAnimation(int x, int y) override { movie.CmCreateAnimation(x, y); }
  void CmAnimationKind(int id) override { movie.CmAnimationKind(id); }
  void CmPlayAnimation() override { movie.CmPlayAnimation(); }
  void Refreshed() override { movie.Refreshed(); }
  bool Recording() const override;

 private:
  std::unique_ptr<TMovieViewer> source;
  TViewerMovie movie;  // after its source: finished before the source goes
};

// session finds the editor session a new viewer belongs to; a viewer of
// none has no movies.
void InstallViewer3DMovies(std::function<TEditorSession*()> session);
