#include "view3d/windows/software_rasteriser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "tests/support/tolerances.h"
#include "view3d/windows/palette_3d.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);

COLORREF At(const TDrv3D& d, int x, int y) {
  const RGBTRIPLE p = d.GetPixelColor(x, y);
  return RGB(p.rgbtRed, p.rgbtGreen, p.rgbtBlue);
}

Pixels Painted(const TDrv3D& d, COLORREF background = kBlack) {
  Pixels out;
  for (int y = 0; y < d.Height(); ++y)
    for (int x = 0; x < d.Width(); ++x)
      if (At(d, x, y) != background) out.insert({x, y});
  return out;
}

// A driver whose view maps model (x, y, z) straight to image (x, y) with
// depth z: from +Z the projection gives right = +X and down = +Y at theta
// 0… so the test looks along -Z with Y running down.
struct Flat {
  TDrv3D d;
  explicit Flat(int w = 16, int h = 12, int colours = 0) : d(colours ? TDrv3D(w, h, colours) : TDrv3D(w, h)) {
    d.SetViewAngles(0.0, 0.0);  // d = +Z, down = +X, right = +Y
    d.SetCenter(0, 0);
    // Turn the model so that model x goes to +Y (right) and model y to +X (down).
    d.SetView(DPOINT3{0, 0, 0}, DPOINT3{});
    d.Clear(kBlack);
    d.Lock();
  }
};

TEST(Drv3D, ConstructionAndClear) {
  TDrv3D d(8, 6);
  EXPECT_TRUE(d.IsTrueColorDriver());
  EXPECT_EQ(d.DepthLockCount(), 0);
  EXPECT_EQ(d.DepthAt(3, 3), TDrv3D::kEmptyDepth);
  EXPECT_DOUBLE_EQ(d.Projection().cx, 4.0);
  EXPECT_DOUBLE_EQ(d.Projection().cy, 3.0);
  d.Lock();
  d.Lock();
  EXPECT_EQ(d.DepthLockCount(), 2);
  d.Clear(kRed);  // leaves the block fully unlocked
  EXPECT_EQ(d.DepthLockCount(), 0);
  EXPECT_EQ(Painted(d, kRed).size(), 0u);
  TDrv3D palette(8, 6, 256);
  EXPECT_FALSE(palette.IsTrueColorDriver());
  EXPECT_EQ(palette.BitsPerPixel(), 8);
}

// The projection of the flat view: image x = right·p, image y = down·p.
TEST(Drv3D, FlatViewMapsAsAssumed) {
  Flat f;
  const TProector& p = f.d.Projection();
  EXPECT_NEAR(p.right.y, 1.0, kFewUlps);
  EXPECT_NEAR(p.down.x, 1.0, kFewUlps);
  EXPECT_NEAR(f.d.ViewDir().z, 1.0, kFewUlps);
}

TEST(Drv3D, DepthTestKeepsTheNearerAndTiesOverwrite) {
  Flat f;
  // Model (y, x, depth): image column = model y, row = model x.
  f.d.PutPixel3D(2.5, 3.5, 1.0, kRed);
  EXPECT_EQ(At(f.d, 3, 2), kRed);
  EXPECT_FLOAT_EQ(f.d.DepthAt(3, 2), 1.0f);
  f.d.PutPixel3D(2.2, 3.9, 0.5, kGreen);  // farther: stays red
  EXPECT_EQ(At(f.d, 3, 2), kRed);
  f.d.PutPixel3D(2.0, 3.0, 1.0, kGreen);  // a tie: the later wins
  EXPECT_EQ(At(f.d, 3, 2), kGreen);
  // Truncation toward zero puts -0.5 into column 0; -1.5 lies outside.
  f.d.PutPixel3D(0.0, -0.5, 0.0, kRed);
  EXPECT_EQ(At(f.d, 0, 0), kRed);
  f.d.PutPixel3D(1.0, -1.5, 0.0, kRed);
  f.d.PutPixel3D(1e300, 1e300, 0.0, kRed);  // far outside, no overflow
  EXPECT_EQ(Painted(f.d).size(), 2u);
}

TEST(Drv3D, DegenerateTrianglesDrawNothing) {
  Flat f;
  const double cases[][9] = {
      {1, 1, 0, 5, 5, 0, 9, 9, 0},  // collinear
      {2, 2, 0, 2, 2, 0, 8, 3, 0},  // two equal points
      {4, 4, 1, 4, 4, 1, 4, 4, 1},  // one point
  };
  for (const auto& c : cases) {
    f.d.Triangle3D(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], 0);
    EXPECT_EQ(f.d.NormalValid(), 0);
  }
  EXPECT_TRUE(Painted(f.d).empty());
}

TEST(Drv3D, OneRowTriangleIsOneSpanFromTopToMiddle) {
  Flat f;
  // All on row 5: vertex 1 is the top, vertex 2 the middle; the third
  // vertex (column 0) is left out.
  f.d.FillTriangle(4, 5, 9, 5, 0, 5, 0, 0, 0, kRed);
  Pixels expected;
  for (int x = 4; x <= 9; ++x) expected.insert({x, 5});
  EXPECT_EQ(Painted(f.d), expected);
}

// Rows and span ends as the scan conversion defines them, from the sorted
// vertices: ends rounded half up along the two edges of each row.
Pixels ScanConverted(int xT, int yT, int xM, int yM, int xB, int yB) {
  Pixels out;
  auto span = [&](int a, int b, int y) {
    for (int x = std::min(a, b); x <= std::max(a, b); ++x) out.insert({x, y});
  };
  auto along = [](int x0, int y0, int x1, int y1, int y) {
    return static_cast<int>(std::floor(static_cast<double>(x1 - x0) * (y - y0) / (y1 - y0) + x0 + 0.5));
  };
  if (yT == yM) span(xT, xM, yT);
  for (int y = yT; y <= yB; ++y) {
    if (y == yT && yT == yM) continue;
    const int xb = along(xT, yT, xB, yB, y);
    const int xa = y <= yM ? along(xT, yT, xM, yM, y) : along(xM, yM, xB, yB, y);
    span(xa, xb, y);
  }
  return out;
}

TEST(Drv3D, TrianglesCoverTheirScanConvertedRows) {
  struct Case {
    double v[6];                // x1, y1, x2, y2, x3, y3
    int xT, yT, xM, yM, xB, yB;  // the same sorted by row
  } cases[] = {
      {{1, 1, 12, 3, 4, 10}, 1, 1, 12, 3, 4, 10},
      {{12, 9, 2, 0, 7, 4}, 2, 0, 7, 4, 12, 9},
      {{3.9, 2.7, 3.2, 8.99, 14.5, 2.1}, 3, 2, 14, 2, 3, 8},  // truncated; a tie keeps vertex order
  };
  for (const auto& c : cases) {
    Flat f;
    f.d.FillTriangle(c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5], 0, 0, 0, kRed);
    EXPECT_EQ(Painted(f.d), ScanConverted(c.xT, c.yT, c.xM, c.yM, c.xB, c.yB)) << c.v[0];
  }
}

TEST(Drv3D, ClippedSpanSpreadsItsDepthsOverWhatIsLeft) {
  Flat f;
  f.d.FillSpan(9, -10, 4, 20.0f, 0.0f, kRed);  // ends given right to left
  // Clipped to columns 0..9: ten pixels share the whole run 0 … 20.
  for (int x = 0; x <= 9; ++x) {
    EXPECT_EQ(At(f.d, x, 4), kRed);
    EXPECT_FLOAT_EQ(f.d.DepthAt(x, 4), 2.0f * x) << x;
  }
  EXPECT_EQ(Painted(f.d).size(), 10u);
  // Off to the right and on rows outside: nothing.
  f.d.FillSpan(16, 30, 2, 0, 0, kRed);
  f.d.FillSpan(0, 5, -1, 0, 0, kRed);
  f.d.FillSpan(0, 5, 12, 0, 0, kRed);
  EXPECT_EQ(Painted(f.d).size(), 10u);
}

TEST(Drv3D, FieldModesDrawOddOrEvenRowsOfSpansAndLines) {
  for (int mode : {1, 2}) {
    Flat f;
    f.d.SetFieldMode(mode);
    f.d.FillTriangle(0, 0, 15, 0, 0, 11, 0, 0, 0, kRed);
    f.d.MoveTo(0, 15, 5);  // a vertical line down column 15
    f.d.LineTo(11, 15, 5, kGreen);
    for (const auto& [x, y] : Painted(f.d)) EXPECT_EQ(y % 2, mode == 1 ? 1 : 0) << mode << ": " << x << ", " << y;
    f.d.PutPixel3D(mode == 1 ? 2 : 3, 14, 9, kGreen);  // single pixels ignore the mode
    EXPECT_EQ(At(f.d, 14, mode == 1 ? 2 : 3), kGreen);
  }
}

TEST(Drv3D, CheckeredTriangleCoversTheOddPixelsOfTheSolidOne) {
  Flat solid, checkered;
  // Triangle3D draws through the shade, which needs the normal facing the view.
  solid.d.Triangle3D(0, 0, 0, 11, 2, 0, 3, 15, 0, 0);
  checkered.d.Triangle3D(0, 0, 0, 11, 2, 0, 3, 15, 0, 1);
  Pixels expected;
  for (const auto& [x, y] : Painted(solid.d))
    if ((x + y) % 2 == 1) expected.insert({x, y});
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(Painted(checkered.d), expected);
}

TEST(Drv3D, LinesDrawBothEndsAndSinglePixels) {
  Flat f;
  f.d.MoveTo(3, 4, 0);
  f.d.LineTo(3, 4, 0, kRed);  // to the current pixel: that one pixel
  EXPECT_EQ(Painted(f.d), (Pixels{{4, 3}}));
  struct Case {
    int x0, y0, x1, y1;
  } cases[] = {{0, 0, 15, 11}, {15, 0, 2, 11}, {1, 10, 14, 7}, {8, 11, 6, 0}};
  for (const auto& c : cases) {
    Flat g;
    g.d.MoveTo(c.y0, c.x0, 0);  // model (row, column)
    g.d.LineTo(c.y1, c.x1, 0, kRed);
    const Pixels p = Painted(g.d);
    EXPECT_TRUE(p.count({c.x0, c.y0}) && p.count({c.x1, c.y1})) << c.x0 << "," << c.y0;
    // One pixel per step along the longer direction.
    EXPECT_EQ(static_cast<int>(p.size()), std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0)) + 1);
  }
}

TEST(Drv3D, Line3DKeepsTheCurrentPoint) {
  Flat f;
  f.d.MoveTo(1, 1, 0);
  f.d.Line3D(5, 0, 0, 5, 10, 0, kGreen);
  const DPOINT3 kept = f.d.CurrentModelPoint();
  EXPECT_EQ(kept.x, 1.0);
  EXPECT_EQ(kept.y, 1.0);
  f.d.LineTo(1, 8, 0, kRed);  // continues from (1, 1)
  for (int x = 1; x <= 8; ++x) EXPECT_EQ(At(f.d, x, 1), kRed) << x;
}

TEST(Drv3D, PaletteBitmapsTakeIndicesAndLowDepthsDrawNoSpans) {
  Flat eight(16, 12, 256);
  eight.d.FillSpan(2, 6, 3, 0, 0, 0x01000000 | 77);
  for (int x = 2; x <= 6; ++x) EXPECT_EQ(eight.d.GetPixelIndex(x, 3), 77);
  for (int colours : {2, 16}) {
    Flat low(16, 12, colours);
    low.d.FillTriangle(0, 0, 15, 0, 0, 11, 0, 0, 0, 1);
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 16; ++x) ASSERT_EQ(low.d.GetPixelIndex(x, y), 0) << colours;
    low.d.PutPixel3D(2, 3, 0, 1);
    low.d.MoveTo(5, 0, 0);
    low.d.LineTo(5, 4, 0, 1);
    EXPECT_EQ(low.d.GetPixelIndex(3, 2), 1);
    EXPECT_EQ(low.d.GetPixelIndex(4, 5), 1);
  }
}

int calls = 0;
void CountedPlane(double u, double v, double* x, double* y, double* z) {
  ++calls;
  *x = 11 * v;
  *y = 15 * u;
  *z = 0;
}

TEST(Drv3D, SurfaceEvaluatesTwoNewPointsPerCellAfterTheFirstRow) {
  const struct {
    int nu, nv, calls;
  } cases[] = {{1, 1, 4}, {3, 4, 30}, {5, 1, 20}, {0, 3, 0}, {3, 0, 0}, {2, -1, 0}};
  for (const auto& c : cases) {
    Flat f;
    calls = 0;
    f.d.DrawSurface(CountedPlane, c.nu, c.nv, 0);
    EXPECT_EQ(calls, c.calls) << c.nu << " x " << c.nv;
    if (c.calls > 0) {
      EXPECT_GT(Painted(f.d).size(), 100u);
    }
  }
}

void Wave(double u, double v, double* x, double* y, double* z) {
  *x = 80 * u - 40;
  *y = 60 * v - 30;
  *z = 8 * std::sin(9 * u) * std::cos(7 * v);
}

// The cells walked one after another as the definition of the surface
// reads: the picture a large surface must give, however it is shared out.
void WalkSurface(TDrv3D& d, int nu, int nv) {
  const TRigidTransform T = d.Object().Within(d.View());
  struct P {
    DPOINT3 p;
    double x, y;
    float z;
  };
  auto eval = [&](double u, double v) {
    P out;
    DPOINT3 q;
    Wave(u, v, &q.x, &q.y, &q.z);
    out.p = T.PointToGlobal(q);
    out.x = d.Projection().X(out.p);
    out.y = d.Projection().Y(out.p);
    const DPOINT3 toViewer = d.ViewDir();
    out.z = static_cast<float>(toViewer.x * out.p.x + toViewer.y * out.p.y + toViewer.z * out.p.z);
    return out;
  };
  const double du = 1.0 / nu, dv = 1.0 / nv;
  for (int i = 0; i < nu; ++i) {
    const double u = i * du;
    P A = eval(u, 0), B = eval(u + du, 0), C = eval(u + du, dv), D = eval(u, dv);
    for (int j = 0; j < nv; ++j) {
      if (j > 0) {
        const double v = j * dv;
        A = D;
        B = C;
        C = eval(u + du, v + dv);
        D = eval(u, v + dv);
      }
      const COLORREF colour = d.ShadeColor(A.p, B.p, C.p);
      if (!d.NormalValid()) continue;
      d.FillTriangle(A.x, A.y, B.x, B.y, C.x, C.y, A.z, B.z, C.z, colour);
      d.FillTriangle(A.x, A.y, C.x, C.y, D.x, D.y, A.z, C.z, D.z, colour);
    }
  }
}

TEST(Drv3D, LargeSurfacesDrawAsTheWalkOfTheirCells) {
  CreatePalette3D();
  for (const auto& [nu, nv] : {std::pair{64, 128}, std::pair{200, 150}}) {
    TDrv3D shared(160, 120), walked(160, 120);
    for (TDrv3D* d : {&shared, &walked}) {
      d->SetPalette(Palette3D);
      SelectPalette3DScheme(1);
      d->Clear(kBlack);
      d->Lock();
      d->SetView(DPOINT3{0.3, -0.5, 0.2}, DPOINT3{2, -3, 1});
      d->SetObjectView(DPOINT3{0.1, 0.2, -0.4}, DPOINT3{1, 1, 0});
    }
    shared.DrawSurface(Wave, nu, nv, 0);
    WalkSurface(walked, nu, nv);
    int differences = 0;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 160; ++x)
        differences += At(shared, x, y) != At(walked, x, y) || shared.DepthAt(x, y) != walked.DepthAt(x, y);
    EXPECT_GT(Painted(shared).size(), 800u);
    EXPECT_EQ(differences, 0) << nu << " x " << nv;
  }
}

}  // namespace
