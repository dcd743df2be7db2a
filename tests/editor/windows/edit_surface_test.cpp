// Surface outlines in device pixels: how many points, where, the band region
// of a surface, and the one line or double line drawn.
#include <gtest/gtest.h>

#include <vector>

#include "editor/windows/edit_surface.h"
#include "editor_test_support.h"
#include "optics/image/system_image.h"

namespace {

class EditSurface : public EditViewTest {
 protected:
  // One pixel per world unit, y up, the world origin at device (100, 200).
  TEditGraph& UnitView() {
    TEditGraph& view = View();
    view.SetViewport(0, 0, kViewWidth, kViewHeight);
    view.SetWorldWindow(-100.0, kViewWidth - 100.0, 200.0 - kViewHeight, 200.0);
    return view;
  }
};

TEST_F(EditSurface, NewSurfacesTakeTheirShapeFromRadiusAndDiameter) {
  struct Case {
    double R, D;
    int type;
    double half;
  };
  for (const Case c : {Case{0.0, 20.0, ShapePlane, 10.0}, Case{50.0, 30.0, ShapeSphere, 15.0},
                       Case{25.0, 0.0, ShapeSphere, 10.0}}) {
    const TEditSurface s(5.0, 2.0, c.R, "BK7_schott", c.D);
    EXPECT_EQ(s.GetType(), c.type);
    EXPECT_DOUBLE_EQ(s.General.DextY, c.half);
    EXPECT_EQ(std::string(s.General.Glass.c_str()), "BK7_schott");
    EXPECT_DOUBLE_EQ(s.GetOrigin().x, 5.0);
    EXPECT_DOUBLE_EQ(s.GetOrigin().y, 2.0);
  }
}

// The semi-diameter in pixels over two is the most a section gets, plus one.
TEST_F(EditSurface, OutlinePointsAreNoCloserThanTwoPixels) {
  TEditGraph& view = UnitView();
  struct Case {
    double half;  // pixels
    int asked, made;
  };
  for (const Case c : {Case{10.0, 63, 6}, Case{100.0, 31, 31}, Case{2.0, 63, 3},
                       Case{0.0, 63, 0}, Case{50.0, 1, 0}}) {
    SCOPED_TRACE(c.half);
    TEditSurface s(0.0, 0.0, 0.0, "", 2.0 * c.half);
    std::vector<TPoint> p(static_cast<std::size_t>(c.asked));
    int n = c.asked;
    EXPECT_EQ(TEditSurface::BuildOutline(s, view, 1, p.data(), &n), c.made > 1 ? 1 : 0);
    if (c.made == 0) {
      EXPECT_EQ(n, c.asked);  // nothing written
      continue;
    }
    EXPECT_EQ(n, c.made);
    // A plane at x = 0 from its upper rim down.
    EXPECT_EQ(p.front(), TPoint(100, 200 - static_cast<int>(c.half)));
    EXPECT_EQ(p[static_cast<std::size_t>(n - 1)], TPoint(100, 200 + static_cast<int>(c.half)));
  }
}

TEST_F(EditSurface, TheBackSideLiesOnePixelAcrossAndClosesABand) {
  TEditGraph& view = UnitView();
  TEditSurface s(0.0, 0.0, 0.0, "", 40.0);
  std::vector<TPoint> p(32);
  int n = 31;
  const std::unique_ptr<TRegion> region = TEditSurface::BuildElementRegion(s, view, &n, p.data());
  ASSERT_TRUE(region);
  EXPECT_EQ(n, 22);                    // 11 points a side, 20 pixels of semi-diameter
  EXPECT_EQ(p[11], TPoint(101, 220));  // side -1 starts at the lower rim
  EXPECT_EQ(p[22], p[0]);
  EXPECT_TRUE(region->Contains(TPoint(100, 210)));
  EXPECT_FALSE(region->Contains(TPoint(103, 210)));
}

TEST_F(EditSurface, FarPointsAreClampedToTheDrawingRange) {
  TEditGraph& view = UnitView();
  TEditSurface s(1e6, 0.0, 0.0, "", 40.0);
  std::vector<TPoint> p(31);
  int n = 31;
  ASSERT_EQ(TEditSurface::BuildOutline(s, view, 1, p.data(), &n), 1);
  EXPECT_EQ(p[0].x, 20000);
}

TEST_F(EditSurface, AMirrorDrawsBothSidesOfItsBand) {
  struct Case {
    double nAfter;
    int columns;  // columns of pixels the outline covers
  };
  for (const Case c : {Case{1.5, 1}, Case{-1.0, 2}}) {
    TEditGraph& view = UnitView();
    TEditSurface s(0.0, 0.0, 0.0, "", 40.0);
    s.General.NAfter = c.nAfter;
    ASSERT_FALSE(TEditSurface::DrawOutline(s, view, kWhite).empty());
    int columns = 0;
    for (int x = 95; x < 105; ++x) columns += Pixel(x, 210) == kWhite;
    EXPECT_EQ(columns, c.columns) << c.nAfter;
  }
  TEditGraph& view = UnitView();
  TEditSurface flat(0.0, 0.0, 0.0, "", 0.0);
  EXPECT_TRUE(TEditSurface::DrawOutline(flat, view, kWhite).empty());
}

}  // namespace
