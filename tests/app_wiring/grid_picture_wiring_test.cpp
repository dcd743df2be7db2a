// The optical core's grid raster shown as the program shows it: one colour
// picture at (50, 50) sized to the grid, above the other windows, whose
// image is the grid; a second grid replaces the first picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/wiring/editor_wiring.h"
#include "app/wiring/grid_picture_viewer.h"
#include "optics/system/grid_picture.h"
#include "platform/win/display.h"
#include "platform/display/headless_display.h"
#include "platform/testing/run_queue.h"
#include "platform/win/window.h"
#include "platform/win/window_styles.h"
#include "synthesis/colour_image.h"
#include "synthesis/windows/colour_picture.h"
#include "tests/support/scratch_directory.h"

namespace {

class GridPictureWiring : public ::testing::Test {
 protected:
  void SetUp() override {
    if (CurrentDisplay() == nullptr) AttachDisplay(std::make_unique<HeadlessDisplay>());
    if (const char* old = std::getenv("TMP")) oldTmp_ = old;
    ::setenv("TMP", scratch_.path().c_str(), 1);
    InstallViewerEntryPoints();
  }
  void TearDown() override {
    SetGridPictureViewer({});
    if (oldTmp_.empty()) ::unsetenv("TMP");
    else ::setenv("TMP", oldTmp_.c_str(), 1);
  }
  // A w x h grid with one bright cell at (x, y).
  static Mem<float> Grid(int w, int h, int x, int y) {
    Mem<float> grid;
    grid.Allocate(w, h);
    for (int i = 0; i < w * h; ++i) grid[i] = 0.0f;
    grid[y * w + x] = 1.0f;
    return grid;
  }

  ScratchDirectory scratch_;
  std::string oldTmp_;
};

TEST_F(GridPictureWiring, AGridIsShownAsATopMostPictureThatTheNextReplaces) {
  ASSERT_EQ(ShowGridPicture(Grid(40, 30, 5, 7)), 1);
  RunUntilIdle();
  TColorPicture* first = ShownGridPicture();
  ASSERT_NE(first, nullptr);
  const HWND firstHandle = first->GetHandle();
  EXPECT_TRUE(::IsWindowVisible(firstHandle));
  const RECT r = first->GetWindowRect();
  EXPECT_EQ(r.left, 50);
  EXPECT_EQ(r.top, 50);
  EXPECT_NE(::GetWindowLong(firstHandle, GWL_EXSTYLE) & WS_EX_TOPMOST, 0) << "above the other windows";
  // The picture's image is the grid: its composite has the grid's size and
  // the one bright cell where the grid has it.
  ASSERT_NE(first->image, nullptr);
  const Mem<COLORVECTOR>& rgb = first->image->rgb;
  ASSERT_EQ(rgb.Nx(), 40);
  ASSERT_EQ(rgb.Ny(), 30);
  int brightest = 0;
  auto level = [&](int i) { return rgb[i].r + rgb[i].g + rgb[i].b; };
  for (int i = 1; i < rgb.Count(); ++i)
    if (level(i) > level(brightest)) brightest = i;
  EXPECT_EQ(brightest, 7 * 40 + 5);

  ASSERT_EQ(ShowGridPicture(Grid(20, 20, 1, 1)), 1);
  RunUntilIdle();
  EXPECT_FALSE(::IsWindow(firstHandle)) << "the first picture went";
  ASSERT_NE(ShownGridPicture(), nullptr);
  EXPECT_EQ(ShownGridPicture()->image->rgb.Nx(), 20);
}

}  // namespace
