// The animation and report commands of the editor frame, given as the menu
// gives them: the lens animation of the middle lens of the Cooke triplet
// recorded step by step into a report, a close asked for while it runs,
// and the document's system, which the steps only show moved, as it was.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "animation/animation_file.h"
#include "animation/windows/avi_movie.h"
#include "animation/windows/editor_animation_link.h"
#include "animation/windows/movie_compressor_dlg.h"
#include "platform/controls/common_dialogs/common_dialog_ids.h"
#include "platform/testing/user_actions.h"
#include "tests/animation/windows/scene_log.h"
#include "tests/editor/windows/editor_frame_support.h"

namespace {

class EditorFrameAnimation : public EditorFrameTest {
 protected:
  void SetUp() override {
    EditorFrameTest::SetUp();
    hooks.MakeAnimations = MakeEditorAnimations;
    // The report takes the compressor the dialog offers first.
    WhenDialogOpens(
        TMovieCompressorDlg::kResource, [](HWND dialog) { PostMessage(dialog, WM_COMMAND, IDOK, 0); }, INT_MAX);
  }
  void TearDown() override {
    EditorFrameTest::TearDown();
    StopLoggingScenes();
  }
};

std::vector<DPOINT3> Origins(const TSystemImage& s) {
  std::vector<DPOINT3> origins;
  for (int i = 0; i < s.Count(); ++i) origins.push_back(s.Surface(i)->GetOrigin());
  return origins;
}

bool Same(const std::vector<DPOINT3>& a, const std::vector<DPOINT3>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z) return false;
  return true;
}

TEST_F(EditorFrameAnimation, TheLensAnimationRunsFromTheMenuIsRecordedAndHoldsOffClosing) {
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  if (!editor.Tools().ToolsPalette) Command(CM_TOOLS_PALETTE);
  ASSERT_NE(editor.Tools().ToolsPalette, nullptr);
  // The middle lens moves 0..4 along the axis by 1 and back: 8 steps.
  WriteWhole(AnimationFileName(Example("cooke_triplet")),
             "[Common]\nContinuous=0;\n\n[Elem_2]\nPosZ=0, 4; dPosZ=1\n");
  const std::vector<DPOINT3> before = Origins(editor.Document().System());

  const std::string report = Path("steps.avi").string();
  WhenDialogOpens("FILEOPENORD", [&](HWND d) { EXPECT_TRUE(Type(GetDlgItem(d, edt1), report + "\n")); });
  Command(CM_SAVE_EACH_STEP);
  EXPECT_EQ(UnansweredDialogs(), 0);
  EXPECT_TRUE(editor.IsItemChecked(CM_SAVE_EACH_STEP));

  // A close asked for while the animation runs is refused, with the other
  // animation's button disabled meanwhile.
  std::vector<std::string> seen;
  bool beamEnabledWhileRunning = true;
  SetMessageBoxAnswerer([&](const MessageBoxRequest& r) {
    if (r.text.find("complete animated process") == std::string::npos) return MessageBoxDefaultAnswer(r.type);
    seen.push_back(r.text);
    beamEnabledWhileRunning = editor.IsButtonEnabled(CM_BEAM_ANIMATION);
    return MessageBoxDefaultAnswer(r.type);
  });
  // The close comes while the animation's steps poll the queue.
  ::PostMessage(editor.GetHandle(), WM_COMMAND, CM_LENS_ANIMATION, 0);
  ::PostMessage(editor.GetHandle(), WM_CLOSE, 0, 0);
  RunUntilIdle();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], "You should complete animated process!");
  EXPECT_FALSE(beamEnabledWhileRunning);
  ASSERT_NE(editor.GetHandle(), nullptr);

  // Ended: the system as it was, the buttons up and enabled, closing allowed.
  EXPECT_TRUE(Same(Origins(editor.Document().System()), before));
  EXPECT_EQ(editor.ButtonState(CM_LENS_ANIMATION), 0);
  EXPECT_TRUE(editor.IsButtonEnabled(CM_BEAM_ANIMATION));
  EXPECT_FALSE(editor.Analyses().AnimationRunning());
  EXPECT_EQ(editor.Document().ViewState().LensAnimation, 0);

  Command(CM_CANCEL_SAVING);
  EXPECT_FALSE(editor.IsItemChecked(CM_SAVE_EACH_STEP));
  TAviMovie movie;
  std::string why;
  ASSERT_TRUE(ReadAviMovie(report, movie, &why)) << why;
  // A frame for each of the eight steps and one for the system shown again
  // at the end; the view drew each step's pose: the lens moved out and back.
  ASSERT_EQ(movie.Positions(), 9);
  EXPECT_NE(movie.Picture(0).pixels, movie.Picture(3).pixels);
  EXPECT_EQ(movie.Picture(7).pixels, movie.Picture(8).pixels);
}

// The open 3-D viewer is rebuilt on every step's pose, and on the
// document's system when the animation has ended.
TEST_F(EditorFrameAnimation, TheOpen3DViewerShowsTheStepsThenTheDocumentsSystem) {
  TSceneLog scenes;
  LogViewerScenes(scenes);
  hooks.OpenWindow = [](TOpticalEditor& e, int command) -> TWindow* {
    return command == CM_3D_IMAGE ? OpenEditorViewer3D(e) : nullptr;
  };
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  if (!editor.Tools().ToolsPalette) Command(CM_TOOLS_PALETTE);
  WriteWhole(AnimationFileName(Example("cooke_triplet")),
             "[Common]\nContinuous=0;\n\n[Elem_2]\nPosZ=0, 4; dPosZ=1\n");
  Command(CM_3D_IMAGE);
  ASSERT_NE(editor.OpenWindowOf(CM_3D_IMAGE), nullptr);
  ASSERT_FALSE(scenes.empty());
  const auto before = scenes.back();
  scenes.clear();
  Command(CM_LENS_ANIMATION);
  ASSERT_EQ(scenes.size(), 9u);
  EXPECT_NE(scenes[3], before);  // the middle lens 4 out
  EXPECT_EQ(scenes[8], before);
  Command(CM_3D_IMAGE);
  EXPECT_EQ(editor.OpenWindowOf(CM_3D_IMAGE), nullptr);
}

TEST_F(EditorFrameAnimation, WithoutTheHookTheCommandsSaySoAndChangeNothing) {
  hooks.MakeAnimations = nullptr;
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  const std::vector<DPOINT3> before = Origins(editor.Document().System());
  for (const int id : {CM_BEAM_ANIMATION, CM_LENS_ANIMATION, CM_SAVE_EACH_STEP, CM_VIEW_REPORT}) {
    SCOPED_TRACE(id);
    messages.clear();
    Command(id);
    EXPECT_EQ(messages.size(), 1u);
  }
  EXPECT_TRUE(Same(Origins(editor.Document().System()), before));
  EXPECT_FALSE(editor.Analyses().AnimationRunning());
}

}  // namespace
