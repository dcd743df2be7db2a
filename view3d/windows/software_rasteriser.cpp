#include "view3d/windows/software_rasteriser.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "foundation/thread_pool.h"
#include "platform/controls/message_box.h"
#include "ui/pictures/o_palette.h"

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;
constexpr UINT kPaletteIndices = 1;

}  // namespace

TDrv3D::TDrv3D(int width, int height) : TODib(width, height) { Init(); }

TDrv3D::TDrv3D(int width, int height, int nColors) : TODib(width, height, nColors, kPaletteIndices) {
  Init();
}

TDrv3D::~TDrv3D() { Unlock(); }

void TDrv3D::Init() {
  depth_ = std::make_unique<GlbMem<float>>(Width(), Height());
  if (!depth_->Allocated() && Width() > 0 && Height() > 0) {
    ::MessageBox(nullptr, "`Not enough memory", "Global Memory", MB_ICONINFORMATION);
  }
  if (float* d = depth_->Lock()) std::fill(d, d + static_cast<std::size_t>(Width()) * Height(), kEmptyDepth);
  depth_->Unlock();
  depthBits_ = depth_->Data();
  SetViewAngles(35.0 * kDegree, 70.0 * kDegree);
  SetCenter(Width() * 0.5, Height() * 0.5);
  isTrueColor_ = IsTrueColor() ? 1 : 0;
}

void TDrv3D::Lock() { depth_->Lock(); }

void TDrv3D::Unlock() { depth_->Unlock(); }

float TDrv3D::DepthAt(int x, int y) const {
  if (!depthBits_ || x < 0 || y < 0 || x >= Width() || y >= Height()) return kEmptyDepth;
  return depthBits_[static_cast<std::size_t>(y) * Width() + x];
}

void TDrv3D::SetView(DPOINT3 angles, DPOINT3 shift) {
  view_ = ViewPlacement(angles, shift);
  curTransformed_ = {};
  curModel_ = {};
  curX_ = curY_ = 0;
}

void TDrv3D::SetObjectView(DPOINT3 angles, DPOINT3 shift) { object_ = ViewPlacement(angles, shift); }

void TDrv3D::SetViewAngles(double theta, double phi) {
  proector_.SetAngles(theta, phi);
  viewDir_ = ViewDirection(theta, phi);
}

void TDrv3D::SetCenter(double cx, double cy) {
  proector_.cx = cx;
  proector_.cy = cy;
}

void TDrv3D::Clear(COLORREF colour) {
  Lock();
  // A 1-bit picture keeps its pixels: it has no colour to clear to.
  if (BitsPerPixel() != 1) FillRows(colour);
  ClearDepth();
  Unlock();
}

void TDrv3D::ClearDepth() {
  if (depthBits_) std::fill_n(depthBits_, static_cast<std::size_t>(Width()) * Height(), kEmptyDepth);
}

float TDrv3D::Depth(DPOINT3 p) const { return static_cast<float>(Dot(viewDir_, p)); }

void TDrv3D::Project(const TRigidTransform& T, DPOINT3 q, Projected& out) const {
  out.p = T.PointToGlobal(q);
  out.x = proector_.X(out.p);
  out.y = proector_.Y(out.p);
  out.z = Depth(out.p);
}

std::uint8_t* TDrv3D::PixelRow(int y) {
  return static_cast<std::uint8_t*>(GetBits()) + static_cast<std::size_t>(Height() - 1 - y) * Stride();
}

void TDrv3D::PutPixel3D(double x, double y, double z, COLORREF colour) {
  if (!depthBits_) return;
  Projected q;
  Project(view_, {x, y, z}, q);
  const int ix = TruncatePixel(q.x), iy = TruncatePixel(q.y);
  if (ix < 0 || iy < 0 || ix >= Width() || iy >= Height()) return;
  float& stored = depthBits_[static_cast<std::size_t>(iy) * Width() + ix];
  if (q.z < stored) return;
  stored = q.z;
  if (isTrueColor_)
    SetPixelRGB(ix, iy, GetRValue(colour), GetGValue(colour), GetBValue(colour));
  else
    SetPixelIndex(ix, iy, static_cast<int>(colour & 0xFFFF));
}

void TDrv3D::MoveTo(double x, double y, double z) {
  Projected q;
  Project(view_, {x, y, z}, q);
  curModel_ = {x, y, z};
  curTransformed_ = q.p;
  curX_ = TruncatePixel(q.x);
  curY_ = TruncatePixel(q.y);
}

void TDrv3D::LinePixel(int x, int y, float z, COLORREF colour) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height() || !RowDrawn(y)) return;
  float& stored = depthBits_[static_cast<std::size_t>(y) * Width() + x];
  if (stored > z) return;
  stored = z;
  SetPixel(x, y, colour);
}

void TDrv3D::LineTo(double x, double y, double z, COLORREF colour) {
  Projected q;
  Project(view_, {x, y, z}, q);
  const int x1 = TruncatePixel(q.x), y1 = TruncatePixel(q.y);
  const int x0 = curX_, y0 = curY_;
  const int dx = x1 - x0, dy = y1 - y0;
  if (depthBits_) {
    if (dx == 0 && dy == 0) {
      LinePixel(x1, y1, q.z, colour);
    } else {
      const float z0 = Depth(curTransformed_), z1 = q.z;
      const bool alongY = std::abs(dx) < std::abs(dy);
      const int steps = alongY ? dy : dx;
      const double slope = alongY ? static_cast<double>(dx) / dy : static_cast<double>(dy) / dx;
      int lo = std::min(0, steps), hi = std::max(0, steps);
      // Only the steps whose stepped coordinate lies in the picture can draw.
      const int start = alongY ? y0 : x0, extent = alongY ? Height() : Width();
      lo = std::max(lo, -start);
      hi = std::min(hi, extent - 1 - start);
      for (int i = lo; i <= hi; ++i) {
        // Rounded half up: truncating toward zero would miss the end pixel
        // of every line that runs backwards across its minor direction.
        const int across = TruncatePixel(std::floor(i * slope + 0.5));
        const float zi = z0 + (z1 - z0) * (static_cast<float>(i) / static_cast<float>(steps));
        if (alongY)
          LinePixel(x0 + across, y0 + i, zi, colour);
        else
          LinePixel(x0 + i, y0 + across, zi, colour);
      }
    }
  }
  curModel_ = {x, y, z};
  curTransformed_ = q.p;
  curX_ = x1;
  curY_ = y1;
}

bool TDrv3D::ShadeValue(DPOINT3 p1, DPOINT3 p2, DPOINT3 p3, bool fourthPower, double& s) const {
  const DPOINT3 n = Cross(p2 - p1, p3 - p2);
  const double n2 = Dot(n, n);
  if (!(n2 >= static_cast<double>(FLT_MIN))) return false;
  const double c = Dot(n, viewDir_);
  s = c * c / n2;
  if (fourthPower) s *= s;
  return true;
}

COLORREF TDrv3D::Shade(DPOINT3 p1, DPOINT3 p2, DPOINT3 p3, bool fourthPower) {
  double s = 0.0;
  normalValid_ = ShadeValue(p1, p2, p3, fourthPower, s) ? 1 : 0;
  if (normalValid_ == 0) return 0;
  if (palette_ == nullptr) {
    // Without a palette the shade is a grey level.
    const auto level = static_cast<BYTE>(std::clamp(s, 0.0, 1.0) * 255.0);
    return isTrueColor_ ? RGB(level, level, level) : level;
  }
  return isTrueColor_ ? palette_->ValueToColor(s) : palette_->ValueToIndexClamped(s);
}

COLORREF TDrv3D::ShadeColor(DPOINT3 p1, DPOINT3 p2, DPOINT3 p3) {
  return Shade(p1, p2, p3, false);
}

COLORREF TDrv3D::ShadeColorTransparent(DPOINT3 p1, DPOINT3 p2, DPOINT3 p3) {
  return Shade(p1, p2, p3, true);
}

void TDrv3D::DrawTriangle(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                          double y3, double z3) {
  Projected a, b, c;
  Project(view_, {x1, y1, z1}, a);
  Project(view_, {x2, y2, z2}, b);
  Project(view_, {x3, y3, z3}, c);
  const COLORREF colour = Shade(a.p, b.p, c.p, checkered_ != 0);
  if (normalValid_ == 1) FillTriangle(a.x, a.y, b.x, b.y, c.x, c.y, a.z, b.z, c.z, colour);
}

void TDrv3D::FillTriangle(double x1, double y1, double x2, double y2, double x3, double y3, float z1,
                          float z2, float z3, COLORREF colour) {
  FillTriangleRows(x1, y1, x2, y2, x3, y3, z1, z2, z3, colour, 0, Height() - 1);
}

void TDrv3D::FillTriangleRows(double x1, double y1, double x2, double y2, double x3, double y3, float z1,
                              float z2, float z3, COLORREF colour, int firstRow, int lastRow) {
  struct V {
    int x, y;
    float z;
  };
  const V v[3] = {{TruncatePixel(x1), TruncatePixel(y1), z1},
                  {TruncatePixel(x2), TruncatePixel(y2), z2},
                  {TruncatePixel(x3), TruncatePixel(y3), z3}};
  int top;
  if (!(v[1].y < v[0].y || v[2].y < v[0].y)) top = 0;
  else if (!(v[0].y < v[1].y || v[2].y < v[1].y)) top = 1;
  else top = 2;
  const int first = top == 0 ? 1 : 0, second = top == 2 ? 1 : 2;  // the other two, in order
  const V& T = v[top];
  const V& M = v[second].y < v[first].y ? v[second] : v[first];
  const V& B = v[second].y < v[first].y ? v[first] : v[second];
  const bool checkered = checkered_ != 0;
  const auto xT = static_cast<float>(T.x), xM = static_cast<float>(M.x), xB = static_cast<float>(B.x);
  // Rows outside the picture draw nothing; leaving them out keeps a huge
  // triangle from walking millions of empty rows.
  const int rowLo = std::max(T.y, firstRow), rowHi = std::min(B.y, lastRow);
  auto longEdge = [&](int y, int& xb, float& zb) {
    const float b = static_cast<float>(y - T.y) / static_cast<float>(B.y - T.y);
    xb = TruncatePixel((xB - xT) * b + xT + 0.5f);
    zb = T.z + (B.z - T.z) * b;
  };
  if (T.y == M.y) {
    if (T.y >= rowLo && T.y <= rowHi) Span(T.x, M.x, T.y, T.z, M.z, colour, checkered);
  } else {
    for (int y = std::max(T.y, rowLo); y <= std::min(M.y, rowHi); ++y) {
      const float a = static_cast<float>(y - T.y) / static_cast<float>(M.y - T.y);
      const int xa = TruncatePixel((xM - xT) * a + xT + 0.5f);
      const float za = T.z + (M.z - T.z) * a;
      int xb;
      float zb;
      longEdge(y, xb, zb);
      Span(xa, xb, y, za, zb, colour, checkered);
    }
  }
  if (M.y != B.y) {
    for (int y = std::max(M.y + 1, rowLo); y <= std::min(B.y, rowHi); ++y) {
      const float c = static_cast<float>(y - M.y) / static_cast<float>(B.y - M.y);
      const int xa = TruncatePixel((xB - xM) * c + xM + 0.5f);
      const float za = M.z + (B.z - M.z) * c;
      int xb;
      float zb;
      longEdge(y, xb, zb);
      Span(xa, xb, y, za, zb, colour, checkered);
    }
  }
}

void TDrv3D::FillSpan(int xa, int xb, int y, float za, float zb, COLORREF colour) {
  Span(xa, xb, y, za, zb, colour, false);
}

void TDrv3D::FillSpanCheckered(int xa, int xb, int y, float za, float zb, COLORREF colour) {
  Span(xa, xb, y, za, zb, colour, true);
}

void TDrv3D::Span(int xa, int xb, int y, float za, float zb, COLORREF colour, bool checkered) {
  if (!RowDrawn(y) || !depthBits_) return;
  if (xa > xb) {
    std::swap(xa, xb);
    std::swap(za, zb);
  }
  if (xa < 0) xa = 0;
  if (xa >= Width() || xb < 0 || y < 0 || y >= Height()) return;
  if (xb >= Width()) xb = Width() - 1;
  const int bits = BitsPerPixel();
  if (bits != 8 && bits != 24) return;
  // The end depths stay where they were: what is left of the span after
  // clipping spreads them over its own pixels.
  const int n = xb - xa + 1;
  const float step = (zb - za) / static_cast<float>(n);
  float* depth = depthBits_ + static_cast<std::size_t>(y) * Width();
  std::uint8_t* row = PixelRow(y);
  const auto red = static_cast<std::uint8_t>(GetRValue(colour));
  const auto green = static_cast<std::uint8_t>(GetGValue(colour));
  const auto blue = static_cast<std::uint8_t>(GetBValue(colour));
  const auto index = static_cast<std::uint8_t>(colour & 0xFF);
  auto put = [&](int x, float z) {
    if (z < depth[x]) return;
    depth[x] = z;
    if (bits == 24) {
      std::uint8_t* p = row + 3 * x;
      p[0] = blue;
      p[1] = green;
      p[2] = red;
    } else {
      row[x] = index;
    }
  };
  if (checkered) {
    // Only the pixels of odd x + y, each at its own point of the run.
    for (int x = xa + (((xa + y) & 1) == 0 ? 1 : 0); x <= xb; x += 2) put(x, za + static_cast<float>(x - xa) * step);
    return;
  }
  // The depth runs on by one step per pixel.
  float z = za;
  for (int x = xa; x <= xb; ++x, z += step) put(x, z);
}

void TDrv3D::Point3D(double x, double y, double z, COLORREF colour) {
  const DPOINT3 p = object_.PointToGlobal({x, y, z});
  PutPixel3D(p.x, p.y, p.z, colour);
}

void TDrv3D::Line3D(double x1, double y1, double z1, double x2, double y2, double z2, COLORREF colour) {
  const DPOINT3 kept = curModel_;
  const DPOINT3 p1 = object_.PointToGlobal({x1, y1, z1}), p2 = object_.PointToGlobal({x2, y2, z2});
  MoveTo(p1.x, p1.y, p1.z);
  LineTo(p2.x, p2.y, p2.z, colour);
  MoveTo(kept.x, kept.y, kept.z);
}

void TDrv3D::Triangle3D(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                        double y3, double z3, int checkered) {
  checkered_ = checkered;
  const DPOINT3 a = object_.PointToGlobal({x1, y1, z1}), b = object_.PointToGlobal({x2, y2, z2}),
                c = object_.PointToGlobal({x3, y3, z3});
  DrawTriangle(a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z);
}

namespace {

// Surfaces of at least this many cells are sampled and filled on the cores.
constexpr int kParallelCells = 4096;
// Columns sampled at once: their points are kept until they are filled.
constexpr int kChunkCells = 1 << 16;

}  // namespace

TDrv3D::ShadeTable TDrv3D::MakeShadeTable() const {
  ShadeTable t;
  if (palette_ == nullptr) return t;
  const int count = palette_->RangeCount();
  t.first = static_cast<int>(palette_->IndexInRange(0) & 0xFFFF);
  t.last = std::max(t.first + count - 1, t.first);
  t.count = count;
  for (int k = 0; k <= t.last - t.first; ++k)
    t.colours.push_back(isTrueColor_ ? palette_->ColorInRange(k) : palette_->IndexInRange(k));
  return t;
}

bool TDrv3D::ShadeCell(DPOINT3 p1, DPOINT3 p2, DPOINT3 p3, bool fourthPower, const ShadeTable& table,
                       COLORREF& colour) const {
  double s = 0.0;
  if (!ShadeValue(p1, p2, p3, fourthPower, s)) return false;
  if (std::isnan(s)) s = 0.0;  // as the palette's look-up takes it
  if (table.colours.empty()) {
    const auto level = static_cast<BYTE>(std::clamp(s, 0.0, 1.0) * 255.0);
    colour = isTrueColor_ ? RGB(level, level, level) : level;
    return true;
  }
  // The palette's own look-up: first + (count − 1) s, truncated and kept
  // in the selected range.
  const double i = std::trunc(table.first + (table.count - 1) * s);
  const int entry = static_cast<int>(std::clamp(i, static_cast<double>(table.first), static_cast<double>(table.last)));
  colour = table.colours[static_cast<std::size_t>(entry - table.first)];
  return true;
}

TDrv3D::CellRows TDrv3D::RowsOf(const Cell& c) {
  if (!c.valid) return {};
  const int rows[4] = {TruncatePixel(c.A.y), TruncatePixel(c.B.y), TruncatePixel(c.C.y), TruncatePixel(c.D.y)};
  return {*std::min_element(rows, rows + 4), *std::max_element(rows, rows + 4)};
}

void TDrv3D::FillCell(const Cell& c, int rowLo, int rowHi) {
  if (!c.valid) return;
  FillTriangleRows(c.A.x, c.A.y, c.B.x, c.B.y, c.C.x, c.C.y, c.A.z, c.B.z, c.C.z, c.colour, rowLo, rowHi);
  FillTriangleRows(c.A.x, c.A.y, c.C.x, c.C.y, c.D.x, c.D.y, c.A.z, c.C.z, c.D.z, c.colour, rowLo, rowHi);
}

void TDrv3D::DrawSurface(TSurfaceFunction f, int nu, int nv, int checkered) {
  checkered_ = checkered;
  if (nu < 1 || nv < 1) return;
  const TRigidTransform T = object_.Within(view_);
  const double du = 1.0 / nu, dv = 1.0 / nv;
  const bool fourth = checkered_ != 0;
  const ShadeTable table = MakeShadeTable();
  auto eval = [&](double u, double v, Projected& out) {
    double x, y, z;
    f(u, v, &x, &y, &z);
    Project(T, {x, y, z}, out);
  };
  auto store = [&](const Projected& A, const Projected& B, const Projected& C, const Projected& D, Cell& c) {
    c.A = A;
    c.B = B;
    c.C = C;
    c.D = D;
    c.valid = ShadeCell(A.p, B.p, C.p, fourth, table, c.colour);
  };
  // Column i: the first cell from four points, each further one from two.
  auto sampleColumn = [&](int i, Cell* out) {
    const double u = i * du;
    Projected A, B, C, D;
    eval(u, 0.0, A);
    eval(u + du, 0.0, B);
    eval(u + du, dv, C);
    eval(u, dv, D);
    store(A, B, C, D, out[0]);
    for (int j = 1; j < nv; ++j) {
      const double v = j * dv;
      A = D;
      B = C;
      eval(u + du, v + dv, C);
      eval(u, v + dv, D);
      store(A, B, C, D, out[j]);
    }
  };
  const int lastRow = Height() - 1;
  std::vector<Cell> cells;
  bool lastValid = false;  // the shade of the last cell, as the serial walk leaves it
  if (static_cast<long long>(nu) * nv < kParallelCells) {
    cells.resize(static_cast<std::size_t>(nv));
    for (int i = 0; i < nu; ++i) {
      sampleColumn(i, cells.data());
      for (const Cell& c : cells) FillCell(c, 0, lastRow);
    }
    lastValid = cells.back().valid;
  } else {
    TThreadPool& pool = TThreadPool::Shared();
    const int chunk = std::max(1, kChunkCells / nv);
    cells.resize(static_cast<std::size_t>(std::min(chunk, nu)) * nv);
    std::vector<CellRows> reach(cells.size());
    const int bands = std::max(1, std::min(pool.Threads(), Height()));
    for (int first = 0; first < nu; first += chunk) {
      const int columns = std::min(chunk, nu - first);
      pool.ParallelFor(columns, 1, [&](std::ptrdiff_t b, std::ptrdiff_t e) {
        for (std::ptrdiff_t k = b; k < e; ++k) {
          const std::size_t at = static_cast<std::size_t>(k) * nv;
          sampleColumn(first + static_cast<int>(k), &cells[at]);
          for (std::size_t j = at; j < at + static_cast<std::size_t>(nv); ++j) reach[j] = RowsOf(cells[j]);
        }
      });
      const std::size_t used = static_cast<std::size_t>(columns) * nv;
      pool.ParallelFor(bands, 1, [&](std::ptrdiff_t b, std::ptrdiff_t e) {
        for (std::ptrdiff_t band = b; band < e; ++band) {
          const int rowLo = static_cast<int>(SliceBegin(Height(), bands, static_cast<int>(band)));
          const int rowHi = static_cast<int>(SliceBegin(Height(), bands, static_cast<int>(band) + 1)) - 1;
          for (std::size_t k = 0; k < used; ++k)
            if (reach[k].last >= rowLo && reach[k].first <= rowHi) FillCell(cells[k], rowLo, rowHi);
        }
      });
      lastValid = cells[used - 1].valid;
    }
  }
  normalValid_ = lastValid ? 1 : 0;
}
