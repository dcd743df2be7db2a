// A change of the document repaints the editing view only where its
// elements changed, over what the view kept: every pixel must still be what
// a full drawing of the changed system paints.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/system_document.h"
#include "editor_test_support.h"

namespace {

// A pixel no drawing of the view paints over in these systems: the top
// right corner, in the margin beside the viewport. Left there, it shows the
// repaint kept what it had.
constexpr int kMarkX = kViewWidth - 2, kMarkY = 1;
constexpr COLORREF kMark = RGB(255, 0, 255);

class ViewChanges : public EditViewTest {
 protected:
  TEditGraph& ViewOn(TSystemDocument& document, COLORREF background = kBlack) {
    view_ = std::make_unique<TEditGraph>(nullptr, 0, 0, kViewWidth, kViewHeight,
                                         kGraphBitmapOnly | kGraphStretch | WS_POPUP, background,
                                         &document);
    EXPECT_TRUE(view_->Create());
    return *view_;
  }
  static std::vector<COLORREF> Pixels(TEditGraph& view) {
    view.ResetClip();
    std::vector<COLORREF> pixels;
    for (int y = 0; y < kViewHeight; ++y)
      for (int x = 0; x < kViewWidth; ++x) pixels.push_back(view.GetMemoryDC()->GetPixel(x, y));
    return pixels;
  }
  // The system drawn in full, as the view options show it, in a view of its own.
  std::vector<COLORREF> FullDrawing(const TSystemImage& system, const TEditorViewState& options,
                                    COLORREF background = kBlack) {
    TEditGraph full(nullptr, 0, 0, kViewWidth, kViewHeight,
                    kGraphBitmapOnly | kGraphStretch | WS_POPUP, background);
    EXPECT_TRUE(full.Create());
    full.ChangeViewState([&](TEditorViewState& v) { v = options; });
    TSystemImage copy(system);
    const COLORREF contrast = full.ContrastColor();
    full.Draw(copy, contrast, contrast, kEditFill, 1);
    return Pixels(full);
  }
};

// A change of the design goes through Apply, which tells the view; a view
// option through the view state, and the editor redraws.
struct Edit {
  const char* name;
  std::function<bool(TSystemImage&)> change;
  std::function<void(TEditorViewState&)> option;  // instead of a change
  bool painted;  // repainted only where it changed, the rest kept
};

TEST_F(ViewChanges, EveryPixelIsThatOfAFullDrawing) {
  const Edit edits[] = {
      {"a moved lens",
       [](TSystemImage& s) {
         for (int i : {1, 2}) {
           const DPOINT3 o = s.Surface(i)->GetOrigin();
           s.Surface(i)->SetOrigin(o.x + 0.3, o.y, o.z);
         }
         return true;
       },
       {}, true},
      {"a changed radius",
       [](TSystemImage& s) {
         s.Surface(3)->SetRadius(s.Surface(3)->General.R * 0.8);
         return true;
       },
       {}, true},
      {"a deleted element",
       [](TSystemImage& s) {
         s.DeleteSurface(2);
         s.DeleteSurface(1);
         return true;
       },
       {}, true},
      // The outer lenses reach the frame line round the viewport, which is
      // painted over them.
      {"unfilled elements", {}, [](TEditorViewState& v) { v.FillComponent = !v.FillComponent; }, false},
      {"the grid shown", {}, [](TEditorViewState& v) { v.GridAxes = !v.GridAxes; }, false},
  };
  // On white the elements are drawn in black.
  for (const COLORREF background : {kBlack, kWhite}) {
    for (const Edit& edit : edits) {
      SCOPED_TRACE(std::string(edit.name) + (background == kWhite ? " on white" : ""));
      TSystemDocument document;
      ASSERT_EQ(document.Open(Example("double_gauss").c_str()), 1) << messages_;
      TEditGraph& view = ViewOn(document, background);
      view.Redraw();
      view.GetMemoryDC()->SetPixel(kMarkX, kMarkY, kMark);
      if (edit.option) {
        document.ChangeViewState(edit.option);
        view.Redraw();
      } else {
        ASSERT_TRUE(document.Apply(edit.change, "Change properties"));
      }
      std::vector<COLORREF> shown = Pixels(view);
      EXPECT_EQ(shown[kMarkY * kViewWidth + kMarkX] == kMark, edit.painted);
      shown[kMarkY * kViewWidth + kMarkX] = background;
      const std::vector<COLORREF> full = FullDrawing(document.System(), document.ViewState(), background);
      int differing = 0;
      for (std::size_t i = 0; i < full.size(); ++i) differing += shown[i] != full[i];
      EXPECT_EQ(differing, 0);
    }
  }
}

// What another drawing put on the view is never kept: after an element was
// drawn in the marked look, a change is drawn in full.
TEST_F(ViewChanges, APictureDrawnOverIsNotKept) {
  TSystemDocument document;
  ASSERT_EQ(document.Open(Example("double_gauss").c_str()), 1) << messages_;
  TEditGraph& view = ViewOn(document);
  view.Redraw();
  document.ChangeEditingState([&](TSystemImage& s) {
    const TOpticalElement& lens = s.Elements[1];
    view.DrawElement(s, lens, kMarkedLine, kMarkedLine, kMarkedFill);
  });
  view.GetMemoryDC()->SetPixel(kMarkX, kMarkY, kMark);
  ASSERT_TRUE(document.Apply(
      [](TSystemImage& s) {
        s.Surface(3)->SetRadius(s.Surface(3)->General.R * 0.8);
        return true;
      },
      "Change properties"));
  const std::vector<COLORREF> shown = Pixels(view);
  EXPECT_NE(shown[kMarkY * kViewWidth + kMarkX], kMark);
  EXPECT_EQ(shown, FullDrawing(document.System(), document.ViewState()));
}

}  // namespace
