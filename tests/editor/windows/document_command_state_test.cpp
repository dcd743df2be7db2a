// The editor's Undo and Redo follow every step of the document, also one
// that another window (the properties folder, the optimiser) records while
// the editor does nothing itself.
#include <gtest/gtest.h>

#include <string>

#include "editor_frame_support.h"

namespace {

bool MoveFirstLens(TSystemImage& s) {
  const DPOINT3 o = s.Surface(1)->GetOrigin();
  s.Surface(1)->SetOrigin(o.x + 1.0, o.y, o.z);
  return true;
}

TEST_F(EditorFrameTest, UndoAndRedoFollowTheStepsOfOtherWindows) {
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  ASSERT_EQ(editor.CommandFlag(CM_UNDO), 0) << "the opened file is the first step";
  ASSERT_TRUE(editor.Document().Apply(MoveFirstLens, STRING("Change properties")));
  EXPECT_EQ(editor.CommandFlag(CM_UNDO), 1);
  EXPECT_EQ(MenuText(CM_UNDO), "Undo Change properties (ctrl-Z)");
  EXPECT_EQ(editor.CommandFlag(CM_REDO), 0) << "nothing is ahead of a fresh step";
  EXPECT_EQ(MenuText(CM_REDO), "Can't Redo");

  ASSERT_TRUE(editor.Document().Undo());
  EXPECT_EQ(editor.CommandFlag(CM_UNDO), 0);
  EXPECT_EQ(editor.CommandFlag(CM_REDO), 1);
  EXPECT_EQ(MenuText(CM_REDO), "Redo Change properties (ctrl-Y)");
  // An edit that changes nothing keeps the step ahead.
  ASSERT_TRUE(editor.Document().Apply([](TSystemImage&) { return true; }, STRING("Change properties")));
  EXPECT_EQ(editor.CommandFlag(CM_REDO), 1);
}

}  // namespace
