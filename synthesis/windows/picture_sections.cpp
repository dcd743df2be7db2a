// The picture's "Sections": profiles through the point last right-clicked,
// of the spectrally integrated energy of the layers or of the displayed red,
// green and blue values, each in two new graph windows (X below the picture,
// Y beside it). A click outside the image draws no profile.
#include <algorithm>
#include <cstdio>

#include "synthesis/windows/colour_picture.h"
#include "synthesis/zone_energy.h"
#include "ui/graphs/axes.h"
#include "ui/graphs/graph.h"
#include "ui/graphs/o_font.h"

namespace {

// A popup with caption, system menu and sizing border, drawn to screen and
// bitmap, stretched, with the graph's popup menu.
constexpr DWORD kSectionStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE |
                                kGraphStretch | kGraphPopupMenu;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kYellow = 65535;

struct TSectionWindows {
  TGraph* x = nullptr;  // the profile along the row, below the picture
  TGraph* y = nullptr;  // along the column, right of the picture
};

TSectionWindows OpenSections(TColorPicture& picture, double wx, double wy) {
  const TRect outer = picture.GetWindowRect();
  const TSize size = picture.GetBitmapSize();
  char title[48];
  std::snprintf(title, sizeof title, "Y=%-8.2g", wy);
  TSectionWindows w;
  w.x = NewGraph(nullptr, title, outer.left, outer.bottom, size.cx, size.cy / 2, kSectionStyle, 0);
  std::snprintf(title, sizeof title, "X=%-8.2g", wx);
  w.y = NewGraph(nullptr, title, outer.right, outer.top, size.cx / 2 + 20, size.cy, kSectionStyle, 0);
  for (TGraph* g : {w.x, w.y}) {
    if (!g) continue;
    g->SetTextColor(kWhite);
    g->SetPen(PS_INSIDEFRAME, 1, kWhite);
  }
  return w;
}

}  // namespace

void TColorPicture::CmEnergySections() {
  if (image->pixelSize == 0.0f) return;
  int column = 0, row = 0;
  if (!ImagePixelAt(clickX, clickY, column, row)) return;
  Mem<float> energy;
  if (!SpectralSum(image->layers, energy)) return;
  const int W = energy.Nx(), H = energy.Ny();
  float most = 0.0f;
  for (int i = 0; i < W * H; ++i) most = std::max(most, energy[i]);
  if (most <= 0.0f) most = 1.0f;
  double wx = 0.0, wy = 0.0;
  BitmapToWorld(clickX, clickY, wx, wy);
  const TSectionWindows w = OpenSections(*this, wx, wy);
  const double p = image->pixelSize;
  TOFont font("MS Serif", 10, 0, 0);
  const int left = std::max(view.left, 0), right = std::min(view.right, W - 1);
  const int top = std::max(view.top, 0), bottom = std::min(view.bottom, H - 1);
  if (w.x) {
    const TSize s = w.x->GetBitmapSize();
    w.x->SetViewport(0, 2, s.cx, s.cy - 17);
    w.x->SetWorldWindow((view.left - W / 2 + 0.5) * p, (view.right - W / 2 + 0.5) * p, 0.0, most);
    DrawAxes(*w.x, 0.0, 1, 0.0, 1, 0, &font);
    w.x->SetWorldWindow(view.left, view.right, 0.0, most);
    w.x->SetPen(PS_SOLID, 1, kYellow);
    for (int c = left; c <= right; ++c) w.x->LineTo(c, energy[row * W + c], c != left);
    w.x->CopyBitmapToWindow();
  }
  if (w.y) {
    const TSize s = w.y->GetBitmapSize();
    w.y->SetViewport(25, 2, s.cx - 27, s.cy - 4);
    w.y->SetWorldWindow(0.0, most, (H / 2 - view.bottom - 0.5) * p, (H / 2 - view.top - 0.5) * p);
    DrawAxes(*w.y, 0.0, 1, 0.0, 1, 0, &font);
    // Rows run downwards: the world's y is the row negated.
    w.y->SetWorldWindow(0.0, most, -view.bottom, -view.top);
    w.y->SetPen(PS_SOLID, 1, kYellow);
    for (int r = top; r <= bottom; ++r) w.y->LineTo(energy[r * W + column], -r, r != top);
    w.y->CopyBitmapToWindow();
  }
}

void TColorPicture::CmRGBSections() {
  if (image->pixelSize == 0.0f) return;
  int column = 0, row = 0;
  if (!ImagePixelAt(clickX, clickY, column, row)) return;
  const int axes = drawAxes, bar = drawColorScale;
  if (axes || bar) {
    drawAxes = drawColorScale = 0;
    Redraw(0);
  }
  double wx = 0.0, wy = 0.0;
  BitmapToWorld(clickX, clickY, wx, wy);
  const TSectionWindows w = OpenSections(*this, wx, wy);
  TDC* memory = GetMemoryDC();
  const TSize size = GetBitmapSize();
  ResetClip();
  const COLORREF pens[3] = {255, 65280, 16711680};
  for (int channel = 0; channel < 3 && memory; ++channel) {
    const int shift = 8 * channel;
    if (w.x) {
      w.x->SetViewport(0, 2, w.x->GetBitmapSize().cx, w.x->GetBitmapSize().cy - 17);
      w.x->SetWorldWindow(0.0, size.cx, 0.0, 270.0);
      w.x->SetPen(PS_SOLID, 1, pens[channel]);
      for (int c = 0; c < size.cx; ++c)
        w.x->LineTo(c, (memory->GetPixel(c, clickY) >> shift) & 0xFF, c != 0);
    }
    if (w.y) {
      w.y->SetViewport(25, 2, w.y->GetBitmapSize().cx - 27, w.y->GetBitmapSize().cy - 4);
      w.y->SetWorldWindow(0.0, 270.0, -size.cy, 0.0);
      w.y->SetPen(PS_SOLID, 1, pens[channel]);
      for (int r = 0; r < size.cy; ++r)
        w.y->LineTo((memory->GetPixel(clickX, r) >> shift) & 0xFF, -r, r != 0);
    }
  }
  if (w.x) w.x->CopyBitmapToWindow();
  if (w.y) w.y->CopyBitmapToWindow();
  if (axes || bar) {
    drawAxes = axes;
    drawColorScale = bar;
    Redraw(0);
  }
}
