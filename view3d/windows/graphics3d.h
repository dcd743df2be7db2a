#pragma once
// TGraphics3D: a grid of float values (a PSF, an MTF, an image) shown in a
// pop-up window as a surface seen obliquely ("Solid Axonom" shaded, "Draft
// Axonom" as profile lines) or from above ("Solid Isolines" colour map,
// "Draft Isolines" contours), steered by a right-button pop-up menu:
// rotation, zoom into part of the grid, value scales, picture size, quality
// and frozen copies. The window keeps its own copy of the grid.

#include <string>
#include <vector>

#include "view3d/transform_3d.h"
#include "view3d/windows/paint3d.h"

class TDC;

// Commands of the pop-up menu.
enum TGraphics3DCommand {
  CM_G3D_ROTATE_PLUS90 = 300,
  CM_G3D_ROTATE_MINUS90 = 301,
  CM_G3D_ROTATE_180 = 302,
  CM_G3D_SOLID_AXONOM = 310,
  CM_G3D_DRAFT_AXONOM = 320,
  CM_G3D_SOLID_ISOLINES = 330,
  CM_G3D_DRAFT_ISOLINES = 340,
  CM_G3D_QUALITY_FIRST = 350,  // … 355
  CM_G3D_DUPLICATE = 360,
  CM_G3D_RANGE_INFO = 370,
  CM_G3D_ZOOM_X2 = 380,
  CM_G3D_ZOOM_X5 = 381,
  CM_G3D_ZOOM_X10 = 382,
  CM_G3D_ZOOM_RESTORE = 383,
  CM_G3D_ZSCALE_FIRST = 390,  // linear, power 1/2, power 1/4, logarithmic
  CM_G3D_RESIZE_FIRST = 400,  // 150, 250, 350, 450 pixels square
};

class TGraphics3D : public TPaint3D {
 public:
  TGraphics3D(TWindow* parent, const char* title, int x, int y, int width, int height, int imageWidth,
              int imageHeight, unsigned style, COLORREF background, TOPalette* palette);
  ~TGraphics3D() override;

  const char* GetClassName() override;
  void SetupWindow() override;

  void SetRanges(double xMin, double xMax, double yMin, double yMax);
  void SetSurfaceScales(int first, int last);
  void SetMapScales(int first, int last);
  void SetMapGrid(double x0, double y0, double stepX, double stepY, int colour, int labels);
  // Cells across and along the solid surface.
  void SetQualityCells(int cells) { gridU = gridV = cells; }
  // Copies the grid (nx × ny, row by row), shows all of it and draws
  // "Solid Axonom" or "Solid Isolines"; the value range is found anew.
  void SetData(const float* values, int nx, int ny);
  void SetMapData(const float* values, int nx, int ny);

  // The drawing routines of the four modes and the box over the oblique ones.
  void DrawSolidAxonom();
  void DrawDraftAxonom();
  void DrawSolidIsolines();
  void DrawDraftIsolines();
  void PaintAxes();
  void Redraw();  // in the current mode

  // The menu as it would pop up now (the caller destroys it).
  HMENU BuildPopupMenu() const;
  void PopupMenu(TPoint point);
  // Opens the frozen copy and returns it.
  TGraphics3D* Duplicate();
  void ShowRangeInfo();

  // Value scale of z (maps zMin to zMin and zMax to zMax).
  double ScaleValue(double z) const;
  // The grid value whose scaled value is the middle of the range.
  double MiddleValue() const;

  // State the menu and tests read.
  int DrawMode() const { return drawMode; }
  double Angle() const { return angle; }
  int Zoom() const { return zoom; }
  int GridU() const { return gridU; }
  int DraftStep() const { return draftStep; }
  int ZScaleType() const { return zScaleType; }
  double ZMin() const { return zMin; }
  double ZMax() const { return zMax; }
  void IndexWindow(int& c0, int& r0, int& c1, int& r1) const {
    c0 = firstColumn;
    r0 = firstRow;
    c1 = lastColumn;
    r1 = lastRow;
  }
  void CurrentRanges(double& x0, double& x1, double& y0, double& y1) const {
    x0 = xMin;
    x1 = xMax;
    y0 = yMin;
    y1 = yMax;
  }
  int FontHeight() const { return fontHeight; }
  int MenuEnabled() const { return menuEnabled; }
  void SetClickPoint(TPoint p) { clickPoint = p; }
  const TRigidTransform& ViewTransform() const { return viewTransform; }
  double Scale() const { return scale; }
  double ZFactor() const { return zFactor; }
  double ZOffset() const { return zOffset; }

  void CmRotate(UINT id);
  void CmQuality(UINT id);
  void CmXYZoom(UINT id);
  void CmZScale(UINT id);
  void CmResize(UINT id);
  void CmDuplicate() { Duplicate(); }
  void CmRangeInfo() { ShowRangeInfo(); }
  void CmSolidAxonom() { DrawSolidAxonom(); }
  void CmDraftAxonom() { DrawDraftAxonom(); }
  void CmSolidIsolines() { DrawSolidIsolines(); }
  void CmDraftIsolines() { DrawDraftIsolines(); }

  // The point of "Solid Axonom" at (u, v), for the rasteriser.
  void SurfacePoint(double u, double v, double* x, double* y, double* z) const;

 protected:
  void EvRButtonDown(UINT modKeys, TPoint& point);
  void EvSetFocus(HWND lost);

 private:
  void StoreData(const float* values, int nx, int ny);
  void ComputeZRange();
  void SetValueScale(int type);
  void LegendLayout();
  void SetupObliqueView();
  float Value(int i, int j) const { return data[static_cast<std::size_t>(j) * nx + i]; }
  float Bilinear(float fx, float fy, int i, int j) const;
  double Height(double value) const { return zFactor * ScaleValue(value) - zOffset; }
  COLORREF StandardColour(int n) const;
  COLORREF MapColour(double t) const;
  void ImagePoint(double x, double y, double z, double& ix, double& iy) const;
  void DrawContour(TDC& dc, double level, double t);
  void ContourCell(TDC& dc, double level, int x0, int y0, int x1, int y1, double a, double b, double c,
                   double d);
  void DrawMapGrid();
  void DrawLegend(TDC& dc);

  std::vector<float> data;
  int nx = 0, ny = 0;
  double zMin = 0.0, zMax = 1.0;
  double scale = 1.0;
  double zFactor = 1.0;
  double powFactor = 1.0, logFactor = 1.0, logOffset = 0.0;
  double logEps = 1e-5;
  double power = 1.0;
  int zScaleType = 0;
  double zOffset = 0.0;
  int firstColumn = 0, firstRow = 0, lastColumn = 0, lastRow = 0;
  COLORREF plotBackground;
  double angle = 0.0;
  int zRangeValid = 0;
  int drawMode = 0;
  int isTrueColor = 1;
  int surfaceScaleFirst = -1, surfaceScaleLast = -1;
  int mapScaleFirst = -1, mapScaleLast = -1;
  int menuEnabled = 1;
  int gridU = 128, gridV = 128;
  int duplicateCount = 0;
  int zoom = 1;
  TPoint clickPoint;
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  double xMin0 = 0, xMax0 = 0, yMin0 = 0, yMax0 = 0;
  int rangesSet = 0;
  int mapGridOn = 0;
  double mapGridX0 = 0, mapGridY0 = 0, mapGridStepX = 0, mapGridStepY = 0;
  int mapGridColor = 7;
  int levelCount = 10, levelPenWidth = 1;
  int contourCellsX = 0, contourCellsY = 0;
  double pixelsPerColumn = 0, pixelsPerRow = 0;
  int labelsOn = 0;
  int labelWidth = 5, labelDigits = 2;
  int fontHeight = 14;
  int textColor = 7;
  int resizeEnabled = 1;
  int draftStep = -1;
  int legendX = 0, legendY = 0, legendWidth = 0, legendHeight = 0;
  int legendMarginX = 3, legendMarginY = 3, legendBarHeight = 10;
  TRigidTransform viewTransform = ViewPlacement({}, {});

  DECLARE_RESPONSE_TABLE(TGraphics3D);
};

// Opens a plot of an n × n grid with neighbouring points pitch apart,
// centred on the origin. gridStep > 0 lays a coordinate grid of that
// spacing over the map modes. mode 3 starts with "Solid Isolines", any
// other with "Solid Axonom"; quality is the cells of the solid surface.
// The values are copied: the caller may free them at once.
TGraphics3D* ShowGraphics3D(TWindow* parent, const char* title, TPoint position, TSize size,
                            const float* values, int n, double pitch, double unused, double gridStep,
                            int mode, int quality);

// Every number printed on the plot: at most width characters, digits after
// the point, a magnitude of at most 1e-8 as "0".
std::string FormatLabel(double v, int width, int digits);
