#include "synthesis/windows/rgb_graph.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/win/win.h"
#include "ui/graphs/axes.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr UINT kSystemCommandBits = 0xFFF0;
// Margins of the diagram in the window: left, top, right, bottom pixels.
constexpr int kLeft = 17, kTop = 5, kRight = 5, kBottom = 15;
// The world window reaches a little past 0.8 so the last ticks show.
constexpr double kWorldMax = 0.801;
constexpr double kDiagramMax = 0.8;
constexpr double kAxisStep = 0.2;
constexpr int kAxisDivisions = 2;
constexpr double kAxisFontScale = 0.6;  // of the system font's height
constexpr int kGamutStep = 2;           // pixels between gamut samples
constexpr int kMarker = 4;
constexpr int kTextX = 155;
constexpr int kTextTop = 20, kTextLine = 15;

int AxisFontHeight() {
  LOGFONT system{};
  GetObject(GetStockObject(SYSTEM_FONT), sizeof system, &system);
  return static_cast<int>(std::trunc(kAxisFontScale * std::abs(system.lfHeight)));
}

}  // namespace

bool ColorChromaticity(COLORREF colour, double& x, double& y) {
  const double r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
  // The display primaries in CIE XYZ, scaled so that Y is the luminance of
  // the program's colour table.
  const double X = 2.7687 * r + 1.7516 * g + 1.1301 * b;
  const double Y = r + 4.5904 * g + 0.0601 * b;
  const double Z = 0.0565 * g + 5.5939 * b;
  const double s = X + Y + Z;
  if (s == 0.0) return false;
  x = X / s;
  y = Y / s;
  return true;
}

COLORREF FullBrightness(COLORREF colour) {
  const int r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
  const int m = std::max({r, g, b});
  if (m == 0) return 0;
  return RGB(r * 255 / m, g * 255 / m, b * 255 / m);
}

bool GamutColor(double x, double y, COLORREF& colour) {
  const double z = 1.0 - x - y;
  double c[3] = {0.4184 * x - 0.1587 * y - 0.0828 * z, -0.0912 * x + 0.2524 * y + 0.0157 * z,
                 0.0009 * x - 0.0025 * y + 0.1786 * z};
  double m = std::max({c[0], c[1], c[2]});
  if (m == 0.0) m = 1.0;
  for (double& v : c) {
    v = v / m * 255.0;
    // Rounding noise at the edge of the gamut is not a negative primary.
    if (v < 0.0 && v > -1.0) v = 0.0;
  }
  if (c[0] < 0.0 || c[1] < 0.0 || c[2] < 0.0) return false;
  colour = RGB(static_cast<int>(c[0]), static_cast<int>(c[1]), static_cast<int>(c[2]));
  return true;
}

DEFINE_RESPONSE_TABLE1(TRGBGraph, TGraph)
  EV_WM_SYSCOMMAND,
  EV_WM_DESTROY,
END_RESPONSE_TABLE;

TRGBGraph::TRGBGraph(TWindow* picture, int x, int y)
    : TGraph(picture, x, y, kReadoutSize, kReadoutSize, kReadoutStyle, 0),
      font_("MS Serif", 8, 0, 1) {}

TRGBGraph::~TRGBGraph() = default;

void TRGBGraph::SetMapping() {
  const TSize size = GetBitmapSize();
  SetViewport(kLeft, kTop, size.cx - kLeft - kRight, size.cy - kTop - kBottom, 1, 0);
  SetWorldWindow(0.0, kWorldMax, 0.0, kWorldMax);
}

void TRGBGraph::SetupWindow() {
  TGraph::SetupWindow();
  SetPen(PS_INSIDEFRAME, 1, kWhite);
  SetTextColor(kWhite);
  SetMapping();
  font_.Create();
  ShowColor(0, 0);
}

void TRGBGraph::DrawDiagram() {
  ResetPen();
  SetPen(PS_INSIDEFRAME, 1, kWhite);
  SetMapping();
  TOFont tickFont("MS Serif", AxisFontHeight(), 0, 1);
  DrawAxes(*this, kAxisStep, kAxisDivisions, kAxisStep, kAxisDivisions, 0, &tickFont);
  SetMarkerSize(1, 1);
  const TPoint p1 = WorldToDevice(0.0, kDiagramMax), p2 = WorldToDevice(kDiagramMax, 0.0);
  SelectFont(font_);
  TextOut(p1.x + 3, p1.y + 15, "Y", TA_LEFT | TA_BOTTOM);
  TextOut(p2.x - 10, p2.y - 2, "X", TA_LEFT | TA_BOTTOM);
  for (int px = p1.x; px < p2.x; px += kGamutStep)
    for (int py = p1.y; py < p2.y; py += kGamutStep) {
      double x = 0.0, y = 0.0;
      Mapping().DeviceToWorld(px, py, &x, &y);
      COLORREF colour = 0;
      if (GamutColor(x, y, colour)) DrawPointLocal(px - Mapping().Left(), py - Mapping().Top(), colour);
    }
}

void TRGBGraph::ShowColor(COLORREF colour, int trail) {
  SetStyle(kGraphToBitmap | kGraphStretch);
  if (trail == 0) {
    DrawDiagram();
    texts_.clear();
  }
  double x = 0.0, y = 0.0;
  if (ColorChromaticity(colour, x, y)) {
    SetMarkerSize(kMarker, kMarker);
    DrawPoint(x, y, FullBrightness(colour));
    if (trail == 0) {
      SelectFont(font_);
      const double values[] = {x, y, static_cast<double>(GetRValue(colour)),
                               static_cast<double>(GetGValue(colour)),
                               static_cast<double>(GetBValue(colour))};
      const char* formats[] = {"x=%6.3f", "y=%6.3f", "R=%6.0f", "G=%6.0f", "B=%6.0f"};
      for (int i = 0; i < 5; ++i) {
        char text[32];
        std::snprintf(text, sizeof text, formats[i], values[i]);
        TextOut(kTextX, kTextTop + i * kTextLine, text, TA_LEFT | TA_BOTTOM);
        texts_.emplace_back(text);
      }
    }
  }
  SetStyle(kGraphToBitmap | kGraphToScreen | kGraphStretch);
  CopyBitmapToWindow();
}

void TRGBGraph::AskPictureToClose() {
  if (notifyPicture_ && GetParentO() && GetParentO()->GetHandle())
    GetParentO()->PostMessage(WM_READOUT_CLOSED, 0, 0);
  notifyPicture_ = false;
}

void TRGBGraph::EvSysCommand(UINT command, TPoint& point) {
  // The picture owns this window and deletes it: closing here would leave
  // it a pointer to a deleted window.
  if ((command & kSystemCommandBits) == SC_CLOSE) {
    AskPictureToClose();
    return;
  }
  TGraph::EvSysCommand(command, point);
}

void TRGBGraph::EvDestroy() {
  if (GetHandle()) AskPictureToClose();
  TGraph::EvDestroy();
}
