#include "synthesis/windows/mtf_window.h"

#include <algorithm>

#include "platform/win/win.h"
#include "ui/graphs/axes.h"

namespace {

constexpr DWORD kMtfStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE |
                            kGraphClientSize | kGraphPopupMenu;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kMeridional = RGB(255, 255, 0);
constexpr COLORREF kSagittal = RGB(0, 255, 255);
// Room around the plot, pixels: tick labels at the left and bottom, the
// axis titles beyond them, the legend at the top.
constexpr int kLeft = 44, kRight = 12, kTop = 24, kBottom = 40;
constexpr int kLegendLine = 20, kLegendEntry = 120;

}  // namespace

DEFINE_RESPONSE_TABLE1(TMtfGraph, TGraph)
  EV_WM_SIZE,
END_RESPONSE_TABLE;

TMtfGraph::TMtfGraph(TWindow* parent, int x, int y, int width, int height, TMtfCurves curves)
    : TGraph(parent, x, y, width, height, kMtfStyle, kBlack), curves_(std::move(curves)) {}

void TMtfGraph::SetupWindow() {
  TGraph::SetupWindow();
  DrawCurves();
}

void TMtfGraph::EvSize(UINT sizeType, TSize& size) {
  // The picture follows the window: a new bitmap of the client's size, so
  // that the graph never snaps the window back to its first size.
  const TSize client = GetClientSize();
  const bool resized = client.cx > 0 && client.cy > 0 && !(client == GetBitmapSize());
  if (resized) SetBitmapSize(client.cx, client.cy);
  TGraph::EvSize(sizeType, size);
  if (resized) DrawCurves();
}

void TMtfGraph::DrawCurves() {
  const TSize size = GetBitmapSize();
  const std::size_t samples = std::max(curves_.meridional.size(), curves_.sagittal.size());
  if (size.cx <= kLeft + kRight || size.cy <= kTop + kBottom || samples < 2) return;
  ResetClip();
  FillBackground();
  const double top = (samples - 1) * curves_.step;
  SetViewport(kLeft, kTop, size.cx - kLeft - kRight, size.cy - kTop - kBottom);
  SetWorldWindow(0.0, top, 0.0, 1.0);
  SetTextColor(kWhite);
  SetPen(PS_SOLID, 1, kWhite);
  DrawAxes(*this, 0.0, 1, 0.0, 1, 0);
  TextOut(kLeft + (size.cx - kLeft - kRight) / 2, size.cy - 4, curves_.frequencyTitle.c_str(), TA_CENTER | TA_BOTTOM);
  TextOut(4, kTop - 4, "MTF", TA_LEFT | TA_BOTTOM);
  const struct {
    const std::vector<double>* values;
    COLORREF colour;
    const char* name;
  } curves[] = {{&curves_.meridional, kMeridional, "Meridional"}, {&curves_.sagittal, kSagittal, "Sagittal"}};
  for (const auto& c : curves) {
    SetPen(PS_SOLID, 1, c.colour);
    for (std::size_t k = 0; k < c.values->size(); ++k) LineTo(k * curves_.step, (*c.values)[k], k != 0);
  }
  // The legend above the plot, outside the curves' viewport and clip: a
  // short line of each curve's colour with its name beside it.
  SetViewport(0, 0, size.cx, size.cy);
  int legendX = size.cx - kRight - 2 * kLegendEntry;
  for (const auto& c : curves) {
    SetPen(PS_SOLID, 1, c.colour);
    for (int dy = 0; dy < 2; ++dy) {
      const TPoint from = DeviceToLocal(legendX, kTop / 2 + dy), to = DeviceToLocal(legendX + kLegendLine, kTop / 2 + dy);
      LineToLocal(from.x, from.y, 0);
      LineToLocal(to.x, to.y, 1);
    }
    TextOut(legendX + kLegendLine + 4, kTop / 2 + 4, c.name, TA_LEFT | TA_BASELINE);
    legendX += kLegendEntry;
  }
  ReleasePens();
  CopyBitmapToWindow();
}
