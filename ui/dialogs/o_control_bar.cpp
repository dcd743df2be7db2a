#include "ui/dialogs/o_control_bar.h"

#include "platform/framework/dc.h"
#include "platform/framework/frame_window.h"
#include "platform/framework/gadget.h"
#include "platform/framework/module.h"
#include "platform/gdi/gdi.h"
#include "platform/resources/resource_registry.h"
#include "platform/win/classic_painter.h"
#include "platform/win/win.h"
#include "ui/pictures/o_palette.h"

namespace {

constexpr std::size_t kHintRoom = 255;

}  // namespace

DEFINE_RESPONSE_TABLE1(TOControlBar, TControlBar)
  EV_WM_TIMER,
  EV_WM_LBUTTONDOWN,
END_RESPONSE_TABLE;

TOControlBar::TOControlBar(TWindow* parent, TTileDirection direction, TFont* font, TModule* module)
    : TControlBar(parent, direction, font, module) {}

TOControlBar::~TOControlBar() {
  DropHint();
  if (GetHandle()) KillTimer(kHintTimer);
}

void TOControlBar::SetupWindow() {
  TControlBar::SetupWindow();
  SetBkgndColor(GetSysColor(COLOR_BTNFACE));
  SetTimer(kHintTimer, kHintTickMs);
}

void TOControlBar::Paint(TDC& dc, bool erase, TRect& rect) {
  DrawBarBands(dc, GetClientRect());
  TControlBar::Paint(dc, erase, rect);
}

void TOControlBar::DropHint() {
  if (Hint && Hint->GetHandle()) Hint->Destroy();
  Hint.reset();
}

bool TOControlBar::MouseOnBar(POINT screenMouse) const {
  if (WindowFromPoint(screenMouse) != GetHandle()) return false;
  if (HintAnyWindow) return true;
  // The frame's client window must hold the keyboard focus.
  auto* frame = dynamic_cast<TFrameWindow*>(Parent);
  const TWindow* client = frame ? frame->GetClientWindow() : nullptr;
  return client && GetFocus() == client->GetHandle();
}

void TOControlBar::HintTick(POINT screenMouse) {
  if (!HintsOn) return;
  TPoint point(screenMouse);
  ScreenToClient(point);
  TGadget* gadget = GadgetFromPoint(point);
  if (!gadget) {
    HintTicks = 0;
    DropHint();
    return;
  }
  if (gadget != HintGadget) {
    HintGadget = gadget;
    HintTicks = 0;
    DropHint();
    return;
  }
  if (HintTicks < HintDelay) {
    HintTicks = MouseOnBar(screenMouse) ? HintTicks + 1 : 0;
    return;
  }
  if (!Hint) {
    if (gadget->GetId() < 1) return;
    const TModule* module = GetModule();
    char text[kHintRoom + 1] = {};
    const int n = module ? module->LoadString(static_cast<UINT>(gadget->GetId() + HintStringOffset),
                                              text, sizeof text)
                         : ::LoadString(nullptr, static_cast<UINT>(gadget->GetId() + HintStringOffset),
                                        text, sizeof text);
    if (n <= 0 || text[0] == '\0') return;
    HintText = text;
    COLORREF background = HintBkColor, shadow = HintShadowColor;
    if (HintPalette) {
      const HPALETTE palette = HintPalette->GetHandle();
      auto nearest = [palette](COLORREF c) {
        PALETTEENTRY e;
        if (!GetPaletteEntries(palette, GetNearestPaletteIndex(palette, c), 1, &e)) return c;
        return RGB(e.peRed, e.peGreen, e.peBlue);
      };
      background = nearest(background);
      shadow = nearest(shadow);
    }
    Hint = std::make_unique<TShowHelpWnd>(this, screenMouse.x, screenMouse.y, HintText.c_str(),
                                          background, shadow, HintPalette);
    Hint->Create();
    return;
  }
  if (WindowFromPoint(screenMouse) != GetHandle()) {
    HintTicks = 0;
    DropHint();
  }
}

void TOControlBar::EvTimer(UINT timerId) {
  if (timerId != kHintTimer) {
    DefaultProcessing();
    return;
  }
  POINT mouse;
  GetCursorPos(&mouse);
  HintTick(mouse);
}

void TOControlBar::EvLButtonDown(UINT modKeys, TPoint& point) {
  DropHint();
  HintTicks = 0;
  TControlBar::EvLButtonDown(modKeys, point);
}
