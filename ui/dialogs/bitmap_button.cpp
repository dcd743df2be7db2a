#include "ui/dialogs/bitmap_button.h"

#include "platform/controls/bitmap_resources.h"
#include "platform/framework/dc.h"
#include "platform/framework/module.h"
#include "platform/system/beep_sounds.h"
#include "platform/win/win.h"

namespace {

constexpr int kFirstBitmapOffset = 1000;

// All bitmap buttons load from one module once a constructor named one.
TModule*& BitmapModule() {
  static TModule* module = nullptr;
  return module;
}

// The last button the mouse passed over, for the hover message.
int& LastHinted() {
  static int id = -1;
  return id;
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TBtn, TButton)
  EV_WM_PAINT,
  EV_WM_LBUTTONDOWN,
  EV_WM_MOUSEMOVE,
  EV_WM_LBUTTONUP,
  EV_WM_LBUTTONDBLCLK,
END_RESPONSE_TABLE;

TBtn::TBtn(TWindow* dialog, int controlId, const POINT* points, int pointCount, TModule* module)
    : TButton(dialog, controlId, module), Points(points), PointCount(pointCount) {
  if (module) BitmapModule() = module;
}

TBtn::~TBtn() {
  FreeBitmaps();
  if (ClickRegion) DeleteObject(ClickRegion);
}

void TBtn::FreeBitmaps() {
  for (HBITMAP* b : {&UpBitmap, &DownBitmap, &DisabledBitmap}) {
    // Modes 1 and 2 share one handle among the states.
    if (*b && (b == &UpBitmap || *b != UpBitmap)) DeleteObject(*b);
    *b = nullptr;
  }
}

void TBtn::LoadBitmaps(int toggle, int mode, int first) {
  Toggle = toggle;
  BitmapMode = mode;
  const int base = first ? first : GetId() + kFirstBitmapOffset;
  UpId = base;
  DownId = base + 1;
  DisabledId = base + 2;
  if (mode == 2) DisabledId = UpId;
  if (mode == 1) DownId = DisabledId = UpId;
  FreeBitmaps();
  TModule* module = BitmapModule() ? BitmapModule() : GetModule();
  const HINSTANCE instance = module ? module->GetInstance() : nullptr;
  UpBitmap = ::LoadBitmap(instance, MAKEINTRESOURCE(UpId));
  DownBitmap = DownId == UpId ? UpBitmap : ::LoadBitmap(instance, MAKEINTRESOURCE(DownId));
  DisabledBitmap = DisabledId == UpId ? UpBitmap : ::LoadBitmap(instance, MAKEINTRESOURCE(DisabledId));
  if (UpBitmap) GetObject(UpBitmap, sizeof BitmapInfo, &BitmapInfo);
  ClientRect = GetClientRect();
  if (ClickRegion) DeleteObject(ClickRegion);
  ClickRegion = Points && PointCount > 2 ? CreatePolygonRgn(Points, PointCount, WINDING) : nullptr;
  SetState(0);
  Tracking = 0;
}

void TBtn::SetState(int state) {
  if (state == -1) {
    State = -1;
    Tracking = 0;
  } else if (Toggle) {
    State = state;
  } else {
    State = 0;
    Tracking = 0;
  }
  PaintBitmap();
}

void TBtn::PaintBitmap() {
  if (!GetHandle() || !IsWindowVisible()) return;
  const HBITMAP bitmap = State == 1 ? DownBitmap : State == -1 ? DisabledBitmap : UpBitmap;
  if (!bitmap) return;
  TClientDC dc(GetHandle());
  HDC memory = CreateCompatibleDC(dc);
  const HBITMAP old = SelectObject(memory, bitmap);
  BitBlt(dc, 0, 0, BitmapInfo.bmWidth, BitmapInfo.bmHeight, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
}

void TBtn::EvPaint() {
  DefaultProcessing();
  PaintBitmap();
}

bool TBtn::InClickArea(const TPoint& p) const {
  if (ClickRegion) return PtInRegion(ClickRegion, p.x, p.y) != 0;
  return ClientRect.Contains(p);
}

void TBtn::Notify(UINT message) {
  if (Parent) Parent->SendMessage(message, static_cast<WPARAM>(GetId()), 0);
}

void TBtn::EvLButtonDown(UINT, TPoint& point) {
  if (State == -1) {
    MessageBeep(kDefaultBeep);
    return;
  }
  if (!InClickArea(point)) return;
  DefaultProcessing();
  SetCapture(GetHandle());
  Tracking = 1;
  if (Toggle) {
    State = State == 1 ? 0 : 1;
    PaintBitmap();
    Notify(State == 1 ? WM_BTN_PRESSED : WM_BTN_RELEASED);
  } else {
    State = 1;
    PaintBitmap();
    Notify(WM_BTN_PRESSED);
  }
}

void TBtn::EvMouseMove(UINT modKeys, TPoint& point) {
  if (!(modKeys & MK_LBUTTON)) DefaultProcessing();
  if (Tracking && !Toggle && State != -1) {
    const int now = InClickArea(point) ? 1 : 0;
    if (now != State) {
      State = now;
      PaintBitmap();
    }
  }
  if (GetId() > 0 && GetId() != LastHinted()) {
    LastHinted() = GetId();
    Notify(WM_BTN_HOVERED);
  }
}

void TBtn::Release(const TPoint& point) {
  const bool tracking = State != -1 && Tracking;
  Tracking = 0;
  if (!tracking) return;
  if (!Toggle) {
    State = 0;
    PaintBitmap();
  }
  ReleaseCapture();
  // Last: the dialog's answer may close it.
  if (!Toggle && InClickArea(point)) Notify(WM_BTN_RELEASED);
}

void TBtn::EvLButtonUp(UINT, TPoint& point) {
  if (InClickArea(point)) DefaultProcessing();
  Release(point);
}

void TBtn::EvLButtonDblClk(UINT, TPoint& point) {
  if (State != -1) DefaultProcessing();
  Release(point);
}
