// How the 3-D viewer hands its movie commands to the movies the program
// gave it: which command reaches which call, the popup's place under the
// tool bar, a frame call after every refresh with the picture already
// painted, and the movies' end when the viewer closes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/gadget_window.h"
#include "platform/testing/window_finder.h"
#include "tests/view3d/windows/viewer_fixture.h"
#include "view3d/viewer_ids.h"
#include "view3d/viewer_movies.h"
#include "view3d/windows/optical_viewer3d.h"

namespace {

// What the viewer asked of its movies, in order.
struct MovieCalls {
  std::vector<std::string> calls;
  int x = 0, y = 0;
  int paintedAtRefresh = -1;
  bool recording = false;
  bool finished = false;
};

class FakeMovies : public TViewer3DMovies {
 public:
  FakeMovies(TOpticalViewer3D& v, MovieCalls& c) : viewer(v), log(c) {}
  ~FakeMovies() override { log.finished = true; }
  void CmCreateAnimation(int x, int y) override {
    log.calls.push_back("create");
    log.x = x;
    log.y = y;
  }
  void CmAnimationKind(int id) override { log.calls.push_back("kind " + std::to_string(id)); }
  void CmPlayAnimation() override { log.calls.push_back("play"); }
  void Refreshed() override {
    log.calls.push_back("refreshed");
    const Raster r = ToRaster(*viewer.Client()->Driver());
    log.paintedAtRefresh = 0;
    for (std::uint32_t p : r.pixels) log.paintedAtRefresh += (p & 0xFFFFFF) != 0x00005A;
  }
  bool Recording() const override { return log.recording; }

 private:
  TOpticalViewer3D& viewer;
  MovieCalls& log;
};

class ViewerMovieCommands : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    SetViewer3DMoviesMaker([this](TOpticalViewer3D& v) { return std::make_unique<FakeMovies>(v, log); });
    Open(system_, "cooke_triplet");
    Show(system_);
    log.calls.clear();
  }
  void TearDown() override {
    ViewerTest::TearDown();
    SetViewer3DMoviesMaker({});
  }
  TSystemImage system_;
  MovieCalls log;
};

TEST_F(ViewerMovieCommands, EachCommandReachesItsMovieCall) {
  struct Case {
    UINT id;
    const char* call;
  } cases[] = {{CM_CREATE_ANIMATION, "create"},
               {CM_PLAY_ANIMATION, "play"},
               {CM_LENS_MOVIE, "kind 10000"},
               {CM_BEAMS_MOVIE, "kind 10001"},
               {CM_ROTATION_MOVIE, "kind 10002"}};
  for (const Case& c : cases) {
    log.calls.clear();
    Command(c.id);
    EXPECT_EQ(log.calls, std::vector<std::string>{c.call}) << c.id;
  }
}

TEST_F(ViewerMovieCommands, ThePopupHangsBelowTheToolBarCentredOnItsButton) {
  HWND bar = FindWindowByClass("TControlBar");
  ASSERT_NE(bar, nullptr);
  auto* gadgets = dynamic_cast<TGadgetWindow*>(TWindow::FromHandle(bar));
  ASSERT_NE(gadgets, nullptr);
  const TGadget* button = gadgets->GadgetWithId(CM_CREATE_ANIMATION);
  ASSERT_NE(button, nullptr);
  Command(CM_CREATE_ANIMATION);
  // Back in the bar's client coordinates: the bar's bottom edge, the middle
  // of the button.
  TPoint at(log.x, log.y);
  ::ScreenToClient(bar, &at);
  const TRect& b = button->GetBounds();
  EXPECT_EQ(at.y, gadgets->GetClientRect().bottom);
  EXPECT_LE(std::abs(2 * at.x - (b.left + b.right)), 1) << b.left << ".." << b.right;
}

TEST_F(ViewerMovieCommands, EveryRefreshEndsWithAFrameCallOnThePaintedPicture) {
  for (bool recording : {false, true}) {
    log.recording = recording;
    log.calls.clear();
    viewer_->Refresh(0);
    viewer_->Refresh(1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"refreshed", "refreshed"}));
    EXPECT_GT(log.paintedAtRefresh, 0) << "the frame is taken after the painting";
  }
  // Commands that only repaint take no frame.
  log.calls.clear();
  Command(CM_ROTATE_X_PLUS);
  EXPECT_EQ(log.calls, std::vector<std::string>{});
}

TEST_F(ViewerMovieCommands, ClosingTheViewerFinishesItsMovies) {
  EXPECT_FALSE(log.finished);
  viewer_->SendMessage(WM_CLOSE, 0, 0);
  RunUntilIdle();
  EXPECT_TRUE(log.finished);
}

}  // namespace
