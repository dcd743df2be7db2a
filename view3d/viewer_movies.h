#pragma once
// TViewer3DMovies: the movies of one 3-D viewer as the viewer sees them —
// its movie commands, a frame after each refresh, and the end of the file
// when the viewer closes. The movie writer sits above the viewer, so the
// program installs a maker when it starts; a viewer made without one keeps
// its movie buttons disabled.

#include <functional>
#include <memory>

class TOpticalViewer3D;

class TViewer3DMovies {
 public:
  // Finishes the movie this viewer records.
  virtual ~TViewer3DMovies() = default;

  // The popup of kinds (829), its top centre at the point (screen coordinates).
  virtual void CmCreateAnimation(int x, int y) = 0;
  // 10000 lens, 10001 beams, 10002 system rotation.
  virtual void CmAnimationKind(int id) = 0;
  // 830.
  virtual void CmPlayAnimation() = 0;
  // The end of the viewer's refresh.
  virtual void Refreshed() = 0;
  // A lens or beam movie takes the refreshes' pictures: the view stays as
  // it is instead of being fitted again.
  virtual bool Recording() const = 0;
};

using TViewer3DMoviesMaker = std::function<std::unique_ptr<TViewer3DMovies>(TOpticalViewer3D&)>;

// Every viewer made after this call gets its own movies from the maker
// (none when the maker is empty).
void SetViewer3DMoviesMaker(TViewer3DMoviesMaker maker);
std::unique_ptr<TViewer3DMovies> MakeViewer3DMovies(TOpticalViewer3D& viewer);
