#pragma once
// TViewerMovie: the movies of a 3-D viewer. A lens or beam movie gets one
// frame at every refresh of the viewer while the editor animates; a system
// rotation is recorded at once by turning the view step by step under the
// "[Animation]" settings of "View_3D.ini". Frames are 256-colour pictures
// whose colour table holds the 3-D palette's colours.
//
// Each viewer owns its movie: a second viewer never takes the first one's
// away, and closing a viewer finishes its file. One movie is recorded at a
// time among the viewers that share a TOpenMovie (those of one editor
// session): opening one finishes the one open before, in whichever viewer.
//
// Commands: 829 create animation (the popup of kinds), 10000-10002 the
// kinds, 830 play a movie.

#include <functional>
#include <memory>
#include <string>

#include "animation/windows/avi_stream.h"
#include "view3d/viewer_ids.h"

class TODib;
class TPalette;
class TWindow;
class TOpticalViewer3D;
class TViewerMovie;

inline constexpr const char* kMovieFilter = "Movie (*.avi)|*.avi|";

// What a movie needs of its viewer.
class TMovieViewer {
 public:
  virtual ~TMovieViewer() = default;
  virtual TWindow& MovieWindow() = 0;
  // The client's picture as it is now.
  virtual const TODib& Picture() = 0;
  // The palette the picture's indices (palette mode) or colours stand for.
  virtual const TPalette& Palette() = 0;
  // Turns the view by the angle (radians) about axis 0 X, 1 Y, 2 Z and
  // repaints the picture, as the rotation command does with that step.
  virtual void Rotate(int axis, double angle) = 0;
  // The editor runs a lens or beam animation.
  virtual bool EditorAnimating() = 0;
  virtual std::string AskMovieFile(int mode);
  virtual std::string SettingsPath();
};

// The movie being recorded among the viewers that share this, or null.
struct TOpenMovie {
  TViewerMovie* movie = nullptr;
};

class TViewerMovie {
 public:
  TViewerMovie(TMovieViewer& viewer, TOpenMovie& open);
  ~TViewerMovie();
  TViewerMovie(const TViewerMovie&) = delete;
  TViewerMovie& operator=(const TViewerMovie&) = delete;

  // The popup of kinds under the point (screen coordinates).
  void CmCreateAnimation(int x, int y);
  void CmAnimationKind(int id);
  void CmPlayAnimation();
  // The end of the viewer's refresh: a frame of a lens or beam movie.
  void Refreshed();
  void RecordRotation();
  // Finishes the movie (the viewer closes, or another movie starts).
  void CloseMovie();

  int Kind() const { return kind; }
  bool Recording() const { return movie != nullptr; }

 private:
  // The picture as a frame: 256 colours with the palette's RGB entries.
  std::unique_ptr<TODib> Frame();
  // Writes a frame; a failure other than a cancelled compressor ends the
  // movie with the frames it holds.
  bool WriteFrame(int repeat);

  TMovieViewer& viewer;
  TOpenMovie& open;
  int kind = 0;
  std::unique_ptr<TOAviStream> movie;
};

// TMovieViewer over the program's 3-D viewer; editorAnimating tells whether
// the editor's animation runs.
class TOpticalViewerMovieSource : public TMovieViewer {
 public:
  TOpticalViewerMovieSource(TOpticalViewer3D& viewer, std::function<bool()> editorAnimating);
  TWindow& MovieWindow() override;
  const TODib& Picture() override;
  const TPalette& Palette() override;
  void Rotate(int axis, double angle) override;
  bool EditorAnimating() override { return animating && animating(); }

 private:
  TOpticalViewer3D& viewer;
  std::function<bool()> animating;
};
