// The editor frame with the program's entry points installed, driven from
// its menu: "&PSF and MTF" opens the PSF and MTF folder and closes it
// again, the component library's "View 3D" opens the 3-D viewer beside the
// dialog on the chosen component, the image-synthesis folder's "3D" plots
// the image it forms, and the animation commands run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "animation/animation_file.h"
#include "app/wiring/editor_wiring.h"
#include "editor/editor_hooks.h"
#include "editor/windows/component_library.h"
#include "editor/windows/library_elements.h"
#include "platform/controls/button.h"
#include "platform/testing/window_snapshot.h"
#include "resources/new_element_ids.h"
#include "resources/synthesis_ids.h"
#include "synthesis/layer_sum.h"
#include "synthesis/windows/psf_folder.h"
#include "synthesis/windows/settings_page.h"
#include "synthesis/windows/test_object_folder.h"
#include "tests/app_wiring/program_frame_test.h"
#include "tests/app_wiring/shown_viewer_3d.h"
#include "tests/editor/windows/editor_frame_support.h"
#include "view3d/windows/graphics3d.h"
#include "view3d/windows/optical_viewer3d.h"

namespace {

class EditorWiring : public ProgramFrameTest {};

std::string Caption(HWND window) {
  char text[256] = "";
  ::GetWindowText(window, text, sizeof text);
  return text;
}

TEST_F(EditorWiring, PsfAndMtfOpensTheFolderOnTheSystemAndClosesItAgain) {
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  Command(CM_PSF_MTF);
  auto* folder = dynamic_cast<TShowPSFFolder*>(editor.OpenWindowOf(CM_PSF_MTF));
  ASSERT_NE(folder, nullptr) << "messages: " << messages.size();
  EXPECT_NE(folder->GetHandle(), nullptr);
  EXPECT_TRUE(editor.IsItemChecked(CM_PSF_MTF));
  Command(CM_PSF_MTF);
  EXPECT_EQ(editor.OpenWindowOf(CM_PSF_MTF), nullptr);
  EXPECT_FALSE(editor.IsItemChecked(CM_PSF_MTF));
}

TEST_F(EditorWiring, ViewThreeDOfTheComponentLibraryShowsTheChosenComponentBesideTheDialog) {
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  const std::string path = Path("parts.lct").string();
  {
    // The front lens of the triplet, surfaces 1 and 2.
    editor.Document().ChangeSelection([](TSystemImage& s, TEditorSelection& selection) {
      for (int i = 0; i < s.Count(); ++i) s.Surface(i)->EditData->Selected = i == 1 || i == 2;
      selection.SelectionFlag = 1;
    });
    const TSystemImage& system = editor.System();
    TComponentLibrary library;
    ASSERT_EQ(library.Create(path), 1);
    ASSERT_EQ(library.Add(system, editor.Document().Selection(), "Front lens", ""), "Front lens");
    editor.Document().ChangeSelection(
        [](TSystemImage& s, TEditorSelection& selection) { selection.ClearSelection(s); });
  }
  bool enabled = false;
  std::string caption;
  TRect dialogRect, viewerRect;
  bool closedWithTheDialog = false;
  WhenDialogOpens("Element library", [&](HWND dialog) {
    RunUntilIdle();
    auto* library = dynamic_cast<TLibraryElements*>(TWindow::FromHandle(dialog));
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(library->OpenLibrary(path));
    const HWND view3d = GetDlgItem(dialog, IDC_LIBRARY_VIEW_3D);
    enabled = ::IsWindowEnabled(view3d) != 0;
    ::PostMessage(view3d, BM_CLICK, 0, 0);
    RunUntilIdle();
    if (TOpticalViewer3D* viewer = ShownViewer3D()) {
      caption = Caption(viewer->GetHandle());
      viewerRect = viewer->GetWindowRect();
    }
    dialogRect = library->GetWindowRect();
    ::PostMessage(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
  });
  Command(CM_COMPONENT_LIBRARY);
  EXPECT_EQ(UnansweredDialogs(), 0);
  closedWithTheDialog = ShownViewer3D() == nullptr;
  EXPECT_TRUE(enabled);
  EXPECT_EQ(caption, "Front lens");
  // At the dialog's right edge and top; its size is the component viewer's own test's.
  EXPECT_EQ(viewerRect.left, dialogRect.right);
  EXPECT_EQ(viewerRect.top, dialogRect.top);
  EXPECT_TRUE(closedWithTheDialog);
}

TEST_F(EditorWiring, ThreeDOfTheImageSynthesisOpensThePlotOfTheImage) {
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  Command(CM_IMAGE_SYNTHESIS);
  auto* folder = dynamic_cast<TTestObjectFolder*>(editor.OpenWindowOf(CM_IMAGE_SYNTHESIS));
  ASSERT_NE(folder, nullptr);
  // A small run: 64 x 64 cells of the radial mira.
  folder->settingsPage->matrixSizeList = 0;
  folder->settingsPage->TransferToControls();
  folder->objectType = 1;
  folder->TransferToControls();
  const HWND button = folder->GetDlgItem(IDC_SYNTHESIS_3D);
  ASSERT_TRUE(::IsWindowEnabled(button));
  ::SendMessage(folder->GetHandle(), WM_COMMAND, MAKEWPARAM(IDC_SYNTHESIS_3D, BN_CLICKED),
                reinterpret_cast<LPARAM>(button));
  RunUntilIdle();
  TGraphics3D* plot = nullptr;
  ::EnumWindows(
      [](HWND h, LPARAM found) {
        if (auto* p = dynamic_cast<TGraphics3D*>(TWindow::FromHandle(h))) *reinterpret_cast<TGraphics3D**>(found) = p;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&plot));
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(Caption(plot->GetHandle()).rfind("Total", 0), 0u);
  EXPECT_EQ(plot->DrawMode(), 1);  // "Solid Axonom"
  Mem<float> sum;
  ASSERT_EQ(SumLayers(folder->files, sum), 1);
  float lo = sum[0], hi = sum[0];
  for (int i = 0; i < sum.Count(); ++i) {
    lo = std::min(lo, sum[i]);
    hi = std::max(hi, sum[i]);
  }
  EXPECT_FLOAT_EQ(static_cast<float>(plot->ZMax()), hi);
  EXPECT_FLOAT_EQ(static_cast<float>(plot->ZMin()), lo);
  std::string error;
  // The picture as the window paints it when it is uncovered.
  ::InvalidateRect(plot->GetHandle(), nullptr, FALSE);
  RunUntilIdle();
  EXPECT_TRUE(SaveWindowPng(plot->GetHandle(), "gallery_synthesis_3d_plot.png", &error)) << error;
}

TEST_F(EditorWiring, TheAnimationCommandsReachTheAnimations) {
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  // No animation file: the command offers to create it; No leaves it.
  answers.push_back(IDNO);
  Command(CM_LENS_ANIMATION);
  EXPECT_FALSE(editor.Analyses().AnimationRunning());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "File \"" + AnimationFileName(Example("cooke_triplet")) + "\" not exist!\nCreate it?");
  EXPECT_FALSE(std::filesystem::exists(AnimationFileName(Example("cooke_triplet"))));
}

}  // namespace

namespace {

// The analysis windows that the user closes from their own caption button
// (or Cancel): the frame must forget each, clear its menu check, open it
// again at the next command, and send the window no more changes of the
// system.
class ClosedAnalysisWindow : public EditorWiring, public ::testing::WithParamInterface<int> {};

TEST_P(ClosedAnalysisWindow, IsForgottenAndOpensAgainAtTheNextCommand) {
  const int command = GetParam();
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  Command(command);
  TWindow* window = editor.OpenWindowOf(command);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->GetHandle(), nullptr);
  ::PostMessage(window->GetHandle(), WM_CLOSE, 0, 0);
  RunUntilIdle();
  EXPECT_EQ(editor.OpenWindowOf(command), nullptr);
  EXPECT_FALSE(editor.IsItemChecked(command));
  // A change of the system after the close reaches no closed window.
  editor.Document().Apply(
      [](TSystemImage& s) {
        s.Surface(2)->SetRadius(1.01 / s.Surface(2)->GetCurvature());
        return true;
      },
      STRING("Radius"));
  RunUntilIdle();
  Command(command);
  TWindow* again = editor.OpenWindowOf(command);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->GetHandle(), nullptr);
  EXPECT_TRUE(editor.IsItemChecked(command));
}

INSTANTIATE_TEST_SUITE_P(EditorWiring, ClosedAnalysisWindow,
                         ::testing::Values(CM_SPOT_DIAGRAM, CM_ABERRATIONS, CM_PSF_MTF, CM_IMAGE_SYNTHESIS,
                                           CM_3D_IMAGE));

// The general information window closes without telling the frame: the
// next command still opens it again instead of only forgetting it.
TEST_F(EditorWiring, GeneralParametersOpenAgainAfterTheirWindowClosed) {
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  Command(CM_GENERAL_PARAMETERS);
  TWindow* window = editor.OpenWindowOf(CM_GENERAL_PARAMETERS);
  ASSERT_NE(window, nullptr);
  // The menu item carries its check mark while the window is there.
  EXPECT_TRUE(editor.IsItemChecked(CM_GENERAL_PARAMETERS));
  Command(CM_REFRESH);
  EXPECT_TRUE(editor.IsItemChecked(CM_GENERAL_PARAMETERS));
  ::PostMessage(window->GetHandle(), WM_CLOSE, 0, 0);
  RunUntilIdle();
  Command(CM_REFRESH);
  EXPECT_FALSE(editor.IsItemChecked(CM_GENERAL_PARAMETERS));
  Command(CM_GENERAL_PARAMETERS);
  TWindow* again = editor.OpenWindowOf(CM_GENERAL_PARAMETERS);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->GetHandle(), nullptr);
}

}  // namespace
