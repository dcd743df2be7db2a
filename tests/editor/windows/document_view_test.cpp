// The editing view made on a document: it draws the document's system anew
// after every change, and a view that is gone is never told.
#include <gtest/gtest.h>

#include <memory>

#include "editor/system_document.h"
#include "editor_test_support.h"

namespace {

class DocumentView : public EditViewTest {
 protected:
  TEditGraph& ViewOn(TSystemDocument& document) {
    view_ = std::make_unique<TEditGraph>(nullptr, 0, 0, kViewWidth, kViewHeight,
                                         kGraphBitmapOnly | kGraphStretch | WS_POPUP, kBlack,
                                         &document);
    EXPECT_TRUE(view_->Create());
    return *view_;
  }
};

// Deletes the singlet's lens, leaving the object and image planes.
bool DeleteLens(TSystemImage& system) {
  system.DeleteSurface(2);
  system.DeleteSurface(1);
  return true;
}

TEST_F(DocumentView, AnAppliedChangeIsDrawnWithoutBeingAsked) {
  TSystemDocument document;
  ASSERT_EQ(document.Open(Example("singlet").c_str()), 1) << messages_;
  TEditGraph& view = ViewOn(document);
  EXPECT_EQ(view.Document(), &document);
  view.Redraw();
  EXPECT_GT(Count(kEditFill), 200);

  ASSERT_TRUE(document.Apply(DeleteLens, "Delete element"));
  EXPECT_EQ(Count(kEditFill), 0);
  EXPECT_GT(Count(kWhite), 10);  // the planes are still there

  ASSERT_TRUE(document.Undo());
  EXPECT_GT(Count(kEditFill), 200);
}

TEST_F(DocumentView, ChangesAfterTheViewIsGoneReachNoView) {
  auto document = std::make_unique<TSystemDocument>();
  ASSERT_EQ(document->Open(Example("singlet").c_str()), 1) << messages_;
  ViewOn(*document);
  view_.reset();
  EXPECT_TRUE(document->Apply(DeleteLens, "Delete element"));
  // And a view that outlives its document keeps no hold on it.
  TEditGraph& view = ViewOn(*document);
  document.reset();
  EXPECT_EQ(view.Document(), nullptr);
  view.Redraw();
}

}  // namespace
