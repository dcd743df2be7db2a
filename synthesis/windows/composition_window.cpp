#include "synthesis/windows/composition_window.h"

#include <algorithm>

#include "platform/framework/application.h"
#include "platform/win/win.h"
#include "synthesis/windows/object_window.h"
#include "platform/framework/dc.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/dib.h"
#include "synthesis/bmp_picture.h"

namespace {

// The whole picture, pixel for pixel, its top-left corner at (x, y).
void BlitPicture(TDC& dc, const TBmpPicture& picture, int x, int y) {
  const int w = picture.Width(), h = picture.Height();
  ::StretchDIBits(dc, x, y, w, h, 0, 0, w, h, picture.Dib().Bits(), picture.Dib().Info(), DIB_RGB_COLORS,
                  SRCCOPY);
}
constexpr DWORD kCompositionStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE;
// The object's window has no caption: a thin sizing frame around the picture,
// which stretches with it.
constexpr DWORD kObjectStyle = WS_POPUP | WS_THICKFRAME | WS_VISIBLE | kGraphClientSize | kGraphStretch;
// A dark graph is the transparent kind whose black lets the background show.
constexpr COLORREF kObjectBackground = RGB(0, 0, 0);
constexpr COLORREF kEmptyArea = RGB(0, 0, 0);

TCellRect Normalised(const TRect& r) {
  return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
          std::max(r.top, r.bottom)};
}
}  // namespace

DEFINE_RESPONSE_TABLE1(TGumGraph, TGGraph)
  EV_WM_LBUTTONDOWN,
  EV_WM_LBUTTONUP,
  EV_WM_MOUSEMOVE,
  EV_WM_CLOSE,
END_RESPONSE_TABLE;

TGumGraph::TGumGraph(TWindow* parent, int x, int y, TCustomObject& object)
    : TGGraph(parent, x, y, object.compositionWidth, object.compositionHeight,
              kCompositionStyle | kGraphClientSize, kEmptyArea),
      object_(object) {
  SetCaption(("Image: " + std::string(object.name)).c_str());
}

TGumGraph::~TGumGraph() {
  if (object_.composition == this) object_.composition = nullptr;
  if (objectWindow_) {
    objectWindow_->Destroy();
    delete objectWindow_;
  }
}

void TGumGraph::SetupWindow() {
  TGGraph::SetupWindow();
  if (const TBmpPicture* background = object_.background.get()) {
    for (TDC* dc : {GetMemoryDC(), GetWindowDC()})
      if (dc) BlitPicture(*dc, *background, object_.backgroundX, object_.backgroundY);
  }
  object_.composition = this;
  EnableFrame(1);
  object_.SetRasterFrame();
  ShowObjectWindow();
}

void TGumGraph::ShowObjectWindow() {
  const TBmpPicture* picture = object_.object.get();
  if (!picture) return;
  const TCellRect& f = object_.frame;
  TPoint centre((f.left + f.right) / 2, (f.top + f.bottom) / 2);
  centre -= GetScrollOffset();
  ClientToScreen(centre);
  objectWindow_ = new TObjectGraph(this, centre.x - picture->Width() / 2, centre.y - picture->Height() / 2,
                                   picture->Width(), picture->Height(), kObjectStyle, kObjectBackground);
  if (!objectWindow_->Create()) {
    delete objectWindow_;
    objectWindow_ = nullptr;
    return;
  }
  if (TDC* memory = objectWindow_->GetMemoryDC())
    BlitPicture(*memory, *picture, 0, 0);
  objectWindow_->EnablePopupMenu(0);
  objectWindow_->SetTransparent(1);
}

void TGumGraph::ShowRasterFrame() {
  if (!GetHandle()) return;
  EnableFrame(0);
  const TCellRect& f = object_.frame;
  SetFrame(f.left, f.top, f.right, f.bottom);
}

bool TGumGraph::HasFocus() const { return ::GetFocus() == GetHandle(); }

void TGumGraph::EvLButtonDown(UINT modKeys, TPoint& point) {
  const TPoint p = point + GetScrollOffset();
  const bool focused = HasFocus();
  CopyBitmapToWindow();
  const TRect f = GetFrame();
  const bool inside = f.left <= p.x && p.x < f.right && f.top <= p.y && p.y < f.bottom;
  if (object_.Run().realImage != 0 || (inside && focused)) TGGraph::EvLButtonDown(modKeys, point);
}

void TGumGraph::EvLButtonUp(UINT modKeys, TPoint& point) {
  if (HasFocus()) {
    TGGraph::EvLButtonUp(modKeys, point);
    object_.frame = Normalised(GetFrame());
  }
  CopyBitmapToWindow();
}

void TGumGraph::EvMouseMove(UINT modKeys, TPoint& point) {
  if (HasFocus()) TGGraph::EvMouseMove(modKeys, point);
}

bool TGumGraph::CanClose() {
  if (IsWindowVisible()) {
    Show(SW_HIDE);
    return false;
  }
  return true;
}

void TGumGraph::EvClose() {
  if (CanClose()) Destroy();
}

std::vector<TCompositionPixel> TGumGraph::Capture(const TCellRect& area) {
  const int w = area.right - area.left, h = area.bottom - area.top;
  std::vector<TCompositionPixel> pixels(static_cast<std::size_t>(std::max(w, 0)) * std::max(h, 0));
  if (!GetHandle() || pixels.empty()) return pixels;
  const HWND focus = ::GetFocus();
  const bool minimised = ::IsIconic(GetHandle());
  // The composition comes to the front with the object's window over it,
  // so that the screen shows them and nothing else.
  Show(SW_RESTORE);
  ::SetWindowPos(GetHandle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetFocus();
  if (objectWindow_) {
    ::SetWindowPos(objectWindow_->GetHandle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Hidden, the object's window waits for its timer to take what lies
    // under it: that capture is finished now, so that the object is seen.
    if (!objectWindow_->IsWindowVisible()) objectWindow_->SendMessage(WM_TIMER, kCaptureTimer, 0);
    objectWindow_->SetCaptureFlag(1);
    objectWindow_->Invalidate(false);
    objectWindow_->UpdateWindow();
    objectWindow_->SetCaptureFlag(0);
  }
  if (TApplication* app = GetApplication()) app->PumpWaitingMessages();
  // The frame is drawn by XOR: drawn again it is gone from the picture.
  DrawFrame();
  TPoint origin(area.left, area.top);
  origin -= GetScrollOffset();
  ClientToScreen(origin);
  {
    const TScreenDC screen;
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        const COLORREF c = screen.GetPixel(origin.x + i, origin.y + j);
        pixels[static_cast<std::size_t>(j) * w + i] = {GetRValue(c), GetGValue(c), GetBValue(c)};
      }
  }
  DrawFrame();
  if (minimised) Show(SW_MINIMIZE);
  if (focus) ::SetFocus(focus);
  return pixels;
}
