// The component library's "View 3D": the viewer beside the dialog shows the
// whole component centred in its picture with a margin, on the 3-D view's
// background to every edge, under a tool bar that shows whole; showing the
// component again gives the same picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/wiring/editor_wiring.h"
#include "editor/editor_hooks.h"
#include "editor/windows/component_library.h"
#include "editor/windows/library_elements.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/gdi/png_writer.h"
#include "platform/testing/window_snapshot.h"
#include "resources/new_element_ids.h"
#include "tests/app_wiring/program_frame_test.h"
#include "tests/app_wiring/shown_viewer_3d.h"
#include "tests/editor/windows/editor_frame_support.h"
#include "view3d/windows/optical_viewer3d.h"
#include "view3d/windows/palette_3d.h"

namespace {

// Where a picture is not its background: the bounding box of the drawing.
struct Drawn {
  int left, top, right, bottom;  // right and bottom exclusive; left > right when nothing is drawn
};

Drawn DrawnPart(const Raster& picture, std::uint32_t background) {
  Drawn d{picture.width, picture.height, 0, 0};
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if ((picture.At(x, y) & 0xFFFFFF) != background) {
        d.left = std::min(d.left, x);
        d.top = std::min(d.top, y);
        d.right = std::max(d.right, x + 1);
        d.bottom = std::max(d.bottom, y + 1);
      }
  return d;
}

// Pixels of the picture's outermost rows and columns that are not the background.
int ForeignEdgePixels(const Raster& picture, std::uint32_t background) {
  int n = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if ((x == 0 || y == 0 || x == picture.width - 1 || y == picture.height - 1) &&
          (picture.At(x, y) & 0xFFFFFF) != background)
        ++n;
  return n;
}

class ComponentViewer : public ProgramFrameTest {
 protected:
  // A library of one component: the front lens of the triplet (surfaces 1 and 2).
  std::string FrontLensLibrary(TOpticalEditor& editor) {
    const std::string path = Path("parts.lct").string();
    editor.Document().ChangeSelection([](TSystemImage& s, TEditorSelection& selection) {
      for (int i = 0; i < s.Count(); ++i) s.Surface(i)->EditData->Selected = i == 1 || i == 2;
      selection.SelectionFlag = 1;
    });
    TComponentLibrary library;
    EXPECT_EQ(library.Create(path), 1);
    EXPECT_EQ(library.Add(editor.System(), editor.Document().Selection(), "Front lens", ""),
              "Front lens");
    editor.Document().ChangeSelection(
        [](TSystemImage& s, TEditorSelection& selection) { selection.ClearSelection(s); });
    return path;
  }
};

TEST_F(ComponentViewer, ViewThreeDShowsTheWholeComponentCentredOnTheBackgroundUnderTheWholeToolBar) {
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  const std::string path = FrontLensLibrary(editor);
  // RGB(0, 0, 90) as the screen's 0x00RRGGBB.
  constexpr std::uint32_t kBackground = 0x00005A;
  ASSERT_EQ(BackgroundColor3D, RGB(0, 0, 90));
  Raster picture, shownAgain;
  TRect dialogRect, viewerRect;
  TRect toolBarRect;
  WhenDialogOpens("Element library", [&](HWND dialog) {
    RunUntilIdle();
    auto* library = dynamic_cast<TLibraryElements*>(TWindow::FromHandle(dialog));
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(library->OpenLibrary(path));
    ::PostMessage(GetDlgItem(dialog, IDC_LIBRARY_VIEW_3D), BM_CLICK, 0, 0);
    RunUntilIdle();
    TOpticalViewer3D* viewer = ShownViewer3D();
    ASSERT_NE(viewer, nullptr);
    const HWND client = viewer->Client()->GetHandle();
    picture = CaptureWindow(client);
    std::string error;
    EXPECT_TRUE(SaveWindowPng(viewer->GetHandle(), "component_view_3d.png", &error)) << error;
    viewerRect = viewer->GetWindowRect();
    dialogRect = library->GetWindowRect();
    for (HWND child = ::GetWindow(viewer->GetHandle(), GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
      char name[64] = "";
      ::GetClassName(child, name, sizeof name);
      if (std::string(name) == "TControlBar") ::GetWindowRect(child, &toolBarRect);
    }
    // The component chosen again, as a new choice in the list shows it.
    const HWND list = GetDlgItem(dialog, IDC_LIBRARY_ELEMENTS);
    ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDC_LIBRARY_ELEMENTS, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    RunUntilIdle();
    shownAgain = CaptureWindow(client);
    ::PostMessage(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
  });
  Command(CM_COMPONENT_LIBRARY);
  EXPECT_EQ(UnansweredDialogs(), 0);

  // Beside the dialog; the picture a square as high as the dialog, or as
  // wide as the tool bar where that is wider, its frame no wider.
  EXPECT_EQ(viewerRect.left, dialogRect.right);
  EXPECT_EQ(viewerRect.top, dialogRect.top);
  const int side = std::max(static_cast<int>(dialogRect.Height()), ViewerToolBarWidth());
  EXPECT_EQ(picture.width, side);
  EXPECT_EQ(picture.height, side);
  EXPECT_LE(viewerRect.Width() - side, 2 * 8) << "no more than the frame's edges beside the picture";
  EXPECT_GE(toolBarRect.Width(), ViewerToolBarWidth()) << "the tool bar cut off";

  EXPECT_EQ(ForeignEdgePixels(picture, kBackground), 0) << "a band of another colour at an edge";
  const Drawn lens = DrawnPart(picture, kBackground);
  ASSERT_LT(lens.left, lens.right) << "nothing drawn";
  constexpr int kMargin = 8, kOffCentre = 3;
  EXPECT_GE(lens.left, kMargin);
  EXPECT_GE(lens.top, kMargin);
  EXPECT_LE(lens.right, side - kMargin);
  EXPECT_LE(lens.bottom, side - kMargin);
  EXPECT_NEAR((lens.left + lens.right) / 2.0, side / 2.0, kOffCentre);
  EXPECT_NEAR((lens.top + lens.bottom) / 2.0, side / 2.0, kOffCentre);
  // Filled in one direction up to the margin at most: not drawn small either.
  EXPECT_GE(std::max(lens.right - lens.left, lens.bottom - lens.top), side / 2);

  EXPECT_TRUE(shownAgain.pixels == picture.pixels) << "showing the component again turned it";
}

}  // namespace
