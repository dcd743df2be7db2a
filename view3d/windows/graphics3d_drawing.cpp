// The four drawing modes of the 3-D plot, the coordinate grid and legend of
// the two map modes.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gdi/gdi.h"
#include "ui/dialogs/dialog_utilities.h"
#include "ui/graphs/o_font.h"
#include "ui/pictures/o_palette.h"
#include "view3d/windows/graphics3d.h"
#include "view3d/windows/software_rasteriser.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

int Quadrant(double angle) { return std::abs((static_cast<int>(angle) % 360) / 90); }

}  // namespace

float TGraphics3D::Bilinear(float fx, float fy, int i, int j) const {
  float tx = fx - static_cast<float>(i), ty = fy - static_cast<float>(j);
  if (i >= nx) {
    i = nx - 1;
    tx = 0;
  }
  if (j >= ny) {
    j = ny - 1;
    ty = 0;
  }
  const float z00 = Value(i, j);
  const bool right = i < nx - 1, up = j < ny - 1;
  const float z10 = right ? Value(i + 1, j) : z00;
  const float z01 = up ? Value(i, j + 1) : z00;
  const float z11 = right && up ? Value(i + 1, j + 1) : z00;
  const float a = z00 + (z10 - z00) * tx;
  const float b = z01 + (z11 - z01) * tx;
  return a + (b - a) * ty;
}

void TGraphics3D::SurfacePoint(double u, double v, double* x, double* y, double* z) const {
  *x = scale * u;
  *y = scale * v;
  const float fx = static_cast<float>(lastColumn + 1 - firstColumn) * static_cast<float>(u) + static_cast<float>(firstColumn);
  const float fy = static_cast<float>(lastRow + 1 - firstRow) * static_cast<float>(v) + static_cast<float>(firstRow);
  *z = Height(Bilinear(fx, fy, static_cast<int>(fx), static_cast<int>(fy)));
}

void TGraphics3D::SetupObliqueView() {
  if (!zRangeValid) ComputeZRange();
  // Whole turns of the surface come back exactly to where they started.
  viewTransform = ViewPlacement(DPOINT3{0, 0, angle * kPi / 180.0}, DPOINT3{});
  const TProector projection;
  const TProjectedRect r = projection.ProjectUnitCube(viewTransform);
  const double w = std::fabs(r.xmax - r.xmin), h = std::fabs(r.ymax - r.ymin);
  scale = 0.85 * std::min(imageWidth / w, imageHeight / h);
  zFactor = 1.1 * scale / (zMax - zMin);
  zOffset = 1.1 * scale * zMin / (zMax - zMin);
  driver->SetView(DPOINT3{0, 0, angle * kPi / 180.0}, DPOINT3{});
  driver->SetViewAngles(projection.theta, projection.phi);
  driver->SetCenter(imageWidth * 0.5 - 0.5 * (r.xmin + r.xmax) * scale,
                    imageHeight * 0.47 - 0.5 * (r.ymin + r.ymax) * scale);
}

void TGraphics3D::ImagePoint(double x, double y, double z, double& ix, double& iy) const {
  const DPOINT3 p = driver->View().PointToGlobal({x, y, z});
  ix = driver->Projection().X(p);
  iy = driver->Projection().Y(p);
}

void TGraphics3D::DrawSolidAxonom() {
  SetWaitCursor();
  SetupObliqueView();
  if (surfaceScaleFirst != -1 && palette) palette->SelectScaleRange(surfaceScaleFirst, surfaceScaleLast);
  TDrv3D* d = BeginRaster();
  d->Clear(plotBackground);
  const auto point = [this](double u, double v, double* x, double* y, double* z) { SurfacePoint(u, v, x, y, z); };
  d->DrawSurface(point, gridU, gridV, 0);
  // The box drawn next shows the picture anyway.
  EndDraw(!rangesSet);
  if (rangesSet) PaintAxes();
  drawMode = 1;
  SetArrowCursor();
}

void TGraphics3D::DrawDraftAxonom() {
  SetWaitCursor();
  SetupObliqueView();
  BeginRaster()->Clear(plotBackground);
  EndDraw(false);
  TMemoryDC& mem = *BeginMemDC();
  TBrush brush(plotBackground);
  TPen white(StandardColour(15), 1, PS_SOLID), base(plotBackground, 1, PS_SOLID);
  mem.SelectObject(brush);
  const int rows = lastRow - firstRow + 1;
  if (draftStep < 1) {
    draftStep = rows < 33 ? 1 : rows < 65 ? 2 : rows < 129 ? 4 : rows < 513 ? 8 : rows < 1025 ? 16 : 32;
  }
  const int q = Quadrant(angle);
  const bool upward = q == 0 || q == 3;
  // A one-row or one-column window has no spacing of its own.
  const double rowSpan = std::max(lastRow - firstRow, 1), columnSpan = std::max(lastColumn - firstColumn, 1);
  const double floor = Height(zMin);
  std::vector<POINT> points(static_cast<std::size_t>(lastColumn - firstColumn + 3));
  auto put = [&](std::size_t k, double x, double y, double z) {
    double ix, iy;
    ImagePoint(x, y, z, ix, iy);
    points[k] = {TruncatePixel(ix), TruncatePixel(iy)};
  };
  for (int r = upward ? firstRow : lastRow; upward ? r <= lastRow : r >= firstRow; r += upward ? draftStep : -draftStep) {
    const double y = (r - firstRow) * scale / rowSpan;
    put(0, 0, y, floor);
    std::size_t k = 1;
    for (int c = firstColumn; c <= lastColumn; ++c, ++k) put(k, (c - firstColumn) * scale / columnSpan, y, Height(Value(c, r)));
    put(k, scale, y, floor);
    mem.SelectObject(white);
    mem.Polygon(points.data(), static_cast<int>(points.size()));
    mem.SelectObject(base);
    mem.MoveTo(points.back().x, points.back().y);
    mem.LineTo(points.front().x, points.front().y);
    BlitBackBuffer();
  }
  mem.RestoreObjects();
  EndDraw(true);
  if (rangesSet) PaintAxes();
  drawMode = 2;
  SetArrowCursor();
}

void TGraphics3D::DrawSolidIsolines() {
  SetWaitCursor();
  if (!zRangeValid) ComputeZRange();
  if (mapScaleFirst != -1 && palette) palette->SelectScaleRange(mapScaleFirst, mapScaleLast);
  TDrv3D* d = BeginRaster();
  d->FillRows(StandardColour(0));
  const int W = imageWidth, H = imageHeight;
  const float spanX = static_cast<float>(lastColumn - firstColumn), spanY = static_cast<float>(lastRow - firstRow);
  const float lastX = static_cast<float>(std::max(W - 1, 1)), lastY = static_cast<float>(std::max(H - 1, 1));
  const int cornerX = std::max(nx - 2, 0), cornerY = std::max(ny - 2, 0);
  for (int y = 0; y < H; ++y) {
    const float fy = static_cast<float>(firstRow) + spanY * static_cast<float>(y) / lastY;
    const int j = std::min(static_cast<int>(fy), cornerY);
    for (int x = 0; x < W; ++x) {
      const float fx = static_cast<float>(firstColumn) + spanX * static_cast<float>(x) / lastX;
      const int i = std::min(static_cast<int>(fx), cornerX);
      const double t = std::min(std::fabs((ScaleValue(Bilinear(fx, fy, i, j)) - zMin) / (zMax - zMin)), 1.0);
      d->SetPixel(x, H - 1 - y, MapColour(t));
    }
  }
  EndDraw(true);
  if (mapGridOn) DrawMapGrid();
  drawMode = 3;
  SetArrowCursor();
}

void TGraphics3D::DrawDraftIsolines() {
  SetWaitCursor();
  if (!zRangeValid) ComputeZRange();
  if (mapScaleFirst != -1 && palette) palette->SelectScaleRange(mapScaleFirst, mapScaleLast);
  contourCellsX = std::min(nx, 64);
  contourCellsY = std::min(ny, 64);
  pixelsPerColumn = static_cast<double>(imageWidth) / (lastColumn - firstColumn + 1);
  pixelsPerRow = static_cast<double>(imageHeight) / (lastRow - firstRow + 1);
  {
    TMemoryDC& black = *BeginMemDC();
    TBrush brush(StandardColour(0));
    black.FillRect(TRect(0, 0, imageWidth, imageHeight), brush);
    EndDraw(false);
  }
  TMemoryDC& mem = *BeginMemDC();
  if (levelCount == 1) {
    DrawContour(mem, (zMin + zMax) / 2, 0.99);
    BlitBackBuffer();
  } else {
    const double delta = zMax - zMin;
    for (int k = 1; k <= levelCount; ++k) {
      DrawContour(mem, zMin + k * delta / (levelCount + 1), static_cast<double>(k) / (levelCount + 1));
      BlitBackBuffer();
    }
  }
  EndDraw(true);
  if (mapGridOn) DrawMapGrid();
  drawMode = 4;
  SetArrowCursor();
}

void TGraphics3D::DrawContour(TDC& dc, double level, double t) {
  TPen pen(MapColour(t), levelPenWidth, PS_SOLID);
  dc.SelectObject(pen);
  const double spanX = lastColumn - firstColumn, spanY = lastRow - firstRow;
  const int stepsX = std::max(contourCellsX - 1, 1), stepsY = std::max(contourCellsY - 1, 1);
  for (int s = 0; s < contourCellsY; ++s) {
    const int y0 = static_cast<int>(firstRow + spanY * s / stepsY);
    const int y1 = std::min(static_cast<int>(firstRow + spanY * (s + 1) / stepsY), ny - 1);
    for (int c = 0; c < contourCellsX; ++c) {
      const int x0 = static_cast<int>(firstColumn + spanX * c / stepsX);
      const int x1 = std::min(static_cast<int>(firstColumn + spanX * (c + 1) / stepsX), nx - 1);
      ContourCell(dc, level, x0, y0, x1, y1, ScaleValue(Value(x0, y0)), ScaleValue(Value(x1, y0)),
                  ScaleValue(Value(x1, y1)), ScaleValue(Value(x0, y1)));
    }
  }
  dc.RestorePen();
}

void TGraphics3D::ContourCell(TDC& dc, double level, int x0, int y0, int x1, int y1, double a, double b,
                              double c, double d) {
  struct Crossing {
    int x, y;
  } crossings[4];
  int count = 0;
  // Edges a–b (row y0), b–c (column x1), c–d (row y1), d–a (column x0).
  const double values[5] = {a, b, c, d, a};
  const int xs[5] = {x0, x1, x1, x0, x0}, ys[5] = {y0, y0, y1, y1, y0};
  for (int e = 0; e < 4; ++e) {
    const double p = values[e], q = values[e + 1];
    if (!((p < level && level <= q) || (q < level && level <= p))) continue;
    const double f = (p - level) / (p - q);
    const double column = xs[e] + f * (xs[e + 1] - xs[e]) - firstColumn;
    const double row = ys[e] + f * (ys[e + 1] - ys[e]) - firstRow;
    crossings[count++] = {static_cast<int>(column * pixelsPerColumn),
                          imageHeight - 1 - static_cast<int>(row * pixelsPerRow)};
  }
  auto segment = [&](const Crossing& u, const Crossing& v) {
    dc.MoveTo(u.x, u.y);
    dc.LineTo(v.x, v.y);
  };
  if (count == 2) {
    segment(crossings[0], crossings[1]);
  } else if (count == 4) {
    if (a >= b) {
      segment(crossings[0], crossings[3]);
      segment(crossings[1], crossings[2]);
    } else {
      segment(crossings[0], crossings[1]);
      segment(crossings[2], crossings[3]);
    }
  }
}

void TGraphics3D::DrawMapGrid() {
  if (!rangesSet) return;
  TMemoryDC& mem = *BeginMemDC();
  mem.SetTextColor(StandardColour(textColor));
  mem.SetBkColor(StandardColour(0));
  TOFont upright("Arial", fontHeight, 0, 0), turned("Arial", fontHeight - 1, 0, 0);
  turned.SetEscapement(900);
  upright.Create();
  turned.Create();
  const int W = imageWidth, H = imageHeight;
  const COLORREF dots = StandardColour(mapGridColor);
  turned.SelectInto(mem);
  auto horizontal = [&](double v) {
    const int row = static_cast<int>((yMax - v) / (yMax - yMin) * H);
    for (int x = 0; x < W; x += 4) ::SetPixel(mem, x, row, dots);
    if (!labelsOn) return;
    const std::string text = FormatLabel(v, labelWidth, labelDigits);
    const int w = mem.GetTextExtent(text.c_str()).cx;
    if (row - w / 2 >= 0 && row + w / 2 <= H - fontHeight - 5) mem.TextOut(5, row + w / 2, text.c_str());
  };
  if (mapGridStepY > 0) {
    for (double v = mapGridY0; v < yMax; v += mapGridStepY) horizontal(v);
    for (double v = mapGridY0; v > yMin; v -= mapGridStepY) horizontal(v);
  }
  upright.SelectInto(mem);
  auto vertical = [&](double v) {
    const int column = static_cast<int>((v - xMin) / (xMax - xMin) * W);
    for (int y = 0; y < H; y += 4) ::SetPixel(mem, column, y, dots);
    if (!labelsOn) return;
    const std::string text = FormatLabel(v, labelWidth, labelDigits);
    const int w = mem.GetTextExtent(text.c_str()).cx;
    if (column - w / 2 >= 0 && column + w / 2 <= W) mem.TextOut(column - w / 2, H - fontHeight - 5, text.c_str());
  };
  if (mapGridStepX > 0) {
    for (double v = mapGridX0; v < xMax; v += mapGridStepX) vertical(v);
    for (double v = mapGridX0; v > xMin; v -= mapGridStepX) vertical(v);
  }
  DrawLegend(mem);
  mem.RestoreObjects();
  EndDraw(true);
}

void TGraphics3D::DrawLegend(TDC& dc) {
  TPen frame(StandardColour(mapGridColor), 1, PS_SOLID);
  TBrush black(StandardColour(0));
  dc.SelectObject(frame);
  dc.SelectObject(black);
  dc.Rectangle(legendX, legendY, legendX + legendWidth, legendY + legendHeight);
  const int barWidth = legendWidth - 2 * legendMarginX;
  for (int x = legendX + legendMarginX; x < legendX + legendWidth - legendMarginX; ++x) {
    TPen bar(MapColour(static_cast<double>(x - legendX - legendMarginX) / barWidth), 1, PS_SOLID);
    dc.SelectObject(bar);
    dc.MoveTo(x, legendY + legendMarginY);
    dc.LineTo(x, legendY + legendMarginY + legendBarHeight);
    dc.RestorePen();
  }
  dc.SetTextColor(StandardColour(textColor));
  dc.SetBkColor(StandardColour(0));
  const int top = legendY + legendMarginY + legendBarHeight + 1;
  const std::string low = FormatLabel(zMin, labelWidth, labelDigits);
  const std::string middle = FormatLabel(MiddleValue(), labelWidth, labelDigits);
  const std::string high = FormatLabel(zMax, labelWidth, labelDigits);
  dc.TextOut(legendX + legendMarginX + 2, top, low.c_str());
  dc.TextOut(legendX + legendWidth / 2 - dc.GetTextExtent(middle.c_str()).cx / 2, top, middle.c_str());
  dc.TextOut(legendX + legendWidth - legendMarginX - 2 - dc.GetTextExtent(high.c_str()).cx, top, high.c_str());
}
