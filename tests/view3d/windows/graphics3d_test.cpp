#include "view3d/windows/graphics3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/menu.h"
#include "platform/controls/message_box.h"
#include "platform/testing/run_queue.h"
#include "platform/win/win.h"
#include "tests/support/tolerances.h"
#include "tests/view3d/windows/pictures.h"
#include "view3d/windows/software_rasteriser.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// exp(-r²/(2σ²)) on an n × n grid, centred.
std::vector<float> GaussianBump(int n, double sigma) {
  std::vector<float> v(static_cast<std::size_t>(n) * n);
  const double c = (n - 1) / 2.0;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const double r2 = (i - c) * (i - c) + (j - c) * (j - c);
      v[static_cast<std::size_t>(j) * n + i] = static_cast<float>(std::exp(-r2 / (2 * sigma * sigma)));
    }
  return v;
}

// (2 J1(x) / x)² with x the distance from the centre in units of `ring`.
std::vector<float> AiryPattern(int n, double ring) {
  std::vector<float> v(static_cast<std::size_t>(n) * n);
  const double c = n / 2.0;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const double x = std::hypot(i - c, j - c) * 3.8317 / ring;
      const double a = x < 1e-9 ? 1.0 : 2 * std::cyl_bessel_j(1.0, x) / x;
      v[static_cast<std::size_t>(j) * n + i] = static_cast<float>(a * a);
    }
  return v;
}

struct Plot {
  TGraphics3D* window;
  explicit Plot(const std::vector<float>& values, int n, int mode = 1, double gridStep = 0.0, int size = 250)
      : window(ShowGraphics3D(nullptr, "Plot", TPoint(30, 30), TSize(size, size), values.data(), n, 0.5, 1.0,
                              gridStep, mode, 64)) {
    RunUntilIdle();
  }
  ~Plot() {
    window->Destroy();
    delete window;
    RunUntilIdle();
  }
  Raster Picture() const { return ToRaster(*window->Driver()); }
  void Command(UINT id) {
    window->SendMessage(WM_COMMAND, id, 0);
    RunUntilIdle();
  }
};

bool Enabled(HMENU menu, UINT id) { return !(GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED); }

TEST(Graphics3D, OpensOnAnOwnCopyOfTheGrid) {
  auto values = std::make_unique<std::vector<float>>(GaussianBump(33, 5.0));
  Plot plot(*values, 33);
  values.reset();  // the caller frees its raster at once
  EXPECT_EQ(plot.window->DrawMode(), 1);
  double x0, x1, y0, y1;
  plot.window->CurrentRanges(x0, x1, y0, y1);
  EXPECT_DOUBLE_EQ(x0, -8.0);  // (33 / 2) × 0.5
  EXPECT_DOUBLE_EQ(y1, 8.0);
  EXPECT_FLOAT_EQ(static_cast<float>(plot.window->ZMax()), 1.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(plot.window->ZMin()), static_cast<float>(std::exp(-2 * 16.0 * 16.0 / 50.0)));
  plot.Command(CM_G3D_DRAFT_ISOLINES);  // redraws from the copy
  EXPECT_EQ(plot.window->DrawMode(), 4);
}

TEST(Graphics3D, ValueRangeFollowsTheData) {
  const std::vector<float> flat(16 * 16, 0.0f), level(16 * 16, -2.0f), ramp = GaussianBump(16, 3);
  Plot plot(flat, 16);
  EXPECT_EQ(plot.window->ZMin(), 0.0);
  EXPECT_EQ(plot.window->ZMax(), 1.0);  // an all-zero grid is widened to 0 … 1
  plot.window->SetData(level.data(), 16, 16);
  EXPECT_EQ(plot.window->ZMin(), -2.0);
  EXPECT_EQ(plot.window->ZMax(), -2.0 + 1.5 * 2.0);
  plot.window->SetData(ramp.data(), 16, 16);
  EXPECT_FLOAT_EQ(static_cast<float>(plot.window->ZMax()), *std::max_element(ramp.begin(), ramp.end()));
}

TEST(Graphics3D, ValueScalesAgainstTheirClosedForms) {
  Plot plot(GaussianBump(32, 6), 32);
  const double low = plot.window->ZMin(), hi = plot.window->ZMax(), span = hi - low;
  const struct {
    UINT id;
    double (*expected)(double z, double lo, double range);
  } cases[] = {
      {390, [](double z, double, double) { return z; }},
      {391, [](double z, double lo, double range) { return lo + std::sqrt(range * (z - lo)); }},
      {392, [](double z, double lo, double range) { return lo + std::pow(range, 0.75) * std::pow(z - lo, 0.25); }},
      {393, [](double z, double lo, double range) {
         return lo + range * std::log((z - lo + 1e-5) / 1e-5) / std::log((range + 1e-5) / 1e-5);
       }},
  };
  for (const auto& c : cases) {
    plot.Command(c.id);
    EXPECT_EQ(plot.window->ZScaleType(), static_cast<int>(c.id) - 390);
    for (double f : {0.0, 0.1, 0.5, 0.9, 1.0}) {
      const double z = low + f * span;
      EXPECT_NEAR(plot.window->ScaleValue(z), c.expected(z, low, span), kSameArithmetic)
          << c.id << " at " << f;
    }
    EXPECT_NEAR(plot.window->ScaleValue(plot.window->MiddleValue()), (low + hi) / 2, kManySteps)
        << c.id;
  }
  // The logarithmic middle lies far below the arithmetic one.
  EXPECT_LT(plot.window->MiddleValue(), low + 0.01 * span);
}

TEST(Graphics3D, FourQuarterTurnsComeBackToTheSamePicture) {
  Plot plot(GaussianBump(40, 7), 40);
  const Raster start = plot.Picture();
  plot.Command(CM_G3D_ROTATE_PLUS90);
  EXPECT_GT(DifferentPixels(start, plot.Picture()), 100);
  for (int k = 0; k < 3; ++k) plot.Command(CM_G3D_ROTATE_PLUS90);
  EXPECT_EQ(plot.window->Angle(), 360.0);
  EXPECT_EQ(DifferentPixels(start, plot.Picture()), 0);
  plot.Command(CM_G3D_ROTATE_MINUS90);
  plot.Command(CM_G3D_ROTATE_PLUS90);
  EXPECT_EQ(plot.window->Angle(), 720.0);
}

TEST(Graphics3D, ZoomKeepsTheWindowInsideTheGrid) {
  Plot plot(AiryPattern(200, 20), 200, 3);
  plot.window->SetClickPoint(TPoint(2, 2));  // top-left corner: first column, last row
  plot.Command(CM_G3D_ZOOM_X2);
  plot.Command(CM_G3D_ZOOM_X2);
  EXPECT_EQ(plot.window->Zoom(), 4);
  int c0, r0, c1, r1;
  plot.window->IndexWindow(c0, r0, c1, r1);
  EXPECT_EQ(c0, 0);
  EXPECT_EQ(c1, 50);
  EXPECT_EQ(r1, 199);
  EXPECT_EQ(r0, 149);
  double x0, x1, y0, y1;
  plot.window->CurrentRanges(x0, x1, y0, y1);
  EXPECT_DOUBLE_EQ(x0, -50.0);
  EXPECT_DOUBLE_EQ(x1, 100.0 * 50 / 199 - 50.0);
  plot.Command(CM_G3D_ZOOM_RESTORE);
  plot.window->IndexWindow(c0, r0, c1, r1);
  EXPECT_EQ(c1 - c0, 199);
  plot.window->CurrentRanges(x0, x1, y0, y1);
  EXPECT_DOUBLE_EQ(x1, 50.0);
}

TEST(Graphics3D, MenuShowsTheCurrentChoicesGreyed) {
  Plot plot(GaussianBump(64, 9), 64);
  HMENU menu = plot.window->BuildPopupMenu();
  EXPECT_FALSE(Enabled(menu, CM_G3D_SOLID_AXONOM));
  EXPECT_TRUE(Enabled(menu, CM_G3D_DRAFT_ISOLINES));
  EXPECT_FALSE(Enabled(menu, CM_G3D_ZOOM_X2));  // never in "Solid Axonom"
  EXPECT_FALSE(Enabled(menu, CM_G3D_ZOOM_RESTORE));
  EXPECT_FALSE(Enabled(menu, 390));            // linear is the current scale
  EXPECT_FALSE(Enabled(menu, 401));            // the picture is 250 × 250
  EXPECT_FALSE(Enabled(menu, 350));            // quality 64 × 64
  EXPECT_EQ(GetMenuState(menu, 353, MF_BYCOMMAND), static_cast<UINT>(-1));  // 512 needs 256 rows
  DestroyMenu(menu);

  plot.Command(CM_G3D_SOLID_ISOLINES);
  plot.Command(CM_G3D_ZOOM_X2);
  plot.Command(CM_G3D_SOLID_AXONOM);
  menu = plot.window->BuildPopupMenu();
  EXPECT_TRUE(Enabled(menu, CM_G3D_ZOOM_RESTORE));  // after a zoom made in another mode
  EXPECT_FALSE(Enabled(menu, CM_G3D_ZOOM_X2));
  DestroyMenu(menu);
}

TEST(Graphics3D, DraftStepFollowsTheRowsAndQualityCommands) {
  Plot small(GaussianBump(32, 5), 32);
  small.Command(CM_G3D_DRAFT_AXONOM);  // 32 rows: every row
  EXPECT_EQ(small.window->DraftStep(), 1);
  Plot plot(GaussianBump(64, 9), 64);
  plot.Command(CM_G3D_DRAFT_AXONOM);
  EXPECT_EQ(plot.window->DraftStep(), 2);
  plot.Command(352);
  EXPECT_EQ(plot.window->DraftStep(), 4);
  plot.Command(CM_G3D_SOLID_AXONOM);
  plot.Command(352);
  EXPECT_EQ(plot.window->GridU(), 256);
}

TEST(Graphics3D, ResizeAndDuplicate) {
  Plot plot(GaussianBump(48, 8), 48, 3, 4.0);
  plot.Command(400);
  EXPECT_EQ(plot.window->ImageWidth(), 150);
  EXPECT_EQ(plot.window->FontHeight(), 10);
  EXPECT_EQ(plot.window->DrawMode(), 3);
  HMENU menu = plot.window->BuildPopupMenu();
  EXPECT_FALSE(Enabled(menu, 400));
  EXPECT_TRUE(Enabled(menu, 403));
  DestroyMenu(menu);
  TGraphics3D* first = plot.window->Duplicate();
  TGraphics3D* second = plot.window->Duplicate();
  char text[100];
  first->GetWindowText(text, sizeof text);
  EXPECT_STREQ(text, "Plot - 1");
  second->GetWindowText(text, sizeof text);
  EXPECT_STREQ(text, "Plot - 2");
  EXPECT_EQ(first->MenuEnabled(), 0);
  EXPECT_EQ(first->DrawMode(), 0);
  EXPECT_EQ(DifferentPixels(ToRaster(*first->Driver()), plot.Picture()), 0);
  for (TGraphics3D* copy : {first, second}) {
    copy->Destroy();
    delete copy;
  }
}

TEST(Graphics3D, SolidIsolinesPutTheLastGridRowAtTheTop) {
  // Row j holds the value j: the map runs from the bottom row up.
  std::vector<float> rows(20 * 20);
  for (int j = 0; j < 20; ++j)
    for (int i = 0; i < 20; ++i) rows[static_cast<std::size_t>(j) * 20 + i] = static_cast<float>(j);
  Plot plot(rows, 20, 3);
  const Raster picture = plot.Picture();
  const TODib& d = *plot.window->Driver();
  const RGBTRIPLE top = d.GetPixelColor(100, 30), bottom = d.GetPixelColor(100, d.Height() - 1);
  EXPECT_NE(picture.At(100, 30), picture.At(100, d.Height() - 1));
  // The bottom is the first entry of the map's ramp (black), the top its last.
  EXPECT_EQ(bottom.rgbtRed + bottom.rgbtGreen + bottom.rgbtBlue, 0);
  EXPECT_GT(top.rgbtRed, 200);
}

TEST(Graphics3D, TinyGridsDrawInEveryMode) {
  // One value (a flat grid widened to 0 … 1) and two: every spacing of the
  // drawing has a one-cell or empty window to cope with.
  for (int n : {1, 2}) {
    const std::vector<float> values(static_cast<std::size_t>(n) * n, 0.5f);
    Plot plot(values, n);
    for (UINT mode : {CM_G3D_DRAFT_AXONOM, CM_G3D_SOLID_ISOLINES, CM_G3D_DRAFT_ISOLINES, CM_G3D_SOLID_AXONOM}) {
      plot.Command(mode);
      EXPECT_EQ(plot.window->DrawMode(), static_cast<int>(mode - 300) / 10) << n;
      for (std::uint32_t p : plot.Picture().pixels) ASSERT_EQ(p >> 24, 0u);
    }
  }
}

TEST(Graphics3D, RangeBoxNamesTheRanges) {
  Plot plot(GaussianBump(16, 3), 16);
  plot.window->ShowRangeInfo();
  RunUntilIdle();
  HWND box = FindWindow(nullptr, "Information");
  ASSERT_NE(box, nullptr);
  DestroyWindow(box);
  RunUntilIdle();
}

TEST(Graphics3D, PicturesOfTheFourModes) {
  const struct {
    const char* name;
    std::vector<float> values;
    int n;
  } surfaces[] = {{"gaussian", GaussianBump(64, 8), 64}, {"airy", AiryPattern(128, 16), 128}};
  for (const auto& s : surfaces) {
    Plot plot(s.values, s.n, 1, 8.0, 350);
    const UINT modes[] = {CM_G3D_SOLID_AXONOM, CM_G3D_DRAFT_AXONOM, CM_G3D_SOLID_ISOLINES, CM_G3D_DRAFT_ISOLINES};
    const char* names[] = {"solid_axonom", "draft_axonom", "solid_isolines", "draft_isolines"};
    for (int k = 0; k < 4; ++k) {
      plot.Command(modes[k]);
      const Raster r = plot.Picture();
      int lit = 0;
      for (std::uint32_t p : r.pixels) lit += (p & 0xFFFFFF) != 0;
      EXPECT_GT(lit, 2000) << s.name << " " << names[k];
      EXPECT_TRUE(SavePng(*plot.window->Driver(), std::string("plot3d_") + s.name + "_" + names[k] + ".png"));
    }
  }
}

}  // namespace
