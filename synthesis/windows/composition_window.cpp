#include "synthesis/windows/composition_window.h"

#include "platform/win/win.h"
#include "synthesis/custom_object.h"
#include "ui/pictures/o_dib.h"

namespace {
constexpr DWORD kCompositionStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE;
constexpr COLORREF kFrameColour = RGB(255, 255, 0);
}  // namespace

DEFINE_RESPONSE_TABLE1(TGumGraph, TGGraph)
  EV_WM_CLOSE,
END_RESPONSE_TABLE;

TGumGraph::TGumGraph(TWindow* parent, int x, int y, TCustomObject& object)
    : TGGraph(parent, x, y, object.compositionWidth, object.compositionHeight,
              kCompositionStyle | kGraphClientSize, 0),
      object_(object) {
  SetCaption(("Image: " + std::string(object.name)).c_str());
}

void TGumGraph::Redraw() {
  const int w = object_.compositionWidth, h = object_.compositionHeight;
  if (GetBitmapSize().cx != w || GetBitmapSize().cy != h) SetBitmapSize(w, h);
  TDC* memory = GetMemoryDC();  // a new bitmap comes with a new memory DC
  if (!memory) return;
  const std::vector<TCompositionPixel> pixels = object_.Compose();
  TODib dib(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const TCompositionPixel& p = pixels[static_cast<std::size_t>(y) * w + x];
      dib.SetPixelRGB(x, y, p.r, p.g, p.b);
    }
  ResetClip();
  dib.StretchToDevice(*memory, TRect(0, 0, w, h));
  const TCellRect& f = object_.frame;
  SetPen(PS_SOLID, 1, kFrameColour);
  LineToLocal(f.left, f.top, 0);
  LineToLocal(f.right - 1, f.top, 1);
  LineToLocal(f.right - 1, f.bottom - 1, 1);
  LineToLocal(f.left, f.bottom - 1, 1);
  LineToLocal(f.left, f.top, 1);
  CopyBitmapToWindow();
}

void TGumGraph::EvLButtonDown(UINT, TPoint& point) {
  dragging_ = 1;
  anchor_ = point;
  SetCapture(GetHandle());
}

void TGumGraph::EvMouseMove(UINT, TPoint& point) {
  if (!dragging_) return;
  object_.objectX += point.x - anchor_.x;
  object_.objectY += point.y - anchor_.y;
  object_.state = 0;
  anchor_ = point;
  Redraw();
}

void TGumGraph::EvLButtonUp(UINT, TPoint&) {
  if (!dragging_) return;
  dragging_ = 0;
  ReleaseCapture();
}

void TGumGraph::EvClose() { Show(SW_HIDE); }
