#include "view3d/windows/graphics3d.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/number_formatting.h"
#include "platform/controls/menu.h"
#include "platform/controls/message_box.h"
#include "platform/framework/scroller.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "ui/dialogs/menu_3d.h"
#include "ui/graphs/fast_graph.h"
#include "ui/graphs/o_font.h"
#include "ui/pictures/o_palette.h"
#include "view3d/windows/palette_3d.h"
#include "view3d/windows/software_rasteriser.h"

namespace {

constexpr DWORD kPlotStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
constexpr int kResizeSides[] = {150, 250, 350, 450};
constexpr int kResizeFonts[] = {10, 12, 14, 14};
constexpr int kQualityGrids[] = {64, 128, 256, 512, 1024};
constexpr int kDraftSteps[] = {1, 2, 4, 8, 16, 32};
constexpr int kZoomFactors[] = {2, 5, 10};

int FontHeightForWidth(int w) {
  if (w <= 150) return 10;
  if (w <= 200) return 11;
  if (w <= 250) return 12;
  if (w <= 300) return 13;
  return 14;
}

void Append(HMENU menu, UINT id, const char* text, bool enabled) {
  ::AppendMenu(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), id, text);
}

void AppendPopup(HMENU menu, HMENU sub, const char* text, bool enabled) {
  ::AppendMenu(menu, MF_POPUP | (enabled ? MF_ENABLED : MF_GRAYED), reinterpret_cast<UINT_PTR>(sub), text);
}

}  // namespace

std::string FormatLabel(double v, int width, int digits) { return DoubleToText(v, width, digits, 1e-8); }

DEFINE_RESPONSE_TABLE1(TGraphics3D, TPaint3D)
  EV_WM_RBUTTONDOWN,
  EV_WM_SETFOCUS,
  EV_COMMAND(CM_G3D_SOLID_AXONOM, CmSolidAxonom),
  EV_COMMAND(CM_G3D_DRAFT_AXONOM, CmDraftAxonom),
  EV_COMMAND(CM_G3D_SOLID_ISOLINES, CmSolidIsolines),
  EV_COMMAND(CM_G3D_DRAFT_ISOLINES, CmDraftIsolines),
  EV_COMMAND_AND_ID(300, CmRotate),
  EV_COMMAND_AND_ID(301, CmRotate),
  EV_COMMAND_AND_ID(302, CmRotate),
  EV_COMMAND_AND_ID(350, CmQuality),
  EV_COMMAND_AND_ID(351, CmQuality),
  EV_COMMAND_AND_ID(352, CmQuality),
  EV_COMMAND_AND_ID(353, CmQuality),
  EV_COMMAND_AND_ID(354, CmQuality),
  EV_COMMAND_AND_ID(355, CmQuality),
  EV_COMMAND(CM_G3D_DUPLICATE, CmDuplicate),
  EV_COMMAND(CM_G3D_RANGE_INFO, CmRangeInfo),
  EV_COMMAND_AND_ID(380, CmXYZoom),
  EV_COMMAND_AND_ID(381, CmXYZoom),
  EV_COMMAND_AND_ID(382, CmXYZoom),
  EV_COMMAND_AND_ID(383, CmXYZoom),
  EV_COMMAND_AND_ID(390, CmZScale),
  EV_COMMAND_AND_ID(391, CmZScale),
  EV_COMMAND_AND_ID(392, CmZScale),
  EV_COMMAND_AND_ID(393, CmZScale),
  EV_COMMAND_AND_ID(400, CmResize),
  EV_COMMAND_AND_ID(401, CmResize),
  EV_COMMAND_AND_ID(402, CmResize),
  EV_COMMAND_AND_ID(403, CmResize),
END_RESPONSE_TABLE;

TGraphics3D::TGraphics3D(TWindow* parent, const char* title, int x, int y, int width, int height,
                         int imageW, int imageH, unsigned style, COLORREF bk, TOPalette* pal)
    : TPaint3D(parent, title, x, y, width, height, imageW, imageH, style, bk, pal), plotBackground(bk) {
  fontHeight = FontHeightForWidth(width);
  LegendLayout();
}

TGraphics3D::~TGraphics3D() = default;

const char* TGraphics3D::GetClassName() { return "Graphics3D"; }

void TGraphics3D::SetupWindow() {
  TPaint3D::SetupWindow();
  const int bits = screenBits;
  if (bits < 8) {
    MessageBox("Graphics-3D requires 8-bit color mode or higher!", "Warning", MB_ICONSTOP);
    isTrueColor = 0;  // palette indices, as on an 8-bit screen
  } else {
    isTrueColor = bits == 8 ? 0 : 1;
  }
}

void TGraphics3D::LegendLayout() {
  legendMarginX = 3;
  legendMarginY = 3;
  legendBarHeight = 10;
  legendWidth = static_cast<int>(130.0 * std::sqrt(imageWidth / 350.0));
  legendHeight = legendBarHeight + fontHeight + 2 * legendMarginY + 2;
  legendX = imageWidth - legendWidth - 5;
  legendY = 2;
}

void TGraphics3D::SetRanges(double x0, double x1, double y0, double y1) {
  xMin = xMin0 = x0;
  xMax = xMax0 = x1;
  yMin = yMin0 = y0;
  yMax = yMax0 = y1;
  rangesSet = 1;
}

void TGraphics3D::SetSurfaceScales(int first, int last) {
  surfaceScaleFirst = first;
  surfaceScaleLast = last;
}

void TGraphics3D::SetMapScales(int first, int last) {
  mapScaleFirst = first;
  mapScaleLast = last;
}

void TGraphics3D::SetMapGrid(double x0, double y0, double stepX, double stepY, int colour, int labels) {
  mapGridX0 = x0;
  mapGridY0 = y0;
  mapGridStepX = stepX;
  mapGridStepY = stepY;
  mapGridColor = colour;
  labelsOn = labels;
  mapGridOn = 1;
}

void TGraphics3D::StoreData(const float* values, int columns, int rows) {
  nx = std::max(columns, 0);
  ny = std::max(rows, 0);
  data.assign(values, values + static_cast<std::size_t>(nx) * ny);
  if (data.empty()) {
    // An empty grid is shown as one zero value.
    nx = ny = 1;
    data.assign(1, 0.0f);
  }
  zoom = 1;
  firstColumn = firstRow = 0;
  lastColumn = nx - 1;
  lastRow = ny - 1;
  // New data has a range of its own.
  zRangeValid = 0;
}

void TGraphics3D::SetData(const float* values, int columns, int rows) {
  StoreData(values, columns, rows);
  DrawSolidAxonom();
}

void TGraphics3D::SetMapData(const float* values, int columns, int rows) {
  StoreData(values, columns, rows);
  DrawSolidIsolines();
}

void TGraphics3D::ComputeZRange() {
  zMin = 1e20;
  zMax = -1e20;
  for (const double v : data) {
    if (v < zMin) zMin = v;
    if (v > zMax) zMax = v;
  }
  if (zMin == zMax) zMax = zMin == 0.0 ? 1.0 : zMin + 1.5 * std::fabs(zMin);
  zRangeValid = 1;
  SetValueScale(zScaleType);
}

void TGraphics3D::SetValueScale(int type) {
  zScaleType = type;
  const double range = zMax - zMin;
  switch (type) {
    case 1:
    case 2:
      power = type == 1 ? 0.5 : 0.25;
      powFactor = range / std::pow(range, power);
      break;
    case 3:
      power = 1.0;
      logEps = 1e-5;
      logFactor = range / std::log((range + logEps) / logEps);
      logOffset = zMin - logFactor * std::log(logEps);
      break;
    default:
      power = 1.0;
      break;
  }
}

double TGraphics3D::ScaleValue(double z) const {
  switch (zScaleType) {
    case 1:
    case 2: return zMin + powFactor * std::pow(std::fabs(z - zMin), power);
    case 3: return logFactor * std::log(z - zMin + logEps) + logOffset;
    default: return z;
  }
}

double TGraphics3D::MiddleValue() const {
  const double m = (zMin + zMax) / 2;
  switch (zScaleType) {
    case 1:
    case 2: return zMin + std::pow((m - zMin) / powFactor, 1.0 / power);
    case 3: return std::exp((m - logOffset) / logFactor) + zMin - logEps;
    default: return m;
  }
}

COLORREF TGraphics3D::StandardColour(int n) const {
  if (!isTrueColor && palette) return palette->PaletteIndex(n);
  return TOPalette::StandardColorRef(n);
}

COLORREF TGraphics3D::MapColour(double t) const {
  if (!palette) return TOPalette::StandardColorRef(static_cast<int>(t * 15));
  return isTrueColor ? palette->ValueToColor(t) : palette->ValueToIndexClamped(t);
}

void TGraphics3D::Redraw() {
  switch (drawMode) {
    case 1: DrawSolidAxonom(); break;
    case 2: DrawDraftAxonom(); break;
    case 3: DrawSolidIsolines(); break;
    case 4: DrawDraftIsolines(); break;
    default: break;
  }
}

void TGraphics3D::CmRotate(UINT id) {
  angle += id == CM_G3D_ROTATE_PLUS90 ? 90.0 : id == CM_G3D_ROTATE_MINUS90 ? 270.0 : 180.0;
  if (drawMode == 1 || drawMode == 2) Redraw();
}

void TGraphics3D::CmQuality(UINT id) {
  const int k = static_cast<int>(id) - CM_G3D_QUALITY_FIRST;
  if (drawMode == 1 && k >= 0 && k < 5) {
    gridU = gridV = kQualityGrids[k];
    DrawSolidAxonom();
  } else if (drawMode == 2 && k >= 0 && k < 6) {
    draftStep = kDraftSteps[k];
    DrawDraftAxonom();
  }
}

void TGraphics3D::CmXYZoom(UINT id) {
  const int px = clickPoint.x + (Scroller ? static_cast<int>(Scroller->XPos) : 0);
  const int py = clickPoint.y + (Scroller ? static_cast<int>(Scroller->YPos) : 0);
  const int ci = static_cast<int>(static_cast<double>(px) / imageWidth * (lastColumn - firstColumn) + firstColumn);
  const int cj = static_cast<int>(static_cast<double>(imageHeight - py) / imageHeight * (lastRow - firstRow) + firstRow);
  const int k = static_cast<int>(id) - CM_G3D_ZOOM_X2;
  if (k >= 0 && k < 3) zoom *= kZoomFactors[k];
  else zoom = 1;
  if (zoom == 1) {
    firstColumn = firstRow = 0;
    lastColumn = nx - 1;
    lastRow = ny - 1;
    xMin = xMin0;
    xMax = xMax0;
    yMin = yMin0;
    yMax = yMax0;
  } else {
    auto window = [this](int m, int c, int& first, int& last) {
      const int w = m / zoom;
      first = std::max(c - w / 2, 0);
      last = first + w;
      if (last > m - 1) {
        last = m - 1;
        first = last - w;
      }
    };
    window(nx, ci, firstColumn, lastColumn);
    window(ny, cj, firstRow, lastRow);
    const double columns = std::max(nx - 1, 1), rows = std::max(ny - 1, 1);
    xMin = (xMax0 - xMin0) * firstColumn / columns + xMin0;
    xMax = (xMax0 - xMin0) * lastColumn / columns + xMin0;
    yMin = (yMax0 - yMin0) * firstRow / rows + yMin0;
    yMax = (yMax0 - yMin0) * lastRow / rows + yMin0;
  }
  Redraw();
}

void TGraphics3D::CmZScale(UINT id) {
  if (!zRangeValid) ComputeZRange();
  SetValueScale(static_cast<int>(id) - CM_G3D_ZSCALE_FIRST);
  Redraw();
}

void TGraphics3D::CmResize(UINT id) {
  const int k = static_cast<int>(id) - CM_G3D_RESIZE_FIRST;
  if (k < 0 || k > 3) return;
  fontHeight = kResizeFonts[k];
  // The legend is laid out on the new picture width.
  imageWidth = kResizeSides[k];
  LegendLayout();
  SetImageSize(kResizeSides[k], kResizeSides[k]);
  Redraw();
}

HMENU TGraphics3D::BuildPopupMenu() const {
  const int mode = drawMode;
  const int R = lastRow - firstRow + 1;
  const int Z = std::min(lastColumn - firstColumn, lastRow - firstRow);
  HMENU menu = ::CreatePopupMenu();
  Append(menu, CM_G3D_SOLID_AXONOM, "Solid Axonom", mode != 0 && mode != 1);
  Append(menu, CM_G3D_DRAFT_AXONOM, "Draft Axonom", mode != 0 && mode != 2);
  Append(menu, CM_G3D_SOLID_ISOLINES, "Solid Isolines", mode != 0 && mode != 3);
  Append(menu, CM_G3D_DRAFT_ISOLINES, "Draft Isolines", mode != 0 && mode != 4);
  ::AppendMenu(menu, MF_SEPARATOR, 0, nullptr);

  HMENU rotation = ::CreatePopupMenu();
  Append(rotation, CM_G3D_ROTATE_PLUS90, " +90 ", true);
  Append(rotation, CM_G3D_ROTATE_MINUS90, " -90 ", true);
  Append(rotation, CM_G3D_ROTATE_180, " 180 ", true);
  AppendPopup(menu, rotation, "Rotation", mode == 1 || mode == 2);

  HMENU zoomMenu = ::CreatePopupMenu();
  Append(zoomMenu, CM_G3D_ZOOM_X2, "x2", Z / 2 >= 10 && mode != 1);
  Append(zoomMenu, CM_G3D_ZOOM_X5, "x5", Z / 5 >= 10 && mode != 1);
  Append(zoomMenu, CM_G3D_ZOOM_X10, "x10", Z / 10 >= 10 && mode != 1);
  Append(zoomMenu, CM_G3D_ZOOM_RESTORE, "Restore", zoom != 1);
  AppendPopup(menu, zoomMenu, "XY-Zoom", mode == 3 || mode == 4 || ((mode == 1 || mode == 2) && zoom != 1));

  HMENU zScale = ::CreatePopupMenu();
  const char* scales[] = {"Linear", "Power 1/2", "Power 1/4", "Logarithmic"};
  for (int k = 0; k < 4; ++k) Append(zScale, CM_G3D_ZSCALE_FIRST + k, scales[k], zScaleType != k);
  AppendPopup(menu, zScale, "Z-Scale", mode != 0);
  ::AppendMenu(menu, MF_SEPARATOR, 0, nullptr);

  HMENU resize = ::CreatePopupMenu();
  const char* sizes[] = {"150x150", "250x250", "350x350", "450x450"};
  for (int k = 0; k < 4; ++k)
    Append(resize, CM_G3D_RESIZE_FIRST + k, sizes[k], imageWidth != kResizeSides[k] || imageHeight != kResizeSides[k]);
  AppendPopup(menu, resize, "Resize", resizeEnabled != 0);

  HMENU quality = ::CreatePopupMenu();
  if (mode == 1) {
    const char* grids[] = {"64x64", "128x128", "256x256", "512x512", "1024x1024"};
    const int needs[] = {0, 0, 0, 256, 512};
    for (int k = 0; k < 5; ++k)
      if (R >= needs[k]) Append(quality, CM_G3D_QUALITY_FIRST + k, grids[k], gridU != kQualityGrids[k]);
  } else if (mode == 2) {
    const char* steps[] = {"1:1", "1:2", "1:4", "1:8", "1:16", "1:32"};
    const int needs[] = {0, 0, 64, 128, 256, 512};
    for (int k = 0; k < 6; ++k)
      if (R >= needs[k]) Append(quality, CM_G3D_QUALITY_FIRST + k, steps[k], draftStep != kDraftSteps[k]);
  }
  AppendPopup(menu, quality, "Quality", mode == 1 || (mode == 2 && R > 32));
  ::AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  Append(menu, CM_G3D_DUPLICATE, "Duplicate", mode != 0);
  return menu;
}

void TGraphics3D::PopupMenu(TPoint point) {
  if (!menuEnabled) return;
  HMENU menu = BuildPopupMenu();
  {
    TOMenu3D look(1);
    look.SetColors(RGB(0, 0, 127), RGB(192, 192, 192));
    look.SetSelectedColors(RGB(127, 0, 0), RGB(192, 192, 192));
    look.Attach(this, menu);
    TPoint screen = point;
    ClientToScreen(screen);
    ::TrackPopupMenu(menu, TPM_RIGHTBUTTON, screen.x, screen.y, 0, HWindow, nullptr);
  }
  ::DestroyMenu(menu);
}

void TGraphics3D::EvRButtonDown(UINT, TPoint& point) {
  DefaultProcessing();
  clickPoint = point;
  PopupMenu(point);
}

void TGraphics3D::EvSetFocus(HWND) {
  DefaultProcessing();
  if (palette && dc) {
    ::SelectPalette(*dc, palette->GetHandle(), false);
    ::RealizePalette(*dc);
  }
  Invalidate(false);
}

TGraphics3D* TGraphics3D::Duplicate() {
  const TRect frame = GetWindowRect();
  const TRect client = GetClientRect();
  char text[81] = {};
  GetWindowText(text, static_cast<int>(sizeof text));
  ++duplicateCount;
  char title[100];
  std::snprintf(title, sizeof title, "%s -%2d", text, duplicateCount);
  auto* copy = new TGraphics3D(Parent, title, frame.left + 24, frame.top + 24, client.Width(), client.Height(),
                               imageWidth, imageHeight, kPlotStyle | WS_MAXIMIZEBOX, background, palette);
  copy->Create();
  copy->SetPalette(palette);
  copy->menuEnabled = 0;
  TMemoryDC* mem = copy->BeginMemDC();
  driver->SetDIBitsToDevice(*mem, 0, 0);
  copy->EndDraw(true);
  return copy;
}

void TGraphics3D::ShowRangeInfo() {
  TPoint at(15, 30);
  ClientToScreen(at);
  auto* box = new TFastGraph(this, "Information", at.x, at.y, 150, 70, 150, 70,
                             WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
                             TOPalette::StandardColorRef(7), palette);
  box->Create();
  TDC& mem = box->BeginMemDraw();
  TOFont font("MS Sans Serif", 12, 0, 0);
  font.Create();
  font.SelectInto(mem);
  mem.SetTextColor(TOPalette::StandardColorRef(0));
  mem.SetBkColor(TOPalette::StandardColorRef(7));
  char line[80];
  if (rangesSet) std::snprintf(line, sizeof line, "%10.3e < X <%10.3e", xMin, xMax);
  else std::snprintf(line, sizeof line, " not defined < X < not defined");
  mem.TextOut(3, 7, line);
  if (rangesSet) std::snprintf(line, sizeof line, "%10.3e < Y <%10.3e", yMin, yMax);
  else std::snprintf(line, sizeof line, " not defined < Y < not defined");
  mem.TextOut(3, 27, line);
  std::snprintf(line, sizeof line, "%10.3e < Z <%10.3e", zMin, zMax);
  mem.TextOut(3, 47, line);
  mem.RestoreObjects();
  box->EndDraw(true);
}

TGraphics3D* ShowGraphics3D(TWindow* parent, const char* title, TPoint position, TSize size,
                            const float* values, int n, double pitch, double, double gridStep, int mode,
                            int quality) {
  CreatePalette3D();
  auto* plot = new TGraphics3D(parent, title, position.x, position.y, size.cx, size.cy, size.cx, size.cy,
                               kPlotStyle, TOPalette::StandardColorRef(0), Palette3D);
  plot->Create();
  plot->SetSurfaceScales(7, 7);
  plot->SetMapScales(9, 13);
  const double h = (n / 2) * pitch;
  plot->SetRanges(-h, h, -h, h);
  if (gridStep > 0) plot->SetMapGrid(h, h, gridStep, gridStep, 7, 1);
  const int cells = std::max(quality, 1);
  plot->SetQualityCells(cells);
  if (mode == 3) plot->SetMapData(values, n, n);
  else plot->SetData(values, n, n);
  return plot;
}
