// The 3-D viewer's movies: the frames of a recorded rotation against the
// view angles the settings give, a frame per refresh for lens and beam
// movies, one movie at a time across viewers, and the real viewer's
// pictures of the Cooke triplet read back from the movie files.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "animation/windows/avi_movie.h"
#include "animation/windows/viewer_movie.h"
#include "platform/framework/palette.h"
#include "platform/gdi/png_writer.h"
#include "platform/testing/run_queue.h"
#include "platform/win/message_beep.h"
#include "tests/animation/windows/animation_host_fixture.h"
#include "tests/animation/windows/movie_log.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/tolerances.h"
#include "ui/dialogs/file_name.h"
#include "ui/pictures/o_dib.h"
#include "view3d/windows/optical_viewer3d.h"
#include "view3d/windows/scene_builder.h"

namespace {

// A viewer whose picture shows its view angles: pixel (0, 0) holds the
// angle about X in whole degrees, (1, 0) about Y and (2, 0) about Z, as
// palette indices (offset by 100 so that negative turns show too).
class AngleViewer : public TMovieViewer {
 public:
  AngleViewer(const std::string& directory, bool trueColor)
      : window(nullptr, "Viewer", nullptr), dir(directory), picture(trueColor ? new TODib(8, 4) : new TODib(8, 4, 256, DIB_PAL_COLORS)) {
    window.Attr.Style = WS_OVERLAPPEDWINDOW;
    window.Create();
    std::vector<PALETTEENTRY> entries;
    for (int i = 0; i < 256; ++i) entries.push_back({BYTE(i), BYTE(255 - i), BYTE(i ^ 0x55), 0});
    palette = std::make_unique<TPalette>(entries.data(), 256);
    Paint();
  }
  ~AngleViewer() override { window.Destroy(); }
  TWindow& MovieWindow() override { return window; }
  const TODib& Picture() override { return *picture; }
  const TPalette& Palette() override { return *palette; }
  void Rotate(int axis, double angle) override {
    angles[axis] += angle;
    turns.push_back({axis, angle});
    Paint();
  }
  bool EditorAnimating() override { return animating; }
  std::string AskMovieFile(int) override { return answer; }
  std::string SettingsPath() override { return dir + "/View_3D.ini"; }

  void Paint() {
    for (int a = 0; a < 3; ++a) {
      const int index = 100 + int(std::lround(angles[a] / kDegree));
      if (picture->IsTrueColor()) picture->SetPixelRGB(a, 0, BYTE(index), BYTE(255 - index), BYTE(index ^ 0x55));
      else picture->SetPixelIndex(a, 0, index);
    }
  }
  // The angles a frame shows, in degrees.
  static std::vector<int> Shown(const TAviMovie& movie, int position) {
    const Raster r = movie.Picture(position);
    std::vector<int> a;
    for (int x = 0; x < 3; ++x) a.push_back(int(r.At(x, 0) >> 16) - 100);
    return a;
  }

  TWindow window;
  std::string dir;
  std::unique_ptr<TODib> picture;
  std::unique_ptr<TPalette> palette;
  double angles[3] = {};
  std::vector<std::pair<int, double>> turns;
  bool animating = false;
  std::string answer;
};

class ViewerMovie : public ::testing::Test {
 protected:
  void SetUp() override {
    viewer.answer = (scratch.path() / "movie.avi").string();
  }
  void Settings(const std::string& animation) {
    std::ofstream(viewer.SettingsPath()) << "[Viewer]\nnQuality=10\n\n[Animation]\n" << animation;
  }
  TAviMovie Read(const std::string& path) {
    TAviMovie m;
    std::string why;
    EXPECT_TRUE(ReadAviMovie(path, m, &why)) << why;
    return m;
  }
  ScratchDirectory scratch;
  MessageLog log;
  AngleViewer viewer{scratch.path().string(), false};
  TOpenMovie open;
  TViewerMovie movie{viewer, open};
};

struct RotationCase {
  const char* settings;
  std::vector<std::vector<int>> frames;  // angles X, Y, Z of each frame
  std::vector<int> end;
  int repeat;
};

TEST_F(ViewerMovie, RotationFramesFollowTheSettings) {
  const RotationCase cases[] = {
      {"RotStep_x=10; nRotStep=4; IsGoBack=1; nFrameRepeat=1\n", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}}, {20, 0, 0}, 1},
      {"RotStep_x=10; nRotStep=5; IsGoBack=1; nFrameRepeat=1\n",
       {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {20, 0, 0}}, {10, 0, 0}, 1},
      {"RotStep_y=5; RotStep_z=-3; nRotStep=3; IsGoBack=0; nFrameRepeat=3\n",
       {{0, 0, 0}, {0, 5, -3}, {0, 10, -6}}, {0, 15, -9}, 3},
      {"nRotStep=3; IsGoBack=0; nFrameRepeat=1\n", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {0, 0, 0}, 1},
  };
  for (const RotationCase& c : cases) {
    for (double& a : viewer.angles) a = 0;
    viewer.Paint();
    Settings(c.settings);
    movie.CmAnimationKind(CM_ROTATION_MOVIE);
    EXPECT_EQ(movie.Kind(), 2);
    EXPECT_FALSE(movie.Recording());  // finished when the rotation is
    const TAviMovie m = Read(viewer.answer);
    ASSERT_EQ(m.Positions(), int(c.frames.size()) * c.repeat) << c.settings;
    for (std::size_t k = 0; k < c.frames.size(); ++k)
      EXPECT_EQ(AngleViewer::Shown(m, int(k) * c.repeat), c.frames[k]) << c.settings << k;
    for (int a = 0; a < 3; ++a)
      EXPECT_NEAR(viewer.angles[a] / kDegree, c.end[a], kManySteps) << c.settings;
  }
}

TEST_F(ViewerMovie, TurningBackGoesZYXAndForwardXYZ) {
  Settings("RotStep_x=10; RotStep_z=4; nRotStep=3; IsGoBack=1; nFrameRepeat=1\n");
  movie.CmAnimationKind(CM_ROTATION_MOVIE);
  const std::vector<std::pair<int, double>> expected = {
      {0, 10 * kDegree}, {2, 4 * kDegree}, {0, 10 * kDegree}, {2, 4 * kDegree}, {2, -4 * kDegree}, {0, -10 * kDegree}};
  ASSERT_EQ(viewer.turns.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(viewer.turns[i].first, expected[i].first) << i;
    EXPECT_NEAR(viewer.turns[i].second, expected[i].second, kFewUlps) << i;
  }
}

TEST_F(ViewerMovie, NoSettingsOrNoFramesLeaveNoFileBehind) {
  movie.CmAnimationKind(CM_ROTATION_MOVIE);
  EXPECT_EQ(log.Take(), "Animation: File View_3D.ini is not found\n");
  EXPECT_FALSE(movie.Recording());
  EXPECT_FALSE(std::filesystem::exists(viewer.answer));
  EXPECT_FALSE(std::filesystem::exists(viewer.SettingsPath()));  // never made either
  Settings("RotStep_x=10; nRotStep=0; IsGoBack=0; nFrameRepeat=1\n");
  movie.CmAnimationKind(CM_ROTATION_MOVIE);
  EXPECT_FALSE(movie.Recording());
  EXPECT_FALSE(std::filesystem::exists(viewer.answer));
}

TEST_F(ViewerMovie, LensAndBeamMoviesTakeAFrameAtEveryRefresh) {
  for (int id : {CM_LENS_MOVIE, CM_BEAMS_MOVIE}) {
    movie.CmAnimationKind(id);
    EXPECT_EQ(movie.Kind(), id - CM_LENS_MOVIE);
    const int beeps = MessageBeepCount();
    for (int k = 0; k < 4; ++k) {
      viewer.Rotate(1, 2 * kDegree);
      movie.Refreshed();
    }
    EXPECT_EQ(MessageBeepCount() - beeps, 4);
    EXPECT_TRUE(movie.Recording());
    movie.CloseMovie();
    const TAviMovie m = Read(viewer.answer);
    ASSERT_EQ(m.Positions(), 4);
    EXPECT_EQ(m.bitsPerPixel, 8);
    EXPECT_EQ(AngleViewer::Shown(m, 3)[1], int(std::lround(viewer.angles[1] / kDegree)));
  }
}

TEST_F(ViewerMovie, TrueColourPicturesAreConvertedAndTheUserTold) {
  AngleViewer trueColor(scratch.path().string(), true);
  trueColor.answer = (scratch.path() / "true.avi").string();
  TViewerMovie m(trueColor, open);
  m.CmAnimationKind(CM_LENS_MOVIE);
  EXPECT_NE(log.Take().find("Animation: This function works faster in 256-color mode\n"), std::string::npos);
  trueColor.Rotate(0, 7 * kDegree);
  m.Refreshed();
  m.CloseMovie();
  const TAviMovie read = Read(trueColor.answer);
  ASSERT_EQ(read.Positions(), 1);
  EXPECT_EQ(read.bitsPerPixel, 8);
  EXPECT_EQ(AngleViewer::Shown(read, 0), (std::vector<int>{7, 0, 0}));
}

// One movie at a time: a second viewer's movie finishes the first's,
// which keeps its frames; closing a viewer finishes its own file.
TEST_F(ViewerMovie, ASecondViewerFinishesTheFirstsMovieInsteadOfLosingIt) {
  movie.CmAnimationKind(CM_LENS_MOVIE);
  movie.Refreshed();
  movie.Refreshed();
  AngleViewer second(scratch.path().string(), false);
  second.answer = (scratch.path() / "second.avi").string();
  {
    TViewerMovie other(second, open);
    EXPECT_TRUE(movie.Recording());  // a new viewer takes nothing away
    other.CmAnimationKind(CM_BEAMS_MOVIE);
    EXPECT_FALSE(movie.Recording());
    EXPECT_EQ(Read(viewer.answer).Positions(), 2);
    other.Refreshed();
  }  // the viewer closes while recording
  EXPECT_EQ(Read(second.answer).Positions(), 1);
}

TEST_F(ViewerMovie, CreateAnimationRefusesWhileTheEditorAnimates) {
  viewer.animating = true;
  const int beeps = MessageBeepCount();
  movie.CmCreateAnimation(100, 100);
  EXPECT_EQ(MessageBeepCount() - beeps, 1);
  EXPECT_EQ(log.Take(), "Create Animation: Stop Animation in Editor!\n");
  EXPECT_FALSE(movie.Recording());
}

// The program's viewer on the Cooke triplet: the movies of the three kinds,
// three frames of each read back and written as pictures to look at.
class TripletMovies : public AnimationTest {
 protected:
  void TearDown() override {
    if (viewer) {
      viewer->Destroy();
      delete viewer;
      RunUntilIdle();
    }
    AnimationTest::TearDown();
  }
  // The viewer rebuilt on what the refresh shows, as the editor's does.
  void Show() {
    shown = host.Shown();
    viewer = ShowViewer3D(nullptr, &shown, viewer, host.document->ViewState().ShowCourseBeam != 0);
    RunUntilIdle();
  }
  void WritePictures(const std::string& path, const std::string& stem, int minimum) {
    TAviMovie m;
    std::string why;
    ASSERT_TRUE(ReadAviMovie(path, m, &why)) << why;
    ASSERT_GE(m.Positions(), minimum) << stem;
    const int picks[3] = {0, m.Positions() / 2, m.Positions() - 1};
    std::vector<std::uint32_t> first;
    int differing = 0;
    for (int k : picks) {
      const Raster r = m.Picture(k);
      EXPECT_TRUE(WritePng(stem + "_" + std::to_string(k) + ".png", r, &why)) << why;
      if (first.empty()) first = r.pixels;
      else differing += r.pixels != first;
    }
    EXPECT_GE(differing, 1) << stem << ": the frames show the motion";
  }
  TOpticalViewer3DForEdit2D* viewer = nullptr;
  TSystemImage shown;
  TOpenMovie open;
};

class TripletViewerSource : public TOpticalViewerMovieSource {
 public:
  TripletViewerSource(TOpticalViewer3D& v, std::string file, std::string settings)
      : TOpticalViewerMovieSource(v, [] { return false; }), file_(std::move(file)), settings_(std::move(settings)) {}
  std::string AskMovieFile(int) override { return file_; }
  std::string SettingsPath() override { return settings_; }

 private:
  std::string file_, settings_;
};

TEST_F(TripletMovies, RotationLensAndBeamMoviesOfTheViewer) {
  Open("cooke_triplet");
  host.document->ChangeViewState([](TEditorViewState& v) { v.ShowCourseBeam = 1; });
  Show();
  ASSERT_NE(viewer, nullptr);
  const std::string settings = (dir_ / "View_3D.ini").string();
  std::ofstream(settings) << "[Animation]\nRotStep_x=0; RotStep_y=20; RotStep_z=0; nRotStep=6; IsGoBack=0; nFrameRepeat=1\n";
  {
    TripletViewerSource source(*viewer, (dir_ / "rotation.avi").string(), settings);
    TViewerMovie movie(source, open);
    movie.CmAnimationKind(CM_ROTATION_MOVIE);
  }
  WritePictures((dir_ / "rotation.avi").string(), "triplet_rotation", 6);

  struct Kind {
    int id;
    const char* file;
    const char* anm;
  } kinds[] = {{CM_LENS_MOVIE, "lens.avi", "[Common]\nContinuous=0;\n\n[Elem_2]\nPosY=-3, 3; dPosY=1\n"},
               {CM_BEAMS_MOVIE, "beams.avi", "[Common]\nContinuous=0;\n\n[Beam]\nNStep=4\n"}};
  for (const Kind& k : kinds) {
    TripletViewerSource source(*viewer, (dir_ / k.file).string(), settings);
    TViewerMovie movie(source, open);
    movie.CmAnimationKind(k.id);
    WriteAnimationFile(k.anm);
    host.onRefresh = [&](int) {
      Show();
      movie.Refreshed();
    };
    if (k.id == CM_LENS_MOVIE) animation.CmLensAnimation();
    else animation.CmBeamAnimation();
    host.onRefresh = {};
    movie.CloseMovie();
    WritePictures((dir_ / k.file).string(), std::string("triplet_") + k.file, 8);
  }
}

}  // namespace
