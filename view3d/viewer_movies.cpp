#include "view3d/viewer_movies.h"

#include <utility>

namespace {

TViewer3DMoviesMaker& Maker() {
  static TViewer3DMoviesMaker maker;
  return maker;
}

}  // namespace

void SetViewer3DMoviesMaker(TViewer3DMoviesMaker maker) { Maker() = std::move(maker); }

std::unique_ptr<TViewer3DMovies> MakeViewer3DMovies(TOpticalViewer3D& viewer) {
  return Maker() ? Maker()(viewer) : nullptr;
}
