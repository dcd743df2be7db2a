#pragma once
// The 3-D viewer's movies made by TViewerMovie. The program installs them
// once; every viewer opened afterwards records and plays through its own
// TViewerMovie over that viewer. editorAnimating tells whether the editor
// runs its lens or beam animation, during which no new movie is started.

#include <functional>
#include <memory>

#include "animation/viewer_movie.h"
#include "view3d/viewer_movies.h"

class TViewer3DMovieRecorder : public TViewer3DMovies {
 public:
  explicit TViewer3DMovieRecorder(std::unique_ptr<TMovieViewer> source);

  void CmCreateAnimation(int x, int y) override { movie.CmCreateAnimation(x, y); }
  void CmAnimationKind(int id) override { movie.CmAnimationKind(id); }
  void CmPlayAnimation() override { movie.CmPlayAnimation(); }
  void Refreshed() override { movie.Refreshed(); }
  bool Recording() const override;

 private:
  std::unique_ptr<TMovieViewer> source;
  TViewerMovie movie;  // after its source: finished before the source goes
};

void InstallViewer3DMovies(std::function<bool()> editorAnimating);
