// The synthesis windows open inside the editor's client area or beside the
// folder they belong to, never over the editor's menu bar.
#include <gtest/gtest.h>

#include "platform/controls/menu.h"
#include "platform/framework/frame_window.h"
#include "platform/win/win.h"
#include "synthesis/windows/colour_picture.h"
#include "synthesis/windows/psf_folder.h"
#include "synthesis_folder_fixture.h"
#include "ui/graphs/graph.h"

namespace {

// A frame with a menu bar at the screen's top-left, as the editor stands
// when maximised.
class EditorStandIn {
 public:
  EditorStandIn() : frame_(new TFrameWindow(nullptr, "Editor")) {
    frame_->Attr.X = 0;
    frame_->Attr.Y = 0;
    frame_->Attr.W = 1000;
    frame_->Attr.H = 700;
    EXPECT_TRUE(frame_->Create());
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_STRING, 1, "&File");
    ::SetMenu(frame_->GetHandle(), bar);
    RunUntilIdle();
  }
  ~EditorStandIn() {
    frame_->Destroy();
    delete frame_;
  }
  TFrameWindow* Frame() const { return frame_; }
  // The client area's top edge on the screen: the menu bar ends there.
  int ClientTop() const {
    TPoint origin(0, 0);
    frame_->ClientToScreen(origin);
    return origin.y;
  }

 private:
  TFrameWindow* frame_;
};

bool Intersect(const TRect& a, const TRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(SynthesisWindowPlacement, FoldersOpenBelowTheMenuBarAndTheirWindowsBesideThem) {
  EditorStandIn editor;
  const TRect menuBar(0, 0, 1000, editor.ClientTop());
  TSystemDocument document;
  TSynthesisSession synthesis;
  ASSERT_TRUE(document.Restore(PrepareMirror));

  auto* folder = new TTestObjectFolder(editor.Frame(), document, synthesis);
  ASSERT_TRUE(folder->Create());
  RunUntilIdle();
  const TRect outer = folder->GetWindowRect();
  EXPECT_GE(outer.top, editor.ClientTop());
  folder->settingsPage->matrixSizeList = 0;
  folder->settingsPage->TransferToControls();
  folder->objectType = 1;
  folder->objectPage->TransferToControls();
  // Each picture a caption further down and right, starting at the folder's right edge.
  for (int k = 0; k < 2; ++k) {
    TColorPicture* picture = folder->CmColor();
    ASSERT_NE(picture, nullptr);
    RunUntilIdle();
    const TRect at = picture->GetWindowRect();
    EXPECT_EQ(at.left, outer.right + k * GetSystemMetrics(SM_CYCAPTION)) << k;
    EXPECT_EQ(at.top, outer.top + k * GetSystemMetrics(SM_CYCAPTION)) << k;
    EXPECT_FALSE(Intersect(at, menuBar)) << k;
  }
  folder->Destroy();
  delete folder;
  RunUntilIdle();

  auto* psf = new TShowPSFFolder(editor.Frame(), document, synthesis);
  ASSERT_TRUE(psf->Create());
  RunUntilIdle();
  const TRect psfOuter = psf->GetWindowRect();
  EXPECT_GE(psfOuter.top, editor.ClientTop());
  TColorPicture* picture = psf->psfPage->CmColorMap();
  TGraph* mtf = psf->psfPage->CmMtf();
  ASSERT_NE(picture, nullptr);
  ASSERT_NE(mtf, nullptr);
  RunUntilIdle();
  for (const TRect& at : {picture->GetWindowRect(), mtf->GetWindowRect()}) {
    EXPECT_GE(at.left, psfOuter.right);
    EXPECT_FALSE(Intersect(at, menuBar));
  }
  psf->Destroy();
  delete psf;
}

}  // namespace
