// The "Element view" of a lens built by the lens page, drawn headless; the
// picture goes to the test output.

#include "editor/windows/element_preview.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/beam_fit.h"
#include "editor/windows/edit_graph.h"
#include "editor/windows/lens_page_optics.h"
#include "editor_test_support.h"
#include "optics/image/system_image.h"

namespace {

constexpr int kPreviewWidth = 200;
constexpr int kPreviewHeight = 160;

// The preview is the fixture's view, at the preview's size; pixels beyond
// it count as no colour.
class ElementPreview : public EditViewTest {
 protected:
  TEditGraph& Preview() {
    view_ = std::make_unique<TEditGraph>(nullptr, 0, 0, kPreviewWidth, kPreviewHeight,
                                         kGraphBitmapOnly | kGraphStretch | WS_POPUP, kBlack);
    EXPECT_TRUE(view_->Create());
    return *view_;
  }
};

TInsertedElementInfo Converging() {
  TInsertedElementInfo info;
  info.Rays[0] = {{0, 0, 0}, {1, 0, 0}};
  info.Rays[1] = {{0, 5, 0}, {1, 0, 0}};
  info.Rays[2] = {{0, -5, 0}, {1, 0, 0}};
  return info;
}

TEST_F(ElementPreview, LensWithItsThreeRays) {
  TLensOptics lens;
  lens.SetIndex(1.5);
  lens.SetFocus(40);
  lens.SetThickness(4);
  TSystemImage element;
  const TSurface templateSurface(0.0, 0.0, 0.0);
  BuildLensElement(element, templateSurface, lens, "1.5", 6.0);
  const TInsertedElementInfo info = Converging();
  double dBeam = 0;
  ASSERT_EQ(FitToBeam(element, info, kFitAperturesOnly, &dBeam), 1);
  TEditGraph& preview = Preview();
  DrawElementPreview(preview, element, info);
  EXPECT_GT(Count(RGB(255, 255, 0)), 20);   // the chief ray
  EXPECT_GT(Count(RGB(192, 192, 192)), 40);  // the marginal rays
  Save("element_preview_lens");
}

TEST_F(ElementPreview, RayAcrossTheAxisStartsWhereItIs) {
  TSystemImage element;
  const TSurface templateSurface(0.0, 0.0, 0.0);
  TLensOptics lens;
  lens.SetIndex(1.5);
  lens.SetFocus(40);
  BuildLensElement(element, templateSurface, lens, "1.5", 6.0);
  TInsertedElementInfo info = Converging();
  info.Rays[2] = {{0, -5, 0}, {0, 1, 0}};  // no axial direction
  TEditGraph& preview = Preview();
  DrawElementPreview(preview, element, info);
  EXPECT_GT(Count(RGB(255, 255, 0)), 20);
}

}  // namespace
