// The 3-D viewer's movie commands as a user gives them: the movie buttons,
// a lens movie taking one frame per refresh and finished by closing the
// viewer, a recorded rotation, two viewers each with its own movie, and
// the refusal while the editor animates, and the program's movies kept one
// at a time in each editor session. Files are read back with the movie
// reader.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "animation/windows/avi_movie.h"
#include "animation/windows/viewer3d_movies.h"
#include "editor/system_document.h"
#include "editor/windows/editor_session.h"
#include "platform/framework/command_enabler.h"
#include "platform/testing/run_queue.h"
#include "tests/animation/windows/animation_host_fixture.h"
#include "tests/ui/text/answer_file_dialog.h"
#include "view3d/viewer_ids.h"
#include "view3d/windows/optical_viewer3d.h"
#include "view3d/windows/scene_builder.h"
#include "view3d/windows/software_rasteriser.h"

namespace {

// The program's source, its settings file moved into the test's directory.
class SettingsSource : public TOpticalViewerMovieSource {
 public:
  SettingsSource(TOpticalViewer3D& viewer, std::string settings, const bool& animating)
      : TOpticalViewerMovieSource(viewer, [&animating] { return animating; }), settings_(std::move(settings)) {}
  std::string SettingsPath() override { return settings_; }

 private:
  std::string settings_;
};

class ViewerMovies : public AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    settings = (dir_ / "View_3D.ini").string();
    SetViewer3DMoviesMaker([this](TOpticalViewer3D& v) {
      return std::make_unique<TViewer3DMovieRecorder>(std::make_unique<SettingsSource>(v, settings, animating), open);
    });
    Open("cooke_triplet");
  }
  void TearDown() override {
    for (TOpticalViewer3DForEdit2D* v : viewers) {
      Close(v);
      delete v;
    }
    RunUntilIdle();
    SetViewer3DMoviesMaker({});
    AnimationTest::TearDown();
  }
  TOpticalViewer3DForEdit2D* NewViewer() {
    shown = host.System();
    viewers.push_back(ShowViewer3D(nullptr, &shown, nullptr, false));
    RunUntilIdle();
    return viewers.back();
  }
  static void Command(TOpticalViewer3D* v, UINT id) {
    v->SendMessage(WM_COMMAND, id, 0);
    RunUntilIdle();
  }
  // The user closes the viewer; the window object is deleted at the end of
  // the test, so that what the closing itself finished shows.
  static void Close(TOpticalViewer3D* v) {
    if (v->GetHandle()) v->SendMessage(WM_CLOSE, 0, 0);
    RunUntilIdle();
  }
  std::string StartMovie(TOpticalViewer3D* v, UINT kind, const std::string& file) {
    const std::string path = (dir_ / file).string();
    AnswerFileDialog(path);
    Command(v, kind);
    return path;
  }
  TAviMovie Read(const std::string& path) {
    TAviMovie m;
    std::string why;
    EXPECT_TRUE(ReadAviMovie(path, m, &why)) << path << ": " << why;
    return m;
  }
  std::string settings;
  bool animating = false;
  TOpenMovie open;
  std::vector<TOpticalViewer3DForEdit2D*> viewers;
  TSystemImage shown;  // what a new viewer is built on
};

TEST_F(ViewerMovies, TheMovieButtonsWorkOnlyWhenTheProgramGaveTheViewerItsMovies) {
  struct Case {
    bool installed;
    bool enabled;
  } cases[] = {{true, true}, {false, false}};
  for (const Case& c : cases) {
    if (!c.installed) SetViewer3DMoviesMaker({});
    TOpticalViewer3DForEdit2D* v = NewViewer();
    EXPECT_EQ(v->Movies() != nullptr, c.installed);
    for (UINT id : {CM_CREATE_ANIMATION, CM_PLAY_ANIMATION}) {
      TCommandEnabler ce(id);
      v->EvCommandEnable(ce);
      EXPECT_EQ(ce.IsEnabled(), c.enabled) << id << (c.installed ? " installed" : " not installed");
    }
    // Without movies the commands do nothing and ask nothing.
    if (!c.installed) {
      Command(v, CM_LENS_MOVIE);
      v->Refresh(0);
      EXPECT_EQ(messages, "");
    }
    Close(v);
  }
}

TEST_F(ViewerMovies, LensAndBeamMoviesTakeAFrameAtEveryRefreshUntilTheViewerCloses) {
  struct Case {
    UINT kind;
    const char* file;
    int refreshes;
  } cases[] = {{CM_LENS_MOVIE, "lens.avi", 3}, {CM_BEAMS_MOVIE, "beams.avi", 1}};
  for (const Case& c : cases) {
    messages.clear();
    TOpticalViewer3DForEdit2D* v = NewViewer();
    const std::string path = StartMovie(v, c.kind, c.file);
    if (v->Client()->Driver()->IsTrueColor()) {
      EXPECT_EQ(messages, "Animation: This function works faster in 256-color mode\n");
    } else {
      EXPECT_EQ(messages, "");
    }
    ASSERT_TRUE(v->Movies()->Recording()) << c.file;
    for (int i = 0; i < c.refreshes; ++i) v->Refresh(0);
    const int width = v->Client()->Driver()->Width(), height = v->Client()->Driver()->Height();
    Close(v);
    const TAviMovie m = Read(path);
    EXPECT_EQ(m.Positions(), c.refreshes) << c.file;
    EXPECT_EQ(m.width, width);
    EXPECT_EQ(m.height, height);
    EXPECT_EQ(m.bitsPerPixel, 8);
  }
}

TEST_F(ViewerMovies, ARotationIsRecordedAtOnceUnderTheSettings) {
  struct Case {
    const char* animation;
    int positions;  // nRotStep * nFrameRepeat
  } cases[] = {{"RotStep_x=0; RotStep_y=20; RotStep_z=0; nRotStep=4; IsGoBack=0; nFrameRepeat=1\n", 4},
               {"RotStep_x=15; RotStep_y=0; RotStep_z=5; nRotStep=3; IsGoBack=1; nFrameRepeat=2\n", 6}};
  TOpticalViewer3DForEdit2D* v = NewViewer();
  for (const Case& c : cases) {
    std::ofstream(settings) << "[Animation]\n" << c.animation;
    const std::string path = StartMovie(v, CM_ROTATION_MOVIE, "rotation.avi");
    EXPECT_FALSE(v->Movies()->Recording()) << "the rotation's file is finished by its command";
    // Later refreshes add nothing to a finished rotation.
    v->Refresh(0);
    const TAviMovie m = Read(path);
    EXPECT_EQ(m.Positions(), c.positions) << c.animation;
    EXPECT_EQ(m.width, v->Client()->Driver()->Width());
    EXPECT_EQ(m.height, v->Client()->Driver()->Height());
    if (m.Positions() > 0) {
      EXPECT_NE(m.Picture(0).pixels, m.Picture(m.Positions() - 1).pixels) << "the view turned";
    }
  }
}

TEST_F(ViewerMovies, ASecondViewerDoesNotTakeTheFirstsMovie) {
  TOpticalViewer3DForEdit2D* first = NewViewer();
  const std::string path = StartMovie(first, CM_LENS_MOVIE, "first.avi");
  TOpticalViewer3DForEdit2D* second = NewViewer();
  ASSERT_NE(first, second);
  EXPECT_FALSE(second->Movies()->Recording());
  second->Refresh(0);
  second->Refresh(0);
  first->Refresh(0);
  Close(second);
  EXPECT_TRUE(first->Movies()->Recording()) << "closing the other viewer leaves this movie open";
  first->Refresh(0);
  Close(first);
  EXPECT_EQ(Read(path).Positions(), 2);
}

TEST_F(ViewerMovies, CreateAnimationRefusesWhileTheEditorAnimates) {
  TOpticalViewer3DForEdit2D* v = NewViewer();
  animating = true;
  Command(v, CM_CREATE_ANIMATION);
  EXPECT_EQ(messages, "Create Animation: Stop Animation in Editor!\n");
  EXPECT_FALSE(v->Movies()->Recording());
}

TEST_F(ViewerMovies, CancellingTheFileDialogStartsNoMovie) {
  TOpticalViewer3DForEdit2D* v = NewViewer();
  StartMovie(v, CM_LENS_MOVIE, "");
  v->Refresh(0);
  EXPECT_FALSE(v->Movies()->Recording());
  Close(v);
  for (const auto& f : std::filesystem::directory_iterator(dir_)) EXPECT_NE(f.path().extension(), ".avi");
}

// The program's movies: the viewers of one editor session record one movie
// at a time, another session's viewers their own; the editor animation that
// refuses a new movie is the session's; a viewer of no session has none.
TEST_F(ViewerMovies, TheProgramsViewersShareOneOpenMovieInEachEditorSession) {
  TSystemDocument documentA, documentB;
  TEditorSession a(documentA), b(documentB);
  TEditorSession* session = &a;
  InstallViewer3DMovies([&session] { return session; });
  TOpticalViewer3DForEdit2D* firstOfA = NewViewer();
  StartMovie(firstOfA, CM_LENS_MOVIE, "a1.avi");
  session = &b;
  TOpticalViewer3DForEdit2D* ofB = NewViewer();
  StartMovie(ofB, CM_LENS_MOVIE, "b.avi");
  EXPECT_TRUE(firstOfA->Movies()->Recording()) << "another session's movie leaves this one open";
  session = &a;
  TOpticalViewer3DForEdit2D* secondOfA = NewViewer();
  StartMovie(secondOfA, CM_LENS_MOVIE, "a2.avi");
  EXPECT_FALSE(firstOfA->Movies()->Recording()) << "a session records one movie at a time";
  EXPECT_TRUE(secondOfA->Movies()->Recording());
  EXPECT_TRUE(ofB->Movies()->Recording());
  messages.clear();
  documentB.ChangeViewState([](TEditorViewState& v) { v.LensAnimation = 1; });
  Command(ofB, CM_CREATE_ANIMATION);
  EXPECT_EQ(messages, "Create Animation: Stop Animation in Editor!\n");
  session = nullptr;
  EXPECT_EQ(NewViewer()->Movies(), nullptr);
  // The viewers go before the sessions their movies share.
  for (TOpticalViewer3DForEdit2D* v : viewers) {
    Close(v);
    delete v;
  }
  viewers.clear();
}

}  // namespace
